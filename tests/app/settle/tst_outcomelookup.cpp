#include "AttemptNote.h"
#include "CacheFixture.h"
#include "ChangeEntry.h"
#include "CreationDependency.h"
#include "FolderFault.h"
#include "LearntClock.h"
#include "LookupWindow.h"
#include "LostSendKit.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "OutcomeLookup.h"
#include "QelvoxTestCase.h"
#include "RecordVariant.h"
#include "SendSmsRequest.h"
#include "ServiceClock.h"
#include "StampClock.h"
#include "TaskQueue.h"
#include "TaskSettle.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtFAXSentInfo.h"
#include "qtObjectsInfo.h"
#include "qtSMSSentInfo.h"

#include <QTest>
#include <QThread>
#include <QUrl>
#include <memory>

namespace {

// What a fetch of the one record finds for the lookup, stored as the window stores it.
template <typename Record> QList<TaskItem> fetchAndStore(OutcomeLookup &lookup, const Record &record)
{
    const qtObjectsInfo batch = batchOf(record);
    QList<TaskItem> made;
    for (const auto &[task, object] : lookup.match(batch).made)
        made.append(task);
    lookup.fetchStored({ObjectRef(record.id, record.type)});
    return made;
}

void listOne(OutcomeLookup &lookup, int id, int type, bool fullReview = false)
{
    lookup.listed({ChangeEntry(id, type, 1)}, fullReview);
}

// A lookup as a start makes it: what the account's cache kept of the service's dates read back.
class StartedLookup : public OutcomeLookup
{
public:
    explicit StartedLookup(CacheDatabase &cache) : OutcomeLookup(cache) { restoreClock(); }
};

} // namespace

// What a creation whose answer was lost takes for its own result, and the note that makes a restart look it
// up first.
class OutcomeLookupTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TaskQueue> m_queue;

    TaskItem taken(int type, const QVariant &argument) { return takenTask(*m_queue, type, argument); }
    TaskItem sms(const QString &content) { return takenSms(*m_queue, *m_fixture->cache, content); }
    // A send whose answer named the item it made: claimed, as its settle does.
    // False when the settle could not be written: the queue holds it.
    bool answeredSend(OutcomeLookup &lookup, int itemId)
    {
        const TaskItem sent = sms("Answered");
        recordFromVariant<SendSmsRequest>(sent.argument)->remoteid = itemId;
        TaskSettle settle;
        lookup.claimAnswered(sent, settle);
        const bool written = m_queue->settle(settle);
        m_queue->finish(sent);
        return written;
    }
    TaskItem fax(int documentBytes) { return takenFax(*m_queue, *m_fixture->cache, documentBytes); }
    // An SMS sent and confirmed, then fetched as dated by a service stamping in that zone.
    // A real call takes longer than a millisecond; readings within one cannot be ordered, and the lookup then
    // rightly takes nothing as before or after the confirmation.
    void confirmSend(OutcomeLookup &lookup, int zone)
    {
        QThread::msleep(2);
        const TaskItem confirmed = sms("Earlier");
        QVERIFY(lookup.beforeCall(confirmed) == OutcomeLookup::Start::Go);
        recordFromVariant<SendSmsRequest>(confirmed.argument)->remoteid = listedId - 1;
        TaskSettle settle;
        lookup.claimAnswered(confirmed, settle);
        QVERIFY(m_queue->settle(settle));
        qtSMSSentInfo item = listedSms("Earlier", {"+3366"}, 0, zone);
        item.id = listedId - 1;
        QVERIFY(lookup.match(batchOf(item)).made.isEmpty());
        m_queue->finish(confirmed);
        QThread::msleep(2);
    }
    void teachClock() { QVERIFY(learnUtcStamps(*m_fixture->cache)); }
    // The change log's timestamp as a cycle leaves it: stored in the cache, and the lookup told.
    void stamped(OutcomeLookup &lookup, int stamp)
    {
        QVERIFY(m_fixture->cache->setTimestamp(stamp));
        lookup.setChangeLogStamp(stamp);
    }
    TaskItem newGroup(const QString &name) { return takenNewGroup(*m_queue, *m_fixture->cache, name); }

    // A held group's lookup finds only another group listed since: what it decides to send again.
    QList<TaskItem> decideAfterAnotherGroup(OutcomeLookup &lookup)
    {
        if (!lookup.decide().again.isEmpty())
            return {};
        listOne(lookup, listedId, ObjectType::ContactGroup);
        qtContactGroupInfo other(listedId, 0);
        other.name = "Family";
        if (!fetchAndStore(lookup, other).isEmpty())
            return {};
        return lookup.decide().again;
    }

protected:
    void setUp() override
    {
        m_fixture = std::make_unique<CacheFixture>();
        QVERIFY(m_fixture->opened);
        m_queue = std::make_unique<TaskQueue>(m_fixture->cache.get());
    }
    void tearDown() override
    {
        ServiceClock::setComputerSkew(0);
        serviceRepliesNow();
        m_queue.reset();
        m_fixture.reset();
    }

