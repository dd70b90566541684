#include "AttemptNote.h"
#include "CacheFixture.h"
#include "ChangeEntry.h"
#include "CreationDependency.h"
#include "LostSendKit.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "OutcomeLookup.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettledChanges.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskSettler.h"
#include "TaskType.h"
#include "WaitingTasks.h"
#include "qtFAXSentInfo.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

namespace {

// The service numbers what it makes in the order the calls came: the user's send i made firstListedId + i.
const int firstListedId = 20001;
// Another client's like item, dated in the same second as the user's and listed with them.
const int foreignId = 20101;
// What the sends that go again make.
const int firstResentId = 30001;

// The program ends once so many answers are given: after the sends they hand back went out, or (abrupt) right
// after the unit of the last answer is written, before anything it hands back goes out.
struct Restart
{
    int after;
    bool abrupt;
};

// The tasks still to run that take the service's id of a record made here: the queue's.
class QueuedTasks final : public WaitingTasks
{
public:
    explicit QueuedTasks(TaskQueue &queue) : m_queue(queue) {}
    void replaceLocalId(int localId, int serviceId, TaskSettle &settle) override
    {
        m_queue.replaceLocalId(localId, serviceId, settle);
    }

private:
    TaskQueue &m_queue;
};

} // namespace

Q_DECLARE_METATYPE(Restart)

