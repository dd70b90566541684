#include "CacheFixture.h"
#include "CreationClaims.h"
#include "FolderFault.h"
#include "HeldCreations.h"
#include "LikeSendQuestions.h"
#include "LostSendKit.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "QelvoxTestCase.h"
#include "TakenTasks.h"
#include "TaskSettle.h"

#include <QTest>
#include <memory>

namespace {

enum class Since {
    Nothing,
    OneClaimed,
    AllClaimed,
    OneGone,
    AllGone,
    ClaimsUnreadable,
    OtherText,
    OlderNotes
};

// What one start of the program holds of the lookup: the questions and the rooms they read.
struct Start
{
    explicit Start(CacheDatabase &cache)
        : window(cache), claims(cache), questions(cache, claims, window, held)
    {
    }

    LookupWindow window;
    CreationClaims claims;
    HeldCreations held;
    LikeSendQuestions questions;
};

QPair<int, int> ref(int item)
{
    return {ObjectType::SmsSent, listedId + item};
}

} // namespace

Q_DECLARE_METATYPE(Since)

// The questions on sends whose answers were lost and whose results the lookup cannot tell: each names the
// item the pairing gives it, is kept in the send's note for a later start, and is paired again as items are
// taken for another send's own, a send left with none going again unasked.
class LikeSendQuestionsTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TakenTasks> m_tasks;
    std::unique_ptr<Start> m_start;
    // Named A, B... in the order they are queued.
    QList<HeldCreation> m_sends;
    // Item 0 dated at A's call, item 1 at B's.
    QList<qtSMSSentInfo> m_items;

    CacheDatabase &cache() { return *m_fixture->cache; }

    void setUp() override
    {
        // Nothing learnt of the service's dates: every like item is in doubt.
        serviceRepliesNow();
        m_fixture = std::make_unique<CacheFixture>();
        QVERIFY(m_fixture->opened);
        m_tasks = std::make_unique<TakenTasks>(cache());
        m_start = std::make_unique<Start>(cache());
        m_sends.clear();
        m_items.clear();
    }
    void tearDown() override
    {
        m_start.reset();
        m_tasks.reset();
        m_fixture.reset();
    }

    // A send whose call went out so many seconds ago, its answer lost, last of m_sends; false when its note
    // could not be written.
    bool send(int secondsBefore)
    {
        const TaskItem task = m_tasks->sms("Hi");
        HeldCreation &held = m_sends.emplace_back(task);
        held.attempt = attemptAt(task, secondsAgo(secondsBefore));
        return noteWritten(cache(), task, *held.attempt);
    }
    // Like the send, as a fetch finds them.
    void like(HeldCreation &held, const QList<int> &items) const
    {
        for (const int index : items) {
            const qtSMSSentInfo &item = m_items.at(index);
            held.likes.insert(ref(index),
                              {m_start->window.nearness(*held.attempt, item.date), item.date, item.folderid});
        }
    }
    // A and B, their calls 20 s apart, and so many like items listed, stored as the fetch stores them; each
    // send is asked about its likes.
    void askedTogether(int items)
    {
        QVERIFY(send(20));
        QVERIFY(send(0));
        for (int index = 0; index < items; ++index)
            m_items.append(listedSms("Hi", {"+3366"}, index == 0 ? -20 : 0, 0, listedId + index));
        QVERIFY(storedFetch(cache(), batchOf(m_items)));
        for (HeldCreation &held : m_sends) {
            like(held, QList<int>{0, 1}.mid(0, items));
            m_start->questions.askAlike(held);
        }
        const LikeSendQuestions::Paired paired = m_start->questions.pair();
        QVERIFY(paired.renamed.isEmpty() && paired.released.isEmpty());
    }
    const TaskItem &task(int send) const { return m_sends.at(send).task; }
    std::optional<AttemptNote> note(int send) { return AttemptNote::read(cache(), task(send)); }
    // "A, B": the sends among the tasks.
    QString named(const QList<TaskItem> &tasks) const
    {
        QStringList names;
        for (int send = 0; send < m_sends.size(); ++send) {
            const auto same = [this, send](const TaskItem &one) {
                return one.sequence == task(send).sequence;
            };
            if (std::any_of(tasks.begin(), tasks.end(), same))
                names.append(QChar('A' + send));
        }
        return names.join(QStringLiteral(", "));
    }
    // "A0, B1": each send asked about and the item its question names; "?" where it names none.
    QString copies(const LikeSendQuestions &questions) const
    {
        QStringList pairs;
        for (int send = 0; send < m_sends.size(); ++send) {
            if (const std::optional<ResendDoubt> doubt = questions.doubtOf(task(send).sequence))
                pairs.append(QChar('A' + send) + (doubt->copyId > 0
                                                      ? QString::number(doubt->copyId - listedId)
                                                      : QStringLiteral("?")));
        }
        return pairs.join(QStringLiteral(", "));
    }