private slots:
    void sendMatchesOnlyWhatItWouldMake_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("secondsAfterAttempt");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("claimed");
        QTest::addColumn<bool>("matches");
        const QStringList own{"+3366"};
        QTest::newRow("its own") << "Hi" << own << 1 << true << false << true;
        QTest::newRow("not listed since the loss") << "Hi" << own << 1 << false << false << false;
        QTest::newRow("claimed by another creation") << "Hi" << own << 1 << true << true << false;
        QTest::newRow("other text") << "Hi!" << own << 1 << true << false << false;
        QTest::newRow("other number") << "Hi" << QStringList{"+3367"} << 1 << true << false << false;
        QTest::newRow("more numbers") << "Hi" << QStringList{"+3366", "+3367"} << 1 << true << false << false;
        QTest::newRow("made before the attempt") << "Hi" << own << -600 << true << false << false;
        QTest::newRow("a few seconds off the service's clock") << "Hi" << own << -3 << true << false << true;
        // Another client's identical SMS, made after this attempt's answer was due.
        QTest::newRow("made 5 minutes later") << "Hi" << own << 300 << true << false << false;
    }

    void sendMatchesOnlyWhatItWouldMake()
    {
        teachClock();
        QFETCH(QString, content);
        QFETCH(QStringList, numbers);
        QFETCH(int, secondsAfterAttempt);
        QFETCH(bool, listed);
        QFETCH(bool, claimed);
        QFETCH(bool, matches);
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem task = sms("Hi");
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(task));
        if (listed)
            listOne(lookup, listedId, ObjectType::SmsSent);
        TaskSettle settle;
        if (claimed)
            lookup.claim(ObjectType::SmsSent, listedId, settle);

        const QList<TaskItem> found = fetchAndStore(lookup, listedSms(content, numbers, secondsAfterAttempt));
        QCOMPARE(found.size(), matches ? 1 : 0);
        QCOMPARE(lookup.heldTasks().size(), matches ? 0 : 1);
        if (matches) {
            QCOMPARE(found.first().sequence, task.sequence);
            // One object, one creation.
            QVERIFY(lookup.match(batchOf(listedSms(content, numbers, secondsAfterAttempt))).made.isEmpty());
        }
        m_queue->finish(task);
    }

    // The note is written before the call and read at the next start; an outcome known removes it.
    void noteMakesTheNextStartLookUpFirst()
    {
        const TaskItem task = sms("Hi");
        const int taskId = recordFromVariant<SendSmsRequest>(task.argument)->taskid;
        {
            StartedLookup lookup(*m_fixture->cache);
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        }
        QCOMPARE(m_fixture
                     ->rows(QString("SELECT parameter FROM localtask WHERE id=%1 AND parameter='GOING_OUT' "
                                    "AND value<>''")
                                .arg(taskId))
                     .size(),
                 1);
        StartedLookup restarted(*m_fixture->cache);
        QVERIFY(restarted.beforeCall(task) == OutcomeLookup::Start::LookUpFirst);
        QVERIFY(restarted.holdIfNoted(task));
        QVERIFY(restarted.takeAll().size() == 1);

        restarted.outcomeKnown(task);
        QVERIFY(!restarted.holdIfNoted(task));
        QVERIFY(restarted.beforeCall(task) == OutcomeLookup::Start::Go);
        m_queue->finish(task);
    }

    // The data went read-only after the note was written: the note stays, but this session knows the call
    // never reached the service and sends it again without a lookup, once it can note the new attempt.
    void outcomeKnownWhoseNoteCannotGo()
    {
        const TaskItem task = sms("Hi");
        StartedLookup lookup(*m_fixture->cache);
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        {
            FolderFault fault(CacheFixture::folder());
            if (!fault.makeReadOnly())
                QSKIP(qPrintable(fault.error()));
            // A fresh connection, as the program makes once the data stops taking writes.
            QVERIFY(m_fixture->cache->open());
            QVERIFY(!m_fixture->cache->canWrite());

            lookup.outcomeKnown(task);
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Unnoted);
        }
        QVERIFY(m_fixture->cache->open());
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.heldTasks().isEmpty());
        m_queue->finish(task);
    }

    // A send confirmed just before the program ended is fetched only by a later start: an identical send
    // restored with a note must not take it for its own, and would otherwise never go out. The claim stays
    // once a fetch stores the item, until no note can list it any more.
    void claimOfAnEarlierSendOutlivesARestart()
    {
        teachClock();
        const TaskItem task = sms("Hi");
        {
            StartedLookup lookup(*m_fixture->cache);
            QVERIFY(answeredSend(lookup, listedId));
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        }
        QVERIFY(m_fixture->cache->open());
        StartedLookup restarted(*m_fixture->cache);
        QVERIFY(restarted.holdIfNoted(task));
        qtSMSSentInfo own = listedSms("Hi", {"+3366"}, 1);
        own.id = listedId + 1;
        restarted.listed({ChangeEntry(listedId, ObjectType::SmsSent, 1), ChangeEntry(own.id, own.type, 1)},
                         false);
        QVERIFY(restarted.match(batchOf(listedSms("Hi", {"+3366"}, 1))).made.isEmpty());
        QCOMPARE(restarted.match(batchOf(own)).made.size(), 1);

        qtObjectsInfo fetched;
        fetched.smsessent.append(listedSms("Hi", {"+3366"}, 1));
        QVERIFY(m_fixture->cache->forgetClaimed(fetched));
        QCOMPARE(m_fixture->cache->isClaimed(ObjectRef(listedId, ObjectType::SmsSent)), true);
        // Made at timestamp 0: while the matched send's note of 0 stands, a query could list it again.
        restarted.setChangeLogStamp(1);
        restarted.forgetOldClaims();
        QCOMPARE(m_fixture->cache->isClaimed(ObjectRef(listedId, ObjectType::SmsSent)), true);
        restarted.fetchStored({ObjectRef(own.id, own.type)});
        restarted.forgetOldClaims();
        QCOMPARE(m_fixture->cache->isClaimed(ObjectRef(listedId, ObjectType::SmsSent)), false);
        m_queue->finish(task);
    }

    // While a claim cannot be stored, no creation is noted: a later start could not tell the two apart.
    void claimThatCannotBeStoredHoldsTheNextNote()
    {
        const TaskItem task = sms("Hi");
        StartedLookup lookup(*m_fixture->cache);
        {
            FolderFault fault(CacheFixture::folder());
            if (!fault.makeReadOnly())
                QSKIP(qPrintable(fault.error()));
            QVERIFY(m_fixture->cache->open());
            QVERIFY(!answeredSend(lookup, listedId));
            QVERIFY(lookup.beforeCall(task, m_queue->settlePending()) == OutcomeLookup::Start::Unnoted);
        }
        QVERIFY(m_fixture->cache->open());
        QVERIFY(m_queue->retryPending());
        QVERIFY(lookup.beforeCall(task, m_queue->settlePending()) == OutcomeLookup::Start::Go);
        QCOMPARE(m_fixture->cache->isClaimed(ObjectRef(listedId, ObjectType::SmsSent)), true);
        m_queue->finish(task);
    }

    // Nothing matched: the creation goes again, at once and without a second lookup, and what named it by
    // its local id follows it out.
    void unmatchedCreationGoesAgainWithWhatNamesIt()
    {
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem group = newGroup("Friends");
        const int local = recordFromVariant<qtContactGroupInfo>(group.argument)->localid;
        auto *member = new qtContactInfo(0, 0);
        member->groupid = -local;
        member->name = "Nina";
        const TaskItem contact = taken(TaskType::CHANGE_CONTACT, recordToVariant(member));
        QVERIFY(lookup.beforeCall(group) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(group));
        QVERIFY(lookup.beforeCall(contact) == OutcomeLookup::Start::WaitForCreation);
        lookup.holdBehind(contact);

        QCOMPARE(sequencesOf(decideAfterAnotherGroup(lookup)),
                 (QList<int>{group.sequence, contact.sequence}));
        QVERIFY(lookup.heldTasks().isEmpty());
        QVERIFY(lookup.beforeCall(group) == OutcomeLookup::Start::Go);
        m_queue->finish(group);
        m_queue->finish(contact);
    }

    // A new contact waiting behind its held group is as unmade as the group: its deletion and an edit of it
    // wait too, and all follow the group out in their order, the edit never waiting for its own creation.
    void whatNamesACreationWaitingBehindWaitsToo()
    {
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem group = newGroup("Friends");
        const int groupLocal = recordFromVariant<qtContactGroupInfo>(group.argument)->localid;
        const int contactLocal = m_fixture->cache->nextTaskId();
        const auto contactRecord = [&](const QString &name) {
            auto *member = new qtContactInfo(-contactLocal, 0);
            member->localid = contactLocal;
            member->groupid = -groupLocal;
            member->name = name;
            return recordToVariant(member);
        };
        const TaskItem contact = taken(TaskType::CHANGE_CONTACT, contactRecord("Nina"));
        const TaskItem edit = taken(TaskType::CHANGE_CONTACT, contactRecord("Nina B."));
        auto *request = new ObjectsRequest;
        request->objects[ObjectType::Contact] = {-contactLocal};
        const TaskItem deletion = taken(TaskType::DELETE_OBJECT, recordToVariant(request));
        QVERIFY(lookup.beforeCall(group) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(group));
        for (const TaskItem &task : {contact, edit, deletion}) {
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::WaitForCreation);
            lookup.holdBehind(task);
        }

        QCOMPARE(sequencesOf(decideAfterAnotherGroup(lookup)),
                 (QList<int>{group.sequence, contact.sequence, edit.sequence, deletion.sequence}));
        QVERIFY(lookup.heldTasks().isEmpty());
        for (const TaskItem &task : {group, contact, edit, deletion})
            m_queue->finish(task);
    }

    // Neither another change query that lists nothing nor the end of a cycle decides a held send while an
    // object listed since its attempt is still to be fetched; once all are in, it goes again, or, when one
    // of them could not be read at all, the user is asked.
    void decidedOnlyOnceEveryListedObjectIsIn_data()
    {
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("all fetched, none its own") << false;
        QTest::newRow("one could not be fetched") << true;
    }

    void decidedOnlyOnceEveryListedObjectIsIn()
    {
        QFETCH(bool, givenUp);
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem task = sms("Hi");
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(task));
        lookup.listed({ChangeEntry(listedId, ObjectType::SmsSent, 1),
                       ChangeEntry(listedId + 1, ObjectType::SmsSent, 1),
                       ChangeEntry(7, ObjectType::Contact, 1)},
                      false);
        lookup.listed({}, false);
        QVERIFY(lookup.decide().again.isEmpty());

        QVERIFY(fetchAndStore(lookup, listedSms("Other", {"+3366"}, 1)).isEmpty());
        OutcomeLookup::Decisions decided = lookup.decide();
        QVERIFY(decided.again.isEmpty() && decided.ask.isEmpty());
        if (givenUp)
            lookup.fetchGivenUp(ObjectRef(listedId + 1, ObjectType::SmsSent));
        else
            lookup.fetchStored({ObjectRef(listedId + 1, ObjectType::SmsSent)});
        decided = lookup.decide();
        QCOMPARE(decided.again.size(), givenUp ? 0 : 1);
        QCOMPARE(decided.ask.size(), givenUp ? 1 : 0);
        // Asked about, held till the user says, and shown among the tasks outside the queue meanwhile.
        QCOMPARE(lookup.heldTasks().size(), givenUp ? 1 : 0);
        if (givenUp) {
            TaskSettle unit;
            const std::optional<TaskItem> answered = lookup.settleAsked(task.sequence, true, 0, unit).task;
            QVERIFY(answered);
            QCOMPARE(answered->sequence, task.sequence);
            QVERIFY(!lookup.settleAsked(task.sequence, true, 0, unit).task);
        }
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        m_queue->finish(task);
    }

    // A creation that the service made but whose result the cache could not take comes back to the queue
    // later in the session: looked up over its noted attempt, not over the moment it came back.
    void taskBackAfterItsCallIsLookedUpOverItsNote()
    {
        teachClock();
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem task = sms("Hi");
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        ServiceClock::setComputerSkew(600);
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::LookUpFirst);
        QVERIFY(lookup.hold(task));
        listOne(lookup, listedId, ObjectType::SmsSent);
        QCOMPARE(fetchAndStore(lookup, listedSms("Hi", {"+3366"}, 1)).size(), 1);
        m_queue->finish(task);
    }

    // A send that goes again after its lookup found nothing is noted afresh: the program ending during that
    // call, the next start looks up the second attempt.
    void resendIsNotedAfresh()
    {
        const TaskItem task = sms("Hi");
        qint64 resentAt = 0;
        {
            StartedLookup lookup(*m_fixture->cache);
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
            QVERIFY(lookup.hold(task));
            lookup.listed({}, false);
            QCOMPARE(lookup.decide().again.size(), 1);
            ServiceClock::setComputerSkew(600);
            resentAt = ServiceClock::computerNow().toMSecsSinceEpoch();
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        }
        StartedLookup restarted(*m_fixture->cache);
        QVERIFY(restarted.holdIfNoted(task));
        const std::optional<AttemptNote> note = AttemptNote::read(*m_fixture->cache, task);
        QVERIFY(note && note->attempt.attempt().wallMs >= resentAt);
        m_queue->finish(task);
    }

    // The fetch whose claim read failed stored the object all the same: fetched again, it is still matched.
    void objectFetchedAgainAfterAnUnreadClaimIsMatched()
    {
        teachClock();
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem task = sms("Hi");
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(task));
        listOne(lookup, listedId, ObjectType::SmsSent);
        QVERIFY(m_fixture->execute("ALTER TABLE claimed RENAME TO claimed_away"));
        const qtSMSSentInfo item = listedSms("Hi", {"+3366"}, 1);
        QVERIFY(fetchAndStore(lookup, item).isEmpty());
        qtObjectsInfo stored;
        stored.smsessent.append(item);
        QVERIFY(storedFetch(*m_fixture->cache, stored));
        QVERIFY(m_fixture->execute("ALTER TABLE claimed_away RENAME TO claimed"));
        OutcomeLookup::Decisions decided = lookup.decide();
        QCOMPARE(decided.fetchAgain.size(), 1);
        const QList<TaskItem> made = fetchAndStore(lookup, item);
        decided = lookup.decide();
        QCOMPARE(made.size() + decided.again.size(), 1);
        QCOMPARE(made.size(), 1);
        m_queue->finish(task);
    }

    // A claim that cannot be read says nothing: the send is neither matched nor sent again, and the object
    // is fetched once more.
    void unreadableClaimTellsNothing()
    {
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem task = sms("Hi");
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(task));
        listOne(lookup, listedId, ObjectType::SmsSent);
        QVERIFY(m_fixture->execute("DROP TABLE claimed"));

        QVERIFY(fetchAndStore(lookup, listedSms("Hi", {"+3366"}, 1)).isEmpty());
        const OutcomeLookup::Decisions decided = lookup.decide();
        QVERIFY(decided.again.isEmpty() && decided.ask.isEmpty());
        QCOMPARE(decided.fetchAgain.size(), 1);
        QCOMPARE(lookup.heldTasks().size(), 1);
        m_queue->finish(task);
    }

    // A note restored after the program ended during the call bounds it as the call's exchange was bounded:
    // a large fax's upload may last minutes past the allowance, and what the service dated then is its own.
    void restoredNoteBoundsTheCallAsItsExchange_data()
    {
        QTest::addColumn<int>("documentBytes");
        QTest::addColumn<int>("secondsAfterAttempt");
        QTest::addColumn<bool>("matches");
        QTest::newRow("SMS, dated within the allowance") << -1 << 170 << true;
        QTest::newRow("SMS, dated past the allowance") << -1 << 210 << false;
        QTest::newRow("fax of 1 MB, dated while it was uploaded") << 1024 * 1024 << 240 << true;
        QTest::newRow("fax of 1 MB, dated past its upload") << 1024 * 1024 << 300 << false;
    }

    void restoredNoteBoundsTheCallAsItsExchange()
    {
        teachClock();
        QFETCH(int, documentBytes);
        QFETCH(int, secondsAfterAttempt);
        QFETCH(bool, matches);
        const TaskItem task = documentBytes < 0 ? sms("Hi") : fax(documentBytes);
        {
            StartedLookup noting(*m_fixture->cache);
            QVERIFY(noting.beforeCall(task) == OutcomeLookup::Start::Go);
        }
        StartedLookup restarted(*m_fixture->cache);
        QVERIFY(restarted.holdIfNoted(task));
        const bool isFax = documentBytes >= 0;
        listOne(restarted, listedId, isFax ? ObjectType::FaxSent : ObjectType::SmsSent);
        const QList<TaskItem> found =
            isFax ? fetchAndStore(restarted, listedSent<qtFAXSentInfo>({"+3314"}, secondsAfterAttempt, 0))
                  : fetchAndStore(restarted, listedSms("Hi", {"+3366"}, secondsAfterAttempt));
        // A fax is never taken unasked: the service lists nothing of its documents.
        QCOMPARE(found.size(), matches && !isFax ? 1 : 0);
        if (matches && isFax)
            QCOMPARE(restarted.decide().ask.size(), 1);
        m_queue->finish(task);
    }

    // Until the service's dates are learnt, the window is only a guess from the replies' Date read as UTC: a
    // send like the held one is asked about wherever it is dated, never taken, since another zone or a wrong
    // Date would put another's there as well. What is learnt from a confirmed send is kept in the cache for
    // later starts, and an item like the send dated outside its window is another's only once a send
    // confirmed after the attempt agreed.
    void clocksThatCannotTellLeaveTheUserToSay_data()
    {
        QTest::addColumn<bool>("learntBefore");
        QTest::addColumn<bool>("confirmedAfter");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("secondsAfterAttempt");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<bool>("asked");
        QTest::newRow("not learnt, dated in UTC") << false << false << 0 << 1 << false << true;
        QTest::newRow("not learnt, dated 2 hours behind UTC") << false << false << -7200 << 1 << false << true;
        QTest::newRow("not learnt, dated 14 hours ahead of UTC") << false << false << 14 * 3600 << 1 << false
                                                                 << true;
        QTest::newRow("not learnt, another's 5 minutes later") << false << false << 0 << 300 << false << true;
        QTest::newRow("learnt by an earlier start, dated 2 hours behind UTC") << true << false << -7200 << 1
                                                                              << true << false;
        QTest::newRow("learnt, another's 5 minutes later") << true << false << -7200 << 300 << false << true;
        QTest::newRow("learnt and confirmed since, another's 5 minutes later") << true << true << -7200 << 300
                                                                               << false << false;
        QTest::newRow("learnt, dated an hour further (zone moved)") << true << false << -3600 << 1 << false
                                                                    << true;
    }

    void clocksThatCannotTellLeaveTheUserToSay()
    {
        QFETCH(bool, learntBefore);
        QFETCH(bool, confirmedAfter);
        QFETCH(int, zone);
        QFETCH(int, secondsAfterAttempt);
        QFETCH(bool, matches);
        QFETCH(bool, asked);
        serviceRepliesNow();
        if (learntBefore) {
            StartedLookup earlier(*m_fixture->cache);
            confirmSend(earlier, -7200);
        }
        // A later start of the program.
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem task = sms("Hi");
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(task));
        if (confirmedAfter)
            confirmSend(lookup, -7200);
        listOne(lookup, listedId, ObjectType::SmsSent);

        const qtSMSSentInfo listed = listedSms("Hi", {"+3366"}, secondsAfterAttempt, zone);
        QCOMPARE(fetchAndStore(lookup, listed).size(), matches ? 1 : 0);
        // In the cache as the window stores it, where a restored question finds it.
        QVERIFY(storedFetch(*m_fixture->cache, batchOf(listed)));
        const OutcomeLookup::Decisions decided = lookup.decide();
        QCOMPARE(decided.ask.size(), asked ? 1 : 0);
        QCOMPARE(decided.again.size(), !matches && !asked ? 1 : 0);
        if (asked) {
            const std::optional<ResendDoubt> doubt = lookup.questions().doubtOf(task.sequence);
            QVERIFY(doubt && doubt->cause == ResendDoubt::Cause::Alike && !doubt->date.isEmpty());
            // Not answered before the program ends: the next start asks again about the same item, and sends
            // nothing unasked.
            StartedLookup restarted(*m_fixture->cache);
            QVERIFY(restarted.holdIfNoted(task));
            QCOMPARE(restarted.askRestored().asks.size(), 1);
            const std::optional<ResendDoubt> restored = restarted.questions().doubtOf(task.sequence);
            QVERIFY(restored && restored->cause == ResendDoubt::Cause::Alike);
            QCOMPARE(restored->date, doubt->date);
            QCOMPARE(restored->folderId, doubt->folderId);
            QVERIFY(restarted.decide().again.isEmpty());
            TaskSettle unit;
            QVERIFY(restarted.settleAsked(task.sequence, true, 0, unit).task);
        }
        m_queue->finish(task);
    }

    // Two sends to one number 20 s apart, both answers lost, both made by the service: each is offered the
    // copy nearest its own attempt, whichever the service lists or the fetch brings first. An SMS on a learnt
    // clock is taken; on a guess, or a fax (whose documents the service does not list), each question names
    // its own copy and when its own call went out.
    void eachIsOfferedItsOwnCopy_data()
    {
        QTest::addColumn<bool>("isFax");
        QTest::addColumn<bool>("learnt");
        QTest::addColumn<bool>("laterFirst");
        for (const bool isFax : {false, true}) {
            for (const bool learnt : {true, false}) {
                for (const bool laterFirst : {false, true})
                    QTest::addRow("%s, %s, %s fetched first", isFax ? "fax" : "SMS",
                                  learnt ? "learnt" : "guessed", laterFirst ? "later" : "earlier")
                        << isFax << learnt << laterFirst;
            }
        }
    }

    void eachIsOfferedItsOwnCopy()
    {
        QFETCH(bool, isFax);
        QFETCH(bool, learnt);
        QFETCH(bool, laterFirst);
        serviceRepliesNow();
        if (learnt)
            teachClock();
        const QList<TaskItem> tasks{isFax ? fax(100) : sms("Hi"), isFax ? fax(100) : sms("Hi")};
        QList<qint64> attempts;
        {
            // Noted as a start notes each call, the first 20 s before the second.
            StampClock clock;
            clock.restore(m_fixture->cache->itemStampOffset());
            for (const int secondsAgo : {20, 0}) {
                ClockReading at = ClockReading::now();
                at.steadyMs -= secondsAgo * 1000;
                at.wallMs -= secondsAgo * 1000;
                const TaskItem &task = tasks.at(attempts.size());
                AttemptWindow window = AttemptWindow::at(at, clock);
                window.setCallBoundMs(LookupWindow::answerBoundMs(task));
                const AttemptNote note{window, 0};
                QVERIFY(note.write(*m_fixture->cache, taskIdOf(task)));
                attempts.append(at.wallMs);
            }
        }
        StartedLookup restarted(*m_fixture->cache);
        for (const TaskItem &task : tasks)
            QVERIFY(restarted.holdIfNoted(task));
        qtObjectsInfo batch;
        QList<QString> dates;
        for (const int secondsAgo : {20, 0}) {
            const int id = listedId + int(dates.size());
            if (isFax) {
                qtFAXSentInfo copy = listedSent<qtFAXSentInfo>({"+3314"}, 1 - secondsAgo, 0);
                copy.id = id;
                batch.faxessent.insert(laterFirst ? 0 : batch.faxessent.size(), copy);
                dates.append(copy.date);
            } else {
                qtSMSSentInfo copy = listedSms("Hi", {"+3366"}, 1 - secondsAgo);
                copy.id = id;
                batch.smsessent.insert(laterFirst ? 0 : batch.smsessent.size(), copy);
                dates.append(copy.date);
            }
        }
        const int type = isFax ? ObjectType::FaxSent : ObjectType::SmsSent;
        restarted.listed({ChangeEntry(listedId + (laterFirst ? 1 : 0), type, 1),
                          ChangeEntry(listedId + (laterFirst ? 0 : 1), type, 1)},
                         false);
        const auto made = restarted.match(batch).made;
        restarted.fetchStored({ObjectRef(listedId, type), ObjectRef(listedId + 1, type)});
        const OutcomeLookup::Decisions decided = restarted.decide();
        QVERIFY(decided.again.isEmpty());
        if (!isFax && learnt) {
            QCOMPARE(made.size(), 2);
            for (const auto &[task, object] : made)
                QCOMPARE(object->id, task.sequence == tasks.first().sequence ? listedId : listedId + 1);
            QVERIFY(decided.ask.isEmpty());
        } else {
            QVERIFY(made.isEmpty());
            QCOMPARE(decided.ask.size(), 2);
            for (int index = 0; index < tasks.size(); ++index) {
                const std::optional<ResendDoubt> doubt = restarted.questions().doubtOf(tasks.at(index).sequence);
                QVERIFY(doubt && doubt->cause == ResendDoubt::Cause::Alike);
                QCOMPARE(doubt->date, dates.at(index));
                QCOMPARE(doubt->attemptMs, attempts.at(index));
            }
        }
        for (const TaskItem &task : tasks)
            m_queue->finish(task);
    }

    // Like sends queued together, all sent within one second, the answer of each lost: the service made every
    // one, or all but one whose call it dropped unread. Each item listed stands for one send at most; a send
    // goes again by itself only when nothing listed could be its own; where the items cannot be paired for
    // sure, each send is asked about in turn, naming an item another of the user's sends may own, and the
    // user, answering as asked (a fax's document is the user's to see; like SMS read alike), leaves each made
    // once.
    void likeSendsTogetherAreEachMadeOnce_data()
    {
        QTest::addColumn<bool>("isFax");
        QTest::addColumn<bool>("learnt");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("dropped");
        for (const bool isFax : {false, true}) {
            for (const bool learnt : {false, true}) {
                for (const int sends : {2, 3}) {
                    for (int dropped = -1; dropped < sends; ++dropped)
                        QTest::addRow("%d %s, %s, %s", sends, isFax ? "faxes" : "SMS", learnt ? "learnt" : "guessed",
                                      dropped < 0 ? "all made" : qPrintable(QString("send %1 dropped").arg(dropped)))
                            << isFax << learnt << sends << dropped;
                }
            }
        }
    }

    void likeSendsTogetherAreEachMadeOnce()
    {
        QFETCH(bool, isFax);
        QFETCH(bool, learnt);
        QFETCH(int, sends);
        QFETCH(int, dropped);
        serviceRepliesNow();
        if (learnt)
            teachClock();
        StartedLookup lookup(*m_fixture->cache);
        QList<TaskItem> tasks;
        for (int index = 0; index < sends; ++index) {
            tasks.append(isFax ? fax(100) : sms("Together"));
            QVERIFY(lookup.beforeCall(tasks.last()) == OutcomeLookup::Start::Go);
            QVERIFY(lookup.hold(tasks.last()));
        }
        // The service numbers what it makes in the order the calls came: send i made item listedId + i.
        const int type = isFax ? ObjectType::FaxSent : ObjectType::SmsSent;
        qtObjectsInfo batch;
        QList<ChangeEntry> entries;
        QList<ObjectRef> asked;
        for (int index = 0; index < sends; ++index) {
            if (index == dropped)
                continue;
            if (isFax) {
                batch.faxessent.append(listedSent<qtFAXSentInfo>({"+3314"}, 0, 0));
                batch.faxessent.last().id = listedId + index;
            } else {
                batch.smsessent.append(listedSms("Together", {"+3366"}, 0));
                batch.smsessent.last().id = listedId + index;
            }
            entries.append(ChangeEntry(listedId + index, type, 1));
            asked.append(ObjectRef(listedId + index, type));
        }
        lookup.listed(entries, false);
        QSet<int> madeBy;
        for (const auto &[task, object] : lookup.match(batch).made)
            madeBy.insert(object->id);
        QVERIFY(storedFetch(*m_fixture->cache, batch));
        lookup.fetchStored(asked);
        const OutcomeLookup::Decisions decided = lookup.decide();
        QList<int> again = sequencesOf(decided.again);
        if (!decided.ask.isEmpty() && sends > 1) {
            // The first question weighs every like send and item; a later start, once its first cycle is in,
            // names the same to each.
            const std::optional<ResendDoubt> first = lookup.questions().doubtOf(decided.ask.first().sequence);
            QVERIFY(first && first->copyId >= listedId);
            QCOMPARE(first->likeSends, int(decided.ask.size()));
            StartedLookup restarted(*m_fixture->cache);
            for (const TaskItem &task : decided.ask)
                QVERIFY(restarted.holdIfNoted(task));
            QCOMPARE(sequencesOf(restarted.askRestored().asks), sequencesOf(decided.ask));
            for (const TaskItem &task : decided.ask) {
                const std::optional<ResendDoubt> before = lookup.questions().doubtOf(task.sequence);
                const std::optional<ResendDoubt> restored = restarted.questions().doubtOf(task.sequence);
                QVERIFY(restored && restored->copyId == before->copyId && restored->likeSends == before->likeSends);
            }
        }
        // The user answers each in turn, as shown: one at a time, the next only once the one before is done.
        QSet<int> taken;
        for (int index = 0; index < sends; ++index) {
            const TaskItem &task = tasks.at(index);
            const std::optional<ResendDoubt> doubt = lookup.questions().doubtOf(task.sequence);
            if (!doubt)
                continue;
            QVERIFY(doubt->cause == ResendDoubt::Cause::Alike);
            const int own = listedId + index;
            const bool sendAgain = isFax && doubt->copyId != own;
            TaskSettle settle;
            const LikeSendQuestions::Answered answered = lookup.settleAsked(task.sequence, sendAgain, doubt->copyId, settle);
            QVERIFY(answered.task);
            if (sendAgain) {
                again.append(task.sequence);
            } else {
                QVERIFY2(!taken.contains(doubt->copyId), "an item taken for two sends");
                taken.insert(doubt->copyId);
                QVERIFY(answered.taken);
                lookup.claim(answered.taken->first, answered.taken->second, settle);
                QVERIFY(m_queue->settle(settle));
                QCOMPARE(m_fixture->cache->isClaimed(ObjectRef(doubt->copyId, type)), std::optional<bool>(true));
            }
            again += sequencesOf(answered.released);
        }
        QCOMPARE(int(madeBy.size() + taken.size()), dropped < 0 ? sends : sends - 1);
        QCOMPARE(again.size(), dropped < 0 ? 0 : 1);
        // A fax's own document tells it: the one that goes again is the one the service never made.
        if (isFax && dropped >= 0)
            QCOMPARE(again.first(), tasks.at(dropped).sequence);
        for (const TaskItem &task : tasks)
            m_queue->finish(task);
    }

    // Two like SMS asked about, the service listing one: "Yes" to the first. Once its unit is written, a start
    // before that send's call asks nothing of it (it goes), and the other's question no longer counts it among
    // the like sends. Until the unit is written, a start asks both as before: nothing is taken silently.
    void yesIsKeptOnceWritten_data()
    {
        QTest::addColumn<bool>("written");
        QTest::newRow("written") << true;
        QTest::newRow("not written") << false;
    }

    void yesIsKeptOnceWritten()
    {
        QFETCH(bool, written);
        serviceRepliesNow();
        StartedLookup lookup(*m_fixture->cache);
        const QList<TaskItem> tasks{sms("Together"), sms("Together")};
        for (const TaskItem &task : tasks) {
            QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
            QVERIFY(lookup.hold(task));
        }
        listOne(lookup, listedId, ObjectType::SmsSent);
        const qtSMSSentInfo listed = listedSms("Together", {"+3366"}, 0);
        QVERIFY(fetchAndStore(lookup, listed).isEmpty());
        // In the cache as the window stores it, where a restored question finds it.
        QVERIFY(storedFetch(*m_fixture->cache, batchOf(listed)));
        QCOMPARE(lookup.decide().ask.size(), 2);
        QCOMPARE(lookup.questions().doubtOf(tasks[1].sequence)->likeSends, 2);

        TaskSettle unit;
        QVERIFY(lookup.settleAsked(tasks[0].sequence, true, 0, unit).task);
        QCOMPARE(lookup.questions().doubtOf(tasks[1].sequence)->likeSends, 1);
        if (written)
            QVERIFY(m_queue->settle(unit));

        StartedLookup restarted(*m_fixture->cache);
        QCOMPARE(restarted.holdIfNoted(tasks[0]), !written);
        QVERIFY(restarted.holdIfNoted(tasks[1]));
        QCOMPARE(restarted.askRestored().asks.size(), written ? 1 : 2);
        QCOMPARE(restarted.questions().doubtOf(tasks[1].sequence)->likeSends, written ? 1 : 2);
        if (written)
            QVERIFY(restarted.beforeCall(tasks[0]) == OutcomeLookup::Start::Go);
        for (const TaskItem &task : tasks)
            m_queue->finish(task);
    }

    // A note that says the user was asked, for a reason this run cannot read (a code of a later run's, or a
    // field that cannot be read), is asked again without naming any item: nothing is said of a list not seen.
    void askedForAReasonNotKnownNamesNothing_data()
    {
        QTest::addColumn<QString>("doubtField");
        QTest::newRow("a code of a later run's") << QStringLiteral("7;12;2026-12-13%2010%3A00%3A00");
        QTest::newRow("a field that cannot be read") << QStringLiteral("x;12;2026-12-13%2010%3A00%3A00");
    }

    void askedForAReasonNotKnownNamesNothing()
    {
        QFETCH(QString, doubtField);
        const TaskItem task = sms("Hi");
        const int taskId = taskIdOf(task);
        {
            StartedLookup noting(*m_fixture->cache);
            QVERIFY(noting.beforeCall(task) == OutcomeLookup::Start::Go);
        }
        QStringList note = m_fixture->cache->getTaskParam(taskId, "GOING_OUT").split(' ');
        note[3] = doubtField;
        QVERIFY(m_fixture->cache->setTaskParam(taskId, "GOING_OUT", note.join(' ')));
        StartedLookup restarted(*m_fixture->cache);
        QVERIFY(restarted.holdIfNoted(task));
        QCOMPARE(restarted.askRestored().asks.size(), 1);
        const std::optional<ResendDoubt> doubt = restarted.questions().doubtOf(task.sequence);
        QVERIFY(doubt && doubt->cause == ResendDoubt::Cause::Unknown);
        QVERIFY(doubt->date.isEmpty());
        QCOMPARE(doubt->attemptMs / 1000, note.at(0).toLongLong());
        m_queue->finish(task);
    }

    // A send asked about names a like item; another lost send, on a clock learnt since, then takes that item
    // beyond doubt. The question names an item still open for its send: another like item where one is
    // listed, asked again in the words of now; else the send goes again, its question void.
    void questionNamesOnlyAnItemStillOpen_data()
    {
        QTest::addColumn<bool>("anotherListed");
        QTest::newRow("another like item listed") << true;
        QTest::newRow("none other") << false;
    }

    void questionNamesOnlyAnItemStillOpen()
    {
        QFETCH(bool, anotherListed);
        serviceRepliesNow();
        StartedLookup lookup(*m_fixture->cache);
        const TaskItem asked = sms("Hi");
        QVERIFY(lookup.beforeCall(asked) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(asked));
        qtObjectsInfo listed;
        listed.smsessent.append(listedSms("Hi", {"+3366"}, 0));
        if (anotherListed) {
            // Farther from the attempt: named only once the nearer is taken.
            listed.smsessent.append(listedSms("Hi", {"+3366"}, 20));
            listed.smsessent.last().id = listedId + 1;
        }
        QList<ChangeEntry> entries;
        QList<ObjectRef> refs;
        for (const qtSMSSentInfo &item : std::as_const(listed.smsessent)) {
            entries.append(ChangeEntry(item.id, ObjectType::SmsSent, 1));
            refs.append(ObjectRef(item.id, ObjectType::SmsSent));
        }
        lookup.listed(entries, false);
        QVERIFY(lookup.match(listed).made.isEmpty());
        lookup.fetchStored(refs);
        const OutcomeLookup::Decisions decided = lookup.decide();
        QCOMPARE(sequencesOf(decided.ask), QList<int>{asked.sequence});
        QCOMPARE(lookup.questions().doubtOf(asked.sequence)->copyId, listedId);
        QVERIFY(decided.renamed.isEmpty());

        // Learnt since, and a later like send whose answer was lost too: the item is its own beyond doubt.
        QVERIFY(learnUtcStamps(*m_fixture->cache));
        lookup.restoreClock();
        const TaskItem taking = sms("Hi");
        QVERIFY(lookup.beforeCall(taking) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(taking));
        lookup.listed({ChangeEntry(listedId, ObjectType::SmsSent, 1)}, false);
        // The fetch that decides hands back what it decided of the question up, then and there.
        const OutcomeLookup::Matched matched = lookup.match(batchOf(listed.smsessent.first()));
        lookup.fetchStored({ObjectRef(listedId, ObjectType::SmsSent)});
        QCOMPARE(matched.made.size(), 1);
        QCOMPARE(matched.made.first().first.sequence, taking.sequence);
        if (anotherListed) {
            QCOMPARE(sequencesOf(matched.renamed), QList<int>{asked.sequence});
            QCOMPARE(lookup.questions().doubtOf(asked.sequence)->copyId, listedId + 1);
            QVERIFY(matched.released.isEmpty());
        } else {
            QVERIFY(matched.renamed.isEmpty());
            QVERIFY(!lookup.questions().askedTask(asked.sequence));
            QCOMPARE(sequencesOf(matched.released), QList<int>{asked.sequence});
        }
        // Nothing of it is left for the cycle's end to hand out again.
        const OutcomeLookup::CycleEnd end = lookup.endCycle();
        QVERIFY(end.renamed.isEmpty() && end.released.isEmpty() && end.decided.released.isEmpty());
        m_queue->finish(asked);
        m_queue->finish(taking);
    }

    // A send asked about at the first cycle's end after a restart, beside a restored question on a like send:
    // the restored pairing takes the item it first named, and the question goes up naming the other. That is
    // the question's first word: no later call hands it back as renamed, which would close its box and show it
    // again in the same words.
    void questionAskedAtTheFirstCycleEndIsNotRenamedLater()
    {
        serviceRepliesNow();
        const TaskItem restored = sms("Hi");
        {
            StartedLookup earlier(*m_fixture->cache);
            QVERIFY(earlier.beforeCall(restored) == OutcomeLookup::Start::Go);
            QVERIFY(earlier.hold(restored));
            listOne(earlier, listedId, ObjectType::SmsSent);
            const qtSMSSentInfo listed = listedSms("Hi", {"+3366"}, 0);
            QVERIFY(fetchAndStore(earlier, listed).isEmpty());
            QVERIFY(storedFetch(*m_fixture->cache, batchOf(listed)));
            QCOMPARE(sequencesOf(earlier.decide().ask), QList<int>{restored.sequence});
        }
        StartedLookup lookup(*m_fixture->cache);
        QVERIFY(lookup.holdIfNoted(restored));
        const TaskItem fresh = sms("Hi");
        QVERIFY(lookup.beforeCall(fresh) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(fresh));
        qtObjectsInfo listed;
        listed.smsessent = {listedSms("Hi", {"+3366"}, 0), listedSms("Hi", {"+3366"}, 20)};
        listed.smsessent.last().id = listedId + 1;
        lookup.listed({ChangeEntry(listedId, ObjectType::SmsSent, 1),
                       ChangeEntry(listedId + 1, ObjectType::SmsSent, 1)},
                      false);
        QVERIFY(lookup.match(listed).made.isEmpty());
        lookup.fetchStored(
            {ObjectRef(listedId, ObjectType::SmsSent), ObjectRef(listedId + 1, ObjectType::SmsSent)});

        const OutcomeLookup::CycleEnd end = lookup.endCycle();
        QCOMPARE(sequencesOf(end.decided.ask), QList<int>{fresh.sequence});
        QCOMPARE(sequencesOf(end.restoredAsks), QList<int>{restored.sequence});
        QVERIFY(end.renamed.isEmpty());
        QCOMPARE(lookup.questions().doubtOf(restored.sequence)->copyId, listedId);
        QCOMPARE(lookup.questions().doubtOf(fresh.sequence)->copyId, listedId + 1);
        // The calls after it, which change nothing of either question.
        QVERIFY(lookup.match({}).renamed.isEmpty());
        QVERIFY(lookup.endCycle().renamed.isEmpty());
        m_queue->finish(restored);
        m_queue->finish(fresh);
    }

    // A note holding what this program never writes (hand-edited, or damaged) settles nothing: the send is
    // asked about naming no item, never taken for a like item's maker, and a question's counts are those of
    // now, not the note's.
    void noteNotWrittenByThisProgramSettlesNothing_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("namesTheItem");
        const qint64 elevenDaysMs = 11LL * 86400 * 1000;
        // The fields: the attempt's second, the change log's stamp, when its answer was due, the question, the
        // attempt's clock readings (three), the call's bound and the item clock's offset (low, high, learnt).
        QTest::newRow("a call bound of eleven days") << 7 << QString::number(elevenDaysMs) << false;
        QTest::newRow("an answer due in eleven days") << 2 << QString("+%1").arg(elevenDaysMs / 1000) << false;
        QTest::newRow("an item clock pinned to a day") << 8 << QString("-%1").arg(86400 * 1000) << false;
        QTest::newRow("an empty date") << 3 << QString("2;12;;%1;1;1;%1").arg(listedId) << false;
        QTest::newRow("an unrelated item's id")
            << 3 << QString("2;12;DATE;%1;1;1;%1").arg(listedId + 1) << false;
        QTest::newRow("counts of 2147483647")
            << 3 << QString("2;12;DATE;%1;2147483647;2147483647;%1").arg(listedId) << true;
    }

    void noteNotWrittenByThisProgramSettlesNothing()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(bool, namesTheItem);
        serviceRepliesNow();
        teachClock();
        const TaskItem task = sms("Hi");
        {
            StartedLookup noting(*m_fixture->cache);
            QVERIFY(noting.beforeCall(task) == OutcomeLookup::Start::Go);
        }
        // Like it and dated within its call, beside an SMS of another text.
        qtObjectsInfo stored;
        stored.smsessent = {listedSms("Hi", {"+3366"}, 0), listedSms("Other", {"+3366"}, 0)};
        stored.smsessent[1].id = listedId + 1;
        QVERIFY(storedFetch(*m_fixture->cache, stored));
        const int taskId = taskIdOf(task);
        QStringList note = m_fixture->cache->getTaskParam(taskId, "GOING_OUT").split(' ');
        QCOMPARE(note.size(), 11);
        const QString date = QString::fromLatin1(QUrl::toPercentEncoding(stored.smsessent[0].date));
        if (value.startsWith('+'))
            value = QString::number(note.at(0).toLongLong() + value.mid(1).toLongLong());
        else if (field == 8)
            value = QString::number(note.at(9).toLongLong() + value.toLongLong());
        note[field] = QString(value).replace("DATE", date);
        QVERIFY(m_fixture->cache->setTaskParam(taskId, "GOING_OUT", note.join(' ')));

        StartedLookup restarted(*m_fixture->cache);
        QVERIFY(restarted.holdIfNoted(task));
        restarted.listed({ChangeEntry(listedId, ObjectType::SmsSent, 1)}, false);
        QVERIFY(restarted.match(batchOf(stored.smsessent[0])).made.isEmpty());
        const LikeSendQuestions::Restored asked = restarted.askRestored();
        QCOMPARE(sequencesOf(asked.asks), QList<int>{task.sequence});
        QVERIFY(asked.released.isEmpty());
        const std::optional<ResendDoubt> doubt = restarted.questions().doubtOf(task.sequence);
        QVERIFY(doubt);
        if (namesTheItem) {
            QVERIFY(doubt->cause == ResendDoubt::Cause::Alike);
            QCOMPARE(doubt->copyId, listedId);
            QCOMPARE(doubt->likeSends, 1);
            QCOMPARE(doubt->likeListed, 1);
        } else {
            QVERIFY(doubt->cause == ResendDoubt::Cause::Unknown);
            QCOMPARE(doubt->copyId, 0);
        }
        m_queue->finish(task);
    }

    // A new group carries no date: only a change query from no later than the timestamp noted with its
    // attempt can list it, never a full review (a rebuilt cache lists every older group as new). A list
    // that cannot cover the attempt decides nothing: the change log is asked from the note's timestamp.
    void datelessCreationMatchesOnlyWhatChangedSinceItsAttempt_data()
    {
        QTest::addColumn<int>("queryStart");
        QTest::addColumn<bool>("fullReview");
        QTest::addColumn<bool>("matches");
        QTest::newRow("change query from the attempt's timestamp") << 50 << false << true;
        QTest::newRow("full review") << 50 << true << false;
        QTest::newRow("full review, attempt before any timestamp") << 0 << true << true;
        QTest::newRow("change query from an earlier timestamp") << 10 << false << true;
        QTest::newRow("change query from a later timestamp") << 60 << false << false;
    }

    void datelessCreationMatchesOnlyWhatChangedSinceItsAttempt()
    {
        QFETCH(int, queryStart);
        QFETCH(bool, fullReview);
        QFETCH(bool, matches);
        const TaskItem group = newGroup("Friends");
        {
            StartedLookup noting(*m_fixture->cache);
            stamped(noting, fullReview && queryStart == 0 ? 0 : 50);
            QVERIFY(noting.beforeCall(group) == OutcomeLookup::Start::Go);
        }
        StartedLookup restarted(*m_fixture->cache);
        restarted.setChangeLogStamp(queryStart);
        QVERIFY(restarted.holdIfNoted(group));
        listOne(restarted, listedId, ObjectType::ContactGroup, fullReview);
        qtContactGroupInfo older(listedId, 0);
        older.name = "Friends";
        QCOMPARE(fetchAndStore(restarted, older).size(), matches ? 1 : 0);
        const OutcomeLookup::Decisions decided = restarted.decide();
        QVERIFY(decided.again.isEmpty() && decided.ask.isEmpty());
        if (!matches) {
            QCOMPARE(restarted.lookBackFrom().value_or(-1), 50);
            restarted.setChangeLogStamp(50);
            listOne(restarted, listedId, ObjectType::ContactGroup);
            QCOMPARE(fetchAndStore(restarted, older).size(), 1);
        }
        QVERIFY(!restarted.lookBackFrom());
        m_queue->finish(group);
    }

    // The change log does not go back to the attempt (the service asks for a full review again): nothing
    // tells whether the group was made, so the user is asked.
    void lookBackNotGivenAsksTheUser()
    {
        const TaskItem group = newGroup("Friends");
        StartedLookup lookup(*m_fixture->cache);
        stamped(lookup, 50);
        QVERIFY(lookup.beforeCall(group) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(group));
        listOne(lookup, listedId, ObjectType::ContactGroup, true);
        QVERIFY(lookup.decide().ask.isEmpty());
        QCOMPARE(lookup.lookBackFrom().value_or(-1), 50);
        lookup.listed({ChangeEntry(0, ChangeEntry::AskFullReview, 1)}, false);
        listOne(lookup, listedId, ObjectType::ContactGroup, true);
        const OutcomeLookup::Decisions decided = lookup.decide();
        QVERIFY(decided.again.isEmpty());
        QCOMPARE(sequencesOf(decided.ask), QList<int>{group.sequence});
        QVERIFY(lookup.questions().doubtOf(group.sequence)->cause == ResendDoubt::Cause::Unreadable);
        m_queue->finish(group);
    }

    // An object the cache holds already (an earlier run stored it before its task could take it) is still a
    // candidate; one a creation of this account made is not, stored or not.
    void storedObjectIsACandidateUnlessClaimed_data()
    {
        QTest::addColumn<bool>("claimed");
        QTest::newRow("stored by an earlier fetch") << false;
        QTest::newRow("made by another creation") << true;
    }

    void storedObjectIsACandidateUnlessClaimed()
    {
        QFETCH(bool, claimed);
        const TaskItem group = newGroup("Friends");
        qtContactGroupInfo stored(listedId, 0);
        stored.name = "Friends";
        {
            StartedLookup earlier(*m_fixture->cache);
            stamped(earlier, 50);
            TaskSettle settle;
            if (claimed)
                earlier.claim(ObjectType::ContactGroup, listedId, settle);
            QVERIFY(m_queue->settle(settle));
            QVERIFY(earlier.beforeCall(group) == OutcomeLookup::Start::Go);
            QVERIFY(m_fixture->cache->storeContactGroup(&stored));
        }
        StartedLookup restarted(*m_fixture->cache);
        restarted.setChangeLogStamp(40);
        QVERIFY(restarted.holdIfNoted(group));
        listOne(restarted, listedId, ObjectType::ContactGroup);
        QCOMPARE(fetchAndStore(restarted, stored).size(), claimed ? 0 : 1);
        QCOMPARE(restarted.decide().again.size(), claimed ? 1 : 0);
        m_queue->finish(group);
    }

    // The window is read on the service's clock: learnt from its replies' Date, whatever the computer's
    // clock says, and in the zone its confirmed sends show it stamps in.
    void windowIsReadOnTheServicesClock_data()
    {
        QTest::addColumn<int>("computerSkew");
        QTest::addColumn<int>("zone");
        QTest::newRow("computer 5 minutes ahead") << 300 << 0;
        QTest::newRow("computer 5 minutes behind") << -300 << 0;
        QTest::newRow("service stamps 2 hours behind UTC") << 0 << -7200;
    }

    void windowIsReadOnTheServicesClock()
    {
        QFETCH(int, computerSkew);
        QFETCH(int, zone);
        ServiceClock::setComputerSkew(computerSkew);
        serviceRepliesNow();
        StartedLookup lookup(*m_fixture->cache);
        confirmSend(lookup, zone);

        const TaskItem task = sms("Hi");
        QVERIFY(lookup.beforeCall(task) == OutcomeLookup::Start::Go);
        QVERIFY(lookup.hold(task));
        listOne(lookup, listedId, ObjectType::SmsSent);
        qtSMSSentInfo later = listedSms("Hi", {"+3366"}, 300, zone);
        later.id = listedId + 1;
        listOne(lookup, later.id, later.type);
        QVERIFY(fetchAndStore(lookup, later).isEmpty());
        QCOMPARE(fetchAndStore(lookup, listedSms("Hi", {"+3366"}, 1, zone)).size(), 1);
        m_queue->finish(task);
    }
};

QTEST_GUILESS_MAIN(OutcomeLookupTest)
#include "tst_outcomelookup.moc"