// Like sends whose answers were lost, asked about and answered one at a time through the settler, the program
// restarted at chosen points in between: a restored question is paired again with the others and with what the
// answers before it claimed. No item is taken for two sends or named to a send once another took it, a send left
// with nothing that could be its own goes again, and the service ends with each send at least once, and exactly
// once where the user takes each item named for the send's own.
class AnsweredInTurnTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    // What became of one of the user's sends, across the starts.
    struct Send
    {
        int taskId;
        // The service made it at its first call.
        bool made;
        // The calls that went out again, and the item the user took for its own (0: none).
        int resent = 0;
        int taken = 0;
    };

    std::unique_ptr<CacheFixture> m_fixture;
    // The start running now: its queue and its settler, on the fixture's cache.
    std::unique_ptr<TaskQueue> m_queue;
    std::unique_ptr<TaskSettler> m_settler;
    // By the send's index, this start's task of each send still open; its record is this start's to release.
    std::map<int, TaskItem> m_open;
    QList<Send> m_sends;
    // What the service lists since the sends' attempts, stored in the cache.
    qtObjectsInfo m_listed;
    int m_nextResentId = firstResentId;
    int m_yesGiven = 0;

    OutcomeLookup &lookup() { return m_settler->lookup(); }

    void list(bool isFax, int sends, bool firstDropped, bool foreign)
    {
        QList<int> ids;
        for (int index = firstDropped ? 1 : 0; index < sends; ++index)
            ids.append(firstListedId + index);
        if (foreign)
            ids.append(foreignId);
        for (const int id : std::as_const(ids)) {
            if (isFax)
                m_listed.faxessent.append(listedSent<qtFAXSentInfo>({"+3314"}, 0, 0, id));
            else
                m_listed.smsessent.append(listedSms("Together", {"+3366"}, 0, 0, id));
        }
    }
    QList<ObjectRef> listedRefs() const
    {
        QList<ObjectRef> refs;
        for (const auto &sms : m_listed.smsessent)
            refs.append(ObjectRef(sms.id, sms.type));
        for (const auto &fax : m_listed.faxessent)
            refs.append(ObjectRef(fax.id, fax.type));
        return refs;
    }
    int indexOf(const TaskItem &task) const
    {
        for (const auto &[index, open] : m_open) {
            if (open.sequence == task.sequence)
                return index;
        }
        return -1;
    }
    // The question the user answers next: that of the first send in the order given that is asked about.
    int nextQuestion(const QList<int> &order)
    {
        for (const int index : order) {
            const auto open = m_open.find(index);
            if (open != m_open.end() && lookup().questions().askedTask(open->second.sequence))
                return index;
        }
        return -1;
    }

    void releaseOpen()
    {
        for (const auto &[index, task] : m_open)
            m_queue->finish(task);
        m_open.clear();
    }
    // The send goes out again and its answer comes: settled, its rows go.
    void goOut(int index)
    {
        const TaskItem task = m_open.extract(index).mapped();
        Send &send = m_sends[index];
        const bool noted = lookup().beforeCall(task) == OutcomeLookup::Start::Go;
        const int made = m_nextResentId++;
        if (task.type == TaskType::SEND_FAX)
            recordFromVariant<SendFaxRequest>(task.argument)->remoteid = made;
        else
            recordFromVariant<SendSmsRequest>(task.argument)->remoteid = made;
        ++send.resent;
        TaskOutcome outcome(task);
        QueuedTasks waiting(*m_queue);
        SettledChanges shown;
        bool written = false;
        const bool applied = m_settler->settle(outcome, waiting, shown, written);
        m_queue->finish(task);
        QVERIFY2(!send.taken, "a send taken for made goes again");
        QVERIFY(noted);
        QVERIFY(applied && written);
    }
    void goOut(const QList<TaskItem> &tasks)
    {
        for (const TaskItem &task : tasks) {
            const int index = indexOf(task);
            QVERIFY2(index >= 0, "a task handed back that is no open send of this start");
            goOut(index);
        }
    }
    // Every send still open is asked about, its question naming a listed item that no send took; those said to be
    // renamed are among them.
    void checkQuestions(const QList<TaskItem> &renamed)
    {
        for (const TaskItem &task : renamed)
            QVERIFY2(lookup().questions().askedTask(task.sequence), "a question renamed that is not up");
        const QList<ObjectRef> listed = listedRefs();
        for (const auto &[index, task] : m_open) {
            const std::optional<ResendDoubt> doubt = lookup().questions().doubtOf(task.sequence);
            QVERIFY2(doubt, "a send left neither asked about nor sent again");
            QVERIFY(doubt->cause == ResendDoubt::Cause::Alike);
            QVERIFY(std::any_of(listed.cbegin(), listed.cend(),
                                [&doubt](const ObjectRef &ref) { return ref.object == doubt->copyId; }));
            for (const Send &send : std::as_const(m_sends))
                QVERIFY2(send.taken != doubt->copyId, "a question names an item taken for another send");
        }
    }
    // A start's first cycle: the service lists the items (for a send held again, the look back to its attempt),
    // they are fetched, and the cycle's end asks again what an earlier start asked.
    void firstCycle()
    {
        QList<ChangeEntry> entries;
        const QList<ObjectRef> refs = listedRefs();
        for (const ObjectRef &ref : refs)
            entries.append(ChangeEntry(ref.object, ref.type, 1));
        lookup().listed(entries, false);
        const OutcomeLookup::Matched matched = lookup().match(m_listed);
        QVERIFY2(matched.made.isEmpty(), "an item taken for a send's own on a guessed clock");
        lookup().fetchStored(refs);
        goOut(matched.released);
        const OutcomeLookup::CycleEnd end = lookup().endCycle();
        QVERIFY(end.decided.fetchAgain.isEmpty());
        goOut(end.decided.again + end.decided.released + end.released);
        checkQuestions(matched.renamed + end.renamed);
    }
    // The program ends: nothing of this start's is kept but what the cache holds. The next start restores the
    // tasks from their rows, each held again where its note says it may have gone out, and goes through its
    // first cycle.
    void restart()
    {
        releaseOpen();
        m_settler.reset();
        m_queue.reset();
        m_fixture->cache = std::make_unique<CacheDatabase>();
        QVERIFY(m_fixture->cache->open());
        m_queue = std::make_unique<TaskQueue>(m_fixture->cache.get());
        m_settler = std::make_unique<TaskSettler>(*m_fixture->cache, *m_queue);
        QList<TaskItem> restored;
        m_queue->restore(restored);
        QList<int> going;
        for (const TaskItem &task : std::as_const(restored)) {
            const auto send = std::find_if(m_sends.cbegin(), m_sends.cend(),
                                           [&task](const Send &send) { return send.taskId == taskIdOf(task); });
            if (send == m_sends.cend()) {
                m_queue->finish(task);
                QFAIL("a task restored that is no send of the user's");
            }
            const int index = int(send - m_sends.cbegin());
            m_open.insert_or_assign(index, task);
            if (!lookup().holdIfNoted(task))
                going.append(index);
        }
        for (const int index : std::as_const(going))
            goOut(index);
        firstCycle();
    }
    // The user's answer on the send's question, as the window hands it to the settler; abrupt: the program
    // ends right after the answer's unit is written.
    void answer(int index, bool again, bool abrupt)
    {
        const TaskItem task = m_open.at(index);
        const std::optional<ResendDoubt> doubt = lookup().questions().doubtOf(task.sequence);
        QVERIFY(doubt);
        const TaskSettler::Answer answer = m_settler->settleAnswer(task.sequence, again, doubt->copyId);
        QVERIFY(answer.task && answer.task->sequence == task.sequence);
        QVERIFY(answer.written);
        QVERIFY(answer.dependants.isEmpty());
        if (again) {
            ++m_yesGiven;
        } else {
            m_sends[index].taken = doubt->copyId;
            const int type = task.type == TaskType::SEND_FAX ? ObjectType::FaxSent : ObjectType::SmsSent;
            QCOMPARE(m_fixture->cache->isClaimed(ObjectRef(doubt->copyId, type)), std::optional<bool>(true));
        }
        // Released, its note no longer holds the question: a start before its call goes asks nothing.
        for (const TaskItem &going : answer.released) {
            const std::optional<AttemptNote> note = AttemptNote::read(*m_fixture->cache, going);
            QVERIFY(note && note->doubt == 0);
        }
        if (abrupt)
            return;
        if (again)
            goOut(index);
        else
            m_queue->finish(m_open.extract(index).mapped());
        goOut(answer.released);
        checkQuestions(answer.renamed);
    }