private slots:
    // A listed object that may be the send's result could not be read: the user is asked, naming nothing and
    // saying when the call went out; kept in the note for a later start, or, where the cache takes no write,
    // asked in this session all the same.
    void unreadableIsAskedAndKept_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("kept") << false;
        QTest::newRow("the cache read-only") << true;
    }

    void unreadableIsAskedAndKept()
    {
        QFETCH(bool, readOnly);
        QVERIFY(send(0));
        HeldCreation &held = m_sends.last();
        held.unreadable = true;
        {
            FolderFault fault(CacheFixture::folder());
            if (readOnly) {
                if (!fault.makeReadOnly())
                    QSKIP(qPrintable(fault.error()));
                // A fresh connection, as the program makes once the data stops taking writes.
                QVERIFY(cache().open());
                QVERIFY(!cache().canWrite());
            }
            m_start->questions.askUnreadable(held);
        }
        QVERIFY(cache().open());
        const std::optional<ResendDoubt> doubt = m_start->questions.doubtOf(held.task.sequence);
        QVERIFY(doubt && doubt->cause == ResendDoubt::Cause::Unreadable);
        QCOMPARE(doubt->copyId, 0);
        QCOMPARE(doubt->attemptMs, held.attempt->attempt().wallMs);
        QCOMPARE(doubt->attemptDate, m_start->window.attemptDated(*held.attempt));
        QCOMPARE(note(0)->doubt, readOnly ? 0 : 1);
        if (readOnly)
            return;

        Start later(cache());
        later.questions.restore(held.task, *note(0));
        QCOMPARE(named(later.questions.askRestored().asks), "A");
        const std::optional<ResendDoubt> again = later.questions.doubtOf(held.task.sequence);
        QVERIFY(again && again->cause == ResendDoubt::Cause::Unreadable);
        QCOMPARE(again->attemptMs, doubt->attemptMs);
        // Made, the user says: the question named no item, and its drop claims none.
        TaskSettle unit;
        const LikeSendQuestions::Answered done = later.questions.settleAsked(held.task.sequence, false, 0, unit);
        QVERIFY(done.task);
        QVERIFY(!done.taken);
    }

    // Two like sends, each with both like items: each question names the item dated nearest its own turn, and
    // says how many like sends may own the items (one still held for its list among them) and its place
    // among them; the note keeps all of it.
    void likeSendsAreEachNamedTheirOwnCopy_data()
    {
        QTest::addColumn<bool>("thirdHeld");
        QTest::newRow("two sends asked") << false;
        QTest::newRow("a third held with one of the items") << true;
    }

    void likeSendsAreEachNamedTheirOwnCopy()
    {
        QFETCH(bool, thirdHeld);
        if (thirdHeld) {
            // Its call went out between A's and B's.
            HeldCreation third(m_tasks->sms("Hi"));
            third.attempt = attemptAt(third.task, secondsAgo(10));
            third.likes.insert(ref(1), {});
            m_start->held.hold(third);
        }
        askedTogether(2);
        const int sends = thirdHeld ? 3 : 2;
        QCOMPARE(copies(m_start->questions), "A0, B1");
        for (int send = 0; send < 2; ++send) {
            const ResendDoubt doubt = *m_start->questions.doubtOf(task(send).sequence);
            QVERIFY(doubt.cause == ResendDoubt::Cause::Alike);
            QCOMPARE(doubt.date, m_items.at(send).date);
            QCOMPARE(doubt.folderId, m_items.at(send).folderid);
            QCOMPARE(doubt.likeSends, sends);
            QCOMPARE(doubt.sentTogether, sends);
            QCOMPARE(doubt.likeListed, 2);
            QCOMPARE(doubt.likeOrder, send == 0 ? 1 : sends);
            const std::optional<AttemptNote> kept = note(send);
            QVERIFY(kept);
            QCOMPARE(kept->doubt, 2);
            QCOMPARE(kept->doubtCopy, listedId + send);
            QCOMPARE(kept->doubtDate, doubt.date);
            QCOMPARE(kept->likeSends, sends);
            QCOMPARE(kept->doubtCandidates, (QList<int>{listedId, listedId + 1}));
        }
    }

    // Items taken for another send's own: a question whose words change is handed back to be asked again,
    // and a send left with nothing that could be its own is released, its note no longer asking, at once or
    // once the unit given is written.
    void pairingAgainRenamesOrReleases_data()
    {
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<bool>("intoUnit");
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<QString>("released");
        QTest::addColumn<QString>("copies");
        // The item each note names, "-" where it no longer asks.
        QTest::addColumn<QString>("notes");
        QTest::newRow("nothing taken") << QList<int>{} << false << ""
                                       << ""
                                       << "A0, B1"
                                       << "0 1";
        QTest::newRow("A's item taken") << QList<int>{0} << false << "A, B"
                                        << ""
                                        << "A1, B1"
                                        << "1 1";
        QTest::newRow("B's item taken") << QList<int>{1} << false << "A, B"
                                        << ""
                                        << "A0, B0"
                                        << "0 0";
        QTest::newRow("B's item taken, into a unit") << QList<int>{1} << true << "A, B"
                                                     << ""
                                                     << "A0, B0"
                                                     << "0 0";
        QTest::newRow("every item taken") << QList<int>{0, 1} << false << ""
                                          << "A, B"
                                          << ""
                                          << "- -";
        QTest::newRow("every item taken, into a unit") << QList<int>{0, 1} << true << ""
                                                       << "A, B"
                                                       << ""
                                                       << "- -";
    }

    void pairingAgainRenamesOrReleases()
    {
        QFETCH(QList<int>, taken);
        QFETCH(bool, intoUnit);
        QFETCH(QString, renamed);
        QFETCH(QString, released);
        QFETCH(QString, copies);
        QFETCH(QString, notes);
        askedTogether(2);
        for (const int index : std::as_const(taken))
            m_start->questions.forgetLike(ref(index));
        TaskSettle unit;
        const LikeSendQuestions::Paired paired = m_start->questions.pair(intoUnit ? &unit : nullptr);
        QCOMPARE(named(paired.renamed), renamed);
        QCOMPARE(named(paired.released), released);
        QCOMPARE(this->copies(m_start->questions), copies);

        // As a later start would read the notes.
        const auto noted = [this]() {
            QStringList kept;
            for (int send = 0; send < m_sends.size(); ++send)
                kept.append(note(send)->doubt == 0 ? QStringLiteral("-")
                                                   : QString::number(note(send)->doubtCopy - listedId));
            return kept.join(QLatin1Char(' '));
        };
        if (intoUnit) {
            QCOMPARE(noted(), QStringLiteral("0 1"));
            QVERIFY(m_tasks->queue().settle(unit));
        }
        QCOMPARE(noted(), notes);
    }

    // The user's answer on A: again, its note goes with the unit; no, the item the user read is A's own and
    // no other's, to be claimed by A's drop. B is paired again: asked in other words, or released when A
    // took the only item listed.
    void answerTakesTheItemTheUserRead_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("again");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<bool>("released");
        // read: the item the question showed the user, -1 for the one it names now.
        QTest::newRow("again") << 2 << true << -1 << -1 << "B1" << false;
        QTest::newRow("no, the item named") << 2 << false << -1 << 0 << "B1" << false;
        QTest::newRow("no, the item read before the pairing moved on")
            << 2 << false << 1 << 1 << "B0" << false;
        QTest::newRow("again, one item for both") << 1 << true << -1 << -1 << "B0" << false;
        QTest::newRow("no, one item for both") << 1 << false << -1 << 0 << "" << true;
    }

    void answerTakesTheItemTheUserRead()
    {
        QFETCH(int, items);
        QFETCH(bool, again);
        QFETCH(int, read);
        QFETCH(int, taken);
        QFETCH(QString, copies);
        QFETCH(bool, released);
        askedTogether(items);
        TaskSettle unit;
        const LikeSendQuestions::Answered answered =
            m_start->questions.settleAsked(task(0).sequence, again, read < 0 ? 0 : listedId + read, unit);
        QVERIFY(answered.task && answered.task->sequence == task(0).sequence);
        QVERIFY(!m_start->questions.askedTask(task(0).sequence));
        QCOMPARE(named(answered.renamed), released ? "" : "B");
        QCOMPARE(named(answered.released), released ? "B" : "");
        QCOMPARE(this->copies(m_start->questions), copies);
        const std::optional<QPair<int, int>> &claim = answered.taken;
        QCOMPARE(claim.has_value(), taken >= 0);
        if (claim)
            QCOMPARE(*claim, ref(taken));
        // Answered once: a second answer finds nothing.
        QVERIFY(!m_start->questions.settleAsked(task(0).sequence, again, 0, unit).task);

        QCOMPARE(note(0)->doubt, 2);
        QVERIFY(m_tasks->queue().settle(unit));
        // Its next call notes an attempt of its own; without, its drop removes the note with its rows.
        QCOMPARE(note(0).has_value(), !again);
        QCOMPARE(note(1)->doubt, released ? 0 : 2);
        QCOMPARE(m_start->questions.isEmpty(), released);
    }

    // The item the user took for A's own is no like item of a send still held for its list either.
    void answeredItemIsNoHeldSendsLike()
    {
        askedTogether(2);
        HeldCreation listing(m_tasks->sms("Hi"));
        listing.attempt = attemptAt(listing.task, secondsAgo(0));
        listing.likes.insert(ref(0), {});
        listing.likes.insert(ref(1), {});
        m_start->held.hold(listing);
        TaskSettle unit;
        QVERIFY(m_start->questions.settleAsked(task(0).sequence, false, listedId, unit).task);
        QCOMPARE(m_start->held.all().first().likes.keys(), (QList<QPair<int, int>>{ref(1)}));
        // B is asked beside it now, about the one item left.
        const std::optional<ResendDoubt> doubt = m_start->questions.doubtOf(task(1).sequence);
        QCOMPARE(doubt->likeSends, 2);
        QCOMPARE(doubt->likeListed, 1);
    }

    // The program ended with A and B asked about; a later start asks them again once its first cycle is in,
    // paired with what was claimed since and what the cache holds now: an item taken for another send's own
    // is named to none, a send left with none goes again, and an item gone or not as the note named it
    // leaves the question naming nothing.
    void restoredQuestionIsPairedWithWhatIsClaimedNow_data()
    {
        QTest::addColumn<Since>("since");
        QTest::addColumn<QString>("asks");
        QTest::addColumn<QString>("released");
        QTest::addColumn<QString>("copies");
        QTest::newRow("nothing since") << Since::Nothing << "A, B"
                                       << ""
                                       << "A0, B1";
        QTest::newRow("an item claimed since") << Since::OneClaimed << "A, B"
                                               << ""
                                               << "A1, B1";
        QTest::newRow("every item claimed since") << Since::AllClaimed << ""
                                                  << "A, B"
                                                  << "";
        // What cannot be read takes nothing out of question.
        QTest::newRow("claims that cannot be read") << Since::ClaimsUnreadable << "A, B"
                                                    << ""
                                                    << "A0, B1";
        QTest::newRow("an item gone from the cache") << Since::OneGone << "A, B"
                                                     << ""
                                                     << "A1, B1";
        // What they named may still have been the user's.
        QTest::newRow("every item gone from the cache") << Since::AllGone << "A, B"
                                                        << ""
                                                        << "A?, B?";
        QTest::newRow("an item the cache holds in another text") << Since::OtherText << "A, B"
                                                                 << ""
                                                                 << "A?, B?";
        // An older run noted only the item named: A's, claimed since, leaves A nothing.
        QTest::newRow("older notes, A's item claimed since") << Since::OlderNotes << "B"
                                                             << "A"
                                                             << "B1";
    }

    void restoredQuestionIsPairedWithWhatIsClaimedNow()
    {
        QFETCH(Since, since);
        QFETCH(QString, asks);
        QFETCH(QString, released);
        QFETCH(QString, copies);
        askedTogether(2);
        m_start.reset();
        switch (since) {
        case Since::Nothing:
            break;
        case Since::OlderNotes:
            for (int send = 0; send < m_sends.size(); ++send) {
                const int taskId = taskIdOf(task(send));
                QStringList fields = cache().getTaskParam(taskId, "GOING_OUT").split(' ');
                fields[3] = fields[3].section(';', 0, 5);
                QVERIFY(cache().setTaskParam(taskId, "GOING_OUT", fields.join(' ')));
            }
            [[fallthrough]];
        case Since::OneClaimed:
            QVERIFY(cache().rememberClaimed(ObjectRef(listedId, ObjectType::SmsSent), 0));
            break;
        case Since::AllClaimed:
            for (const int index : {0, 1})
                QVERIFY(cache().rememberClaimed(ObjectRef(listedId + index, ObjectType::SmsSent), 0));
            break;
        case Since::ClaimsUnreadable:
            QVERIFY(m_fixture->execute("DROP TABLE claimed"));
            break;
        case Since::OneGone:
            QVERIFY(m_fixture->execute(QString("DELETE FROM smssent WHERE id=%1").arg(listedId)));
            break;
        case Since::AllGone:
            QVERIFY(m_fixture->execute("DELETE FROM smssent"));
            break;
        case Since::OtherText:
            QVERIFY(
                m_fixture->execute(QString("UPDATE smssent SET content='Hi!' WHERE id=%1").arg(listedId)));
            break;
        }

        Start later(cache());
        for (int send = 0; send < m_sends.size(); ++send)
            later.questions.restore(task(send), *note(send));
        // Never sent unasked meanwhile.
        QCOMPARE(later.questions.all().size(), 2);
        const LikeSendQuestions::Restored restored = later.questions.askRestored();
        QCOMPARE(named(restored.asks), asks);
        QCOMPARE(named(restored.released), released);
        // Asked here for the first time in this session, in the words of now.
        QVERIFY(restored.renamed.isEmpty());
        QCOMPARE(this->copies(later.questions), copies);
        for (int send = 0; send < m_sends.size(); ++send) {
            const bool asked = later.questions.askedTask(task(send).sequence).has_value();
            QCOMPARE(note(send)->doubt == 0, !asked);
        }
    }

    // A question asked in this session beside restored ones on like sends: the restored pairing changes its
    // words, and it alone is handed back to be asked again.
    void questionOfThisSessionRenamedByRestoredOnes()
    {
        askedTogether(2);
        m_start = std::make_unique<Start>(cache());
        QVERIFY(send(10));
        HeldCreation &fresh = m_sends.last();
        like(fresh, {0, 1});
        m_start->questions.askAlike(fresh);
        QVERIFY(m_start->questions.pair().renamed.isEmpty());
        QCOMPARE(m_start->questions.doubtOf(fresh.task.sequence)->likeSends, 1);
        for (const int send : {0, 1})
            m_start->questions.restore(task(send), *note(send));

        const LikeSendQuestions::Restored restored = m_start->questions.askRestored();
        QCOMPARE(named(restored.asks), "A, B");
        QCOMPARE(named(restored.renamed), "C");
        QCOMPARE(m_start->questions.doubtOf(fresh.task.sequence)->likeSends, 3);
    }
};

QTEST_GUILESS_MAIN(LikeSendQuestionsTest)
#include "tst_likesendquestions.moc"
