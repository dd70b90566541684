#include "CacheFixture.h"
#include "ChangeEntry.h"
#include "HeldCreations.h"
#include "LostSendKit.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "QelvoxTestCase.h"
#include "TakenTasks.h"

#include <QTest>
#include <memory>

namespace {

const int attemptStamp = 50;
// -1 in a row: none.
const int none = -1;

QPair<int, int> sms(int id)
{
    return {ObjectType::SmsSent, id};
}

ChangeEntry entryOf(const QPair<int, int> &object)
{
    return ChangeEntry(object.second, object.first, 1);
}

} // namespace

// The creations held until a list covers their attempts and every object it lists of their kind is fetched
// and stored: which lists cover which attempt, what each awaits, and what a fetch that was or was not stored
// leaves held.
class HeldCreationsTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<TakenTasks> m_tasks;
    HeldCreations m_held;

    // Held as a lost answer is: attempted while the change log's timestamp was stamp (none: a note of an
    // older run).
    HeldCreation held(const TaskItem &task, int stamp = attemptStamp)
    {
        HeldCreation creation(task);
        if (stamp != none)
            creation.changeLogStamp = stamp;
        m_held.hold(creation);
        return creation;
    }
    HeldCreation behind(const TaskItem &task)
    {
        HeldCreation creation(task);
        creation.behind = true;
        m_held.hold(creation);
        return creation;
    }
    // The one creation taken as ready, with whether it could not be told; none when none is ready.
    std::optional<bool> takenUnreadable()
    {
        const QList<HeldCreation> ready = m_held.takeReady();
        if (ready.size() != 1)
            return std::nullopt;
        return ready.first().unreadable;
    }

protected:
    void setUp() override
    {
        m_fixture = std::make_unique<CacheFixture>();
        QVERIFY(m_fixture->opened);
        m_tasks = std::make_unique<TakenTasks>(*m_fixture->cache);
    }
    void tearDown() override
    {
        m_held.clear();
        m_tasks.reset();
        m_fixture.reset();
    }