protected:
    void setUp() override
    {
        m_fixture = std::make_unique<CacheFixture>();
        QVERIFY(m_fixture->opened);
        m_queue = std::make_unique<TaskQueue>(m_fixture->cache.get());
        m_settler = std::make_unique<TaskSettler>(*m_fixture->cache, *m_queue);
    }
    void tearDown() override
    {
        releaseOpen();
        m_sends.clear();
        m_listed = qtObjectsInfo();
        m_nextResentId = firstResentId;
        m_yesGiven = 0;
        m_settler.reset();
        m_queue.reset();
        m_fixture.reset();
    }

private slots:
    void answersAcrossRestartsLoseNoSend_data()
    {
        QTest::addColumn<bool>("isFax");
        QTest::addColumn<int>("sends");
        QTest::addColumn<bool>("firstDropped");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<int>("answers");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<Restart>>("restarts");
        for (const bool isFax : {false, true}) {
            for (const int sends : {2, 3}) {
                QList<int> inTurn(sends);
                std::iota(inTurn.begin(), inTurn.end(), 0);
                QList<int> reversed(inTurn.crbegin(), inTurn.crend());
                for (const bool foreign : {false, true}) {
                    for (const bool firstDropped : {false, true}) {
                        for (int answers = 0; answers < (1 << sends); ++answers) {
                            QString said;
                            for (int bit = 0; bit < sends; ++bit)
                                said += answers & (1 << bit) ? "Yes " : "No ";
                            const QString row = QString::number(sends) + (isFax ? " faxes, " : " SMS, ") +
                                                (firstDropped ? "the first dropped" : "all made") +
                                                (foreign ? " and another's listed" : "") + "; " + said;
                            const auto add = [&](const QString &how, const QList<int> &order,
                                                 const QList<Restart> &restarts) {
                                QTest::newRow(qPrintable(row + how)) << isFax << sends << firstDropped << foreign
                                                                     << answers << order << restarts;
                            };
                            for (int after = 0; after < sends && !foreign; ++after)
                                add(QString("restart after %1").arg(after), inTurn, {{after, false}});
                            add("in turn, restarts before the first answer and after the last", inTurn,
                                {{0, false}, {sends, false}});
                            add("the last send's first, reversed, restart right after the first answer's unit",
                                reversed, {{1, true}});
                            if (sends == 3)
                                add("the last send's first, then in turn, restarts after the first answer and right "
                                    "after the second's unit",
                                    {2, 0, 1}, {{1, false}, {2, true}});
                        }
                    }
                }
            }
        }
    }

    void answersAcrossRestartsLoseNoSend()
    {
        QFETCH(bool, isFax);
        QFETCH(int, sends);
        QFETCH(bool, firstDropped);
        QFETCH(bool, foreign);
        QFETCH(int, answers);
        QFETCH(QList<int>, order);
        QFETCH(QList<Restart>, restarts);
        // Nothing learnt of the service's dates: like SMS are asked about too.
        serviceRepliesNow();
        for (int index = 0; index < sends; ++index) {
            CacheDatabase &cache = *m_fixture->cache;
            const TaskItem task = isFax ? takenFax(*m_queue, cache, 100) : takenSms(*m_queue, cache, "Together");
            m_open.insert_or_assign(index, task);
            m_sends.append({taskIdOf(task), !(firstDropped && index == 0)});
            QVERIFY(AttemptNote::hasRows(cache, taskIdOf(task)));
            QVERIFY(lookup().beforeCall(task) == OutcomeLookup::Start::Go);
            QVERIFY(lookup().hold(task));
        }
        list(isFax, sends, firstDropped, foreign);
        QVERIFY(storedFetch(*m_fixture->cache, m_listed));
        firstCycle();
        QCOMPARE(int(m_open.size()), sends);

        int answered = 0;
        while (!QTest::currentTestFailed()) {
            if (!restarts.isEmpty() && restarts.first().after == answered) {
                restarts.removeFirst();
                restart();
                continue;
            }
            const int next = nextQuestion(order);
            if (next < 0 && restarts.isEmpty())
                break;
            // Fewer questions than sends (one went again unasked): the restarts still to come come now.
            if (next < 0) {
                restarts.removeFirst();
                restart();
                continue;
            }
            QVERIFY2(answered < sends, "a send asked about again once its answer was written");
            const bool abrupt = !restarts.isEmpty() && restarts.first().after == answered + 1 && restarts.first().abrupt;
            answer(next, answers & (1 << answered), abrupt);
            ++answered;
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(m_open.empty(), "a send neither asked about nor sent again");
        QList<TaskItem> left;
        m_queue->restore(left);
        for (const TaskItem &task : std::as_const(left))
            m_queue->finish(task);
        QVERIFY2(left.isEmpty(), "a send decided whose rows stay");

        int atService = 0;
        QSet<int> taken;
        for (const Send &send : std::as_const(m_sends)) {
            QVERIFY2((send.taken > 0) != (send.resent > 0), "a send neither taken for made nor sent again, or both");
            QVERIFY2(send.resent <= 1, "a send sent again twice");
            QVERIFY2(!send.taken || !taken.contains(send.taken), "an item taken for two sends");
            taken.insert(send.taken);
            atService += int(send.made) + send.resent;
        }
        // Only the user taking another's item for a send's own leaves that send unmade.
        QVERIFY2(atService + int(taken.contains(foreignId)) >= sends, "a send lost");
        if (m_yesGiven == 0)
            QVERIFY2(atService <= sends, "a send made twice though every answer took the item named");
    }
};

QTEST_GUILESS_MAIN(AnsweredInTurnTest)
#include "tst_answeredinturn.moc"