private slots:
    // A list covers an attempt where it holds every change since: a change query from the attempt's timestamp
    // or an older one; a full review only for a sent item, whose date places it, or for an attempt before any
    // timestamp. What a list covers is awaited, of the creation's kind alone; what it cannot cover is asked
    // of the change log from the attempt's timestamp.
    void listCoversOnlyWhatChangedSinceTheAttempt_data()
    {
        QTest::addColumn<bool>("isGroup");
        QTest::addColumn<int>("stamp");
        QTest::addColumn<bool>("fullReview");
        QTest::addColumn<int>("queryStamp");
        QTest::addColumn<bool>("covers");
        QTest::newRow("send, change query from its timestamp") << false << 50 << false << 50 << true;
        QTest::newRow("send, change query from an older one") << false << 50 << false << 10 << true;
        QTest::newRow("send, change query from a later one") << false << 50 << false << 60 << false;
        QTest::newRow("send, full review") << false << 50 << true << 60 << true;
        QTest::newRow("send noted by an older run") << false << none << false << 60 << true;
        QTest::newRow("group, change query from its timestamp") << true << 50 << false << 50 << true;
        QTest::newRow("group, change query from a later one") << true << 50 << false << 60 << false;
        QTest::newRow("group, full review") << true << 50 << true << 60 << false;
        QTest::newRow("group attempted before any timestamp, full review") << true << 0 << true << 60 << true;
    }

    void listCoversOnlyWhatChangedSinceTheAttempt()
    {
        QFETCH(bool, isGroup);
        QFETCH(int, stamp);
        QFETCH(bool, fullReview);
        QFETCH(int, queryStamp);
        QFETCH(bool, covers);
        held(isGroup ? m_tasks->newGroup("Friends") : m_tasks->sms("Hi"), stamp);
        const QPair<int, int> ownKind{isGroup ? ObjectType::ContactGroup : ObjectType::SmsSent, listedId};
        const QPair<int, int> otherKind{isGroup ? ObjectType::SmsSent : ObjectType::ContactGroup,
                                        listedId + 1};
        m_held.listed({entryOf(ownKind), entryOf(otherKind), ChangeEntry(7, ObjectType::Contact, 1)},
                      fullReview, queryStamp);

        QCOMPARE(m_held.isAwaited(ownKind), covers);
        QVERIFY(!m_held.isAwaited(otherKind));
        QCOMPARE(m_held.lookBackFrom().value_or(none), covers || stamp == none ? none : stamp);
        QVERIFY(m_held.takeReady().isEmpty());
        m_held.fetchStored({ObjectRef(ownKind.second, ownKind.first)});
        QCOMPARE(m_held.takeReady().size(), covers ? 1 : 0);
    }

    // A service that cannot tell what changed since the timestamp asks for a full review: no list of changes.
    void reviewAskedForListsNothing()
    {
        held(m_tasks->sms("Hi"));
        m_held.listed({ChangeEntry(0, ChangeEntry::AskFullReview, 1), entryOf(sms(listedId))}, false,
                      attemptStamp);
        QVERIFY(!m_held.isAwaited(sms(listedId)));
        QVERIFY(m_held.takeReady().isEmpty());
        QCOMPARE(m_held.lookBackFrom().value_or(none), attemptStamp);
    }

    // Asked of the change log from the oldest attempt's timestamp; the list that answers covers them, or the
    // change log cannot go back so far and nothing can tell whether they were made.
    void lookBackDecidesOrLeavesThemUnreadable_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("the change log lists from there") << true;
        QTest::newRow("it asks for a full review again") << false;
    }

    void lookBackDecidesOrLeavesThemUnreadable()
    {
        QFETCH(bool, answered);
        held(m_tasks->newGroup("Friends"), attemptStamp);
        held(m_tasks->newGroup("Family"), attemptStamp - 20);
        m_held.listed({}, true, 0);
        QVERIFY(m_held.takeReady().isEmpty());
        QCOMPARE(m_held.lookBackFrom().value_or(none), attemptStamp - 20);
        // Not answered yet (the query failed): asked again.
        QCOMPARE(m_held.lookBackFrom().value_or(none), attemptStamp - 20);

        if (answered)
            m_held.listed({}, false, attemptStamp - 20);
        else
            m_held.listed({ChangeEntry(0, ChangeEntry::AskFullReview, 1)}, false, attemptStamp - 20);
        const QList<HeldCreation> ready = m_held.takeReady();
        QCOMPARE(ready.size(), 2);
        for (const HeldCreation &creation : ready)
            QCOMPARE(creation.unreadable, !answered);
        QVERIFY(m_held.isEmpty());
    }

    // Decided once every object listed of its kind is stored; one the service will not give leaves it
    // unreadable.
    void decidedOnceEveryListedObjectIsIn_data()
    {
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("all stored") << false;
        QTest::newRow("one given up by the service") << true;
    }

    void decidedOnceEveryListedObjectIsIn()
    {
        QFETCH(bool, givenUp);
        held(m_tasks->sms("Hi"));
        m_held.listed({entryOf(sms(listedId)), entryOf(sms(listedId + 1))}, false, attemptStamp);
        m_held.listed({}, false, attemptStamp);
        m_held.fetchStored({ObjectRef(listedId, ObjectType::SmsSent)});
        QVERIFY(!m_held.isAwaited(sms(listedId)));
        QVERIFY(m_held.takeReady().isEmpty());
        if (givenUp)
            m_held.fetchGivenUp(ObjectRef(listedId + 1, ObjectType::SmsSent));
        else
            m_held.fetchStored({ObjectRef(listedId + 1, ObjectType::SmsSent)});
        QCOMPARE(takenUnreadable(), std::optional<bool>(givenUp));
        QVERIFY(m_held.isEmpty());
    }

    // An object whose claim could not be read tells nothing though its batch is stored: it stays awaited and
    // is fetched once more.
    void unreadClaimIsFetchedAgain()
    {
        held(m_tasks->sms("Hi"));
        m_held.listed({entryOf(sms(listedId))}, false, attemptStamp);
        m_held.unread(sms(listedId));
        m_held.fetchStored({ObjectRef(listedId, ObjectType::SmsSent)});
        QVERIFY(m_held.isAwaited(sms(listedId)));
        QVERIFY(m_held.takeReady().isEmpty());

        const QList<ObjectRef> again = m_held.takeUnread();
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.first().object, listedId);
        QCOMPARE(again.first().type, int(ObjectType::SmsSent));
        QVERIFY(m_held.takeUnread().isEmpty());
        m_held.fetchStored(again);
        QCOMPARE(takenUnreadable(), std::optional<bool>(false));
    }

    // A match stands once its fetch is stored; until then it is held by nobody, and a fetch not stored holds
    // it again where it was: what waits behind a creation waits only for those held before it.
    void matchStandsOnceItsFetchIsStored_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("fetch stored") << true;
        QTest::newRow("fetch not stored") << false;
    }

    void matchStandsOnceItsFetchIsStored()
    {
        QFETCH(bool, stored);
        const HeldCreation first = held(m_tasks->newGroup("Friends"));
        const HeldCreation second = held(m_tasks->newGroup("Family"));
        const HeldCreation waiting = behind(m_tasks->sms("Hi"));
        const HeldCreation send = held(m_tasks->sms("Hello"));
        const QPair<int, int> made{ObjectType::ContactGroup, listedId};
        m_held.listed({entryOf(made), ChangeEntry(listedId + 1, ObjectType::ContactGroup, 1)}, false,
                      attemptStamp);
        // Matched in any order.
        m_held.matched(m_held.all().at(1), {ObjectType::ContactGroup, listedId + 1});
        m_held.matched(m_held.all().at(0), made);
        QCOMPARE(sequencesOf(m_held.all()), (QList<int>{waiting.task.sequence, send.task.sequence}));
        QCOMPARE(m_held.matchedNotStored().size(), 2);

        const QList<ObjectRef> fetched{ObjectRef(listedId, ObjectType::ContactGroup),
                                       ObjectRef(listedId + 1, ObjectType::ContactGroup)};
        if (stored) {
            m_held.fetchStored(fetched);
            QCOMPARE(sequencesOf(m_held.all()), (QList<int>{waiting.task.sequence, send.task.sequence}));
        } else {
            m_held.fetchNotStored();
            QCOMPARE(sequencesOf(m_held.all()), (QList<int>{first.task.sequence, second.task.sequence,
                                                            waiting.task.sequence, send.task.sequence}));
            QVERIFY(m_held.isAwaited(made));
        }
        QVERIFY(m_held.matchedNotStored().isEmpty());
    }

    // What waits behind a creation is never listed, looked back for or decided: it is taken out as picked, in
    // the order it was held.
    void behindWaitsTillTaken()
    {
        const HeldCreation creation = held(m_tasks->newGroup("Friends"));
        const HeldCreation one = behind(m_tasks->newGroup("Family"));
        const HeldCreation other = behind(m_tasks->sms("Hi"));
        const HeldCreation last = behind(m_tasks->newGroup("Work"));
        m_held.listed({ChangeEntry(listedId, ObjectType::ContactGroup, 1)}, true, attemptStamp);
        QCOMPARE(m_held.lookBackFrom().value_or(none), attemptStamp);
        m_held.listed({}, false, attemptStamp);
        QCOMPARE(sequencesOf(m_held.takeReady()), QList<int>{creation.task.sequence});

        const auto isGroup = [&one](const TaskItem &task) { return task.type == one.task.type; };
        QCOMPARE(sequencesOf(m_held.takeBehind(isGroup)),
                 (QList<int>{one.task.sequence, last.task.sequence}));
        QCOMPARE(sequencesOf(m_held.all()), QList<int>{other.task.sequence});
    }

    // An object a creation took for its own is no other's like item.
    void likeTakenByAnotherIsForgotten()
    {
        const QPair<int, int> taken = sms(listedId);
        const QPair<int, int> kept = sms(listedId + 1);
        for (const QString &content : {QStringLiteral("Hi"), QStringLiteral("Hi!")}) {
            HeldCreation creation(m_tasks->sms(content));
            creation.likes.insert(taken, LikeItem{});
            creation.likes.insert(kept, LikeItem{});
            m_held.hold(creation);
        }
        m_held.forgetLike(taken);
        for (const HeldCreation &creation : m_held.all())
            QCOMPARE(creation.likes.keys(), (QList<QPair<int, int>>{kept}));
    }

    // Nothing is held once the matched and the unread are gone too.
    void emptyOnlyWithNothingKept()
    {
        held(m_tasks->sms("Hi"));
        m_held.listed({entryOf(sms(listedId))}, false, attemptStamp);
        m_held.unread(sms(listedId + 1));
        m_held.matched(m_held.all().first(), sms(listedId));
        QVERIFY(m_held.all().isEmpty());
        QVERIFY(!m_held.isEmpty());
        m_held.fetchStored({ObjectRef(listedId, ObjectType::SmsSent)});
        QVERIFY(!m_held.isEmpty());
        QCOMPARE(m_held.takeUnread().size(), 1);
        QVERIFY(m_held.isEmpty());
    }
};

QTEST_MAIN(HeldCreationsTest)
#include "tst_heldcreations.moc"
