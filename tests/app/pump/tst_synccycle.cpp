#include "CacheFixture.h"
#include "FetchRefusals.h"
#include "ObjectType.h"
#include "OutcomeLookup.h"
#include "ParkedTasks.h"
#include "QelvoxTestCase.h"
#include "SyncCycle.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskType.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// The cycle and what it holds, on a cache of their own; no worker: the tests hand it the outcomes.
struct CycleRoom
{
    CacheFixture cache;
    TaskQueue tasks{cache.cache.get()};
    OutcomeLookup lookup{*cache.cache};
    ParkedTasks parked{tasks};
    FetchRefusals refusals{tasks, *cache.cache};
    SyncCycle cycle{tasks, *cache.cache, lookup, parked, refusals};
};

} // namespace

// The synchronisation's cycle alone: how it starts from what the cache kept, what a change list queues, and
// how the cycle ends.
class SyncCycleTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CycleRoom> m_room;

    // The queued tasks, in the order they would run.
    QList<TaskItem> queued() const
    {
        return m_room->tasks.queued([](const TaskItem &) { return true; });
    }
    QList<int> queuedTypes() const
    {
        QList<int> types;
        for (const TaskItem &task : queued())
            types += task.type;
        return types;
    }
    SyncCycle::Applied applyListed(int timestamp, const QList<ChangeEntry> &entries)
    {
        TaskOutcome outcome(TaskItem(TaskType::GET_MODIFIED_OBJECTS, 0));
        outcome.changes.timestamp = timestamp;
        outcome.changes.entries = entries;
        return m_room->cycle.apply(outcome);
    }

protected:
    void setUp() override
    {
        m_room = std::make_unique<CycleRoom>();
        QVERIFY(m_room->cache.opened);
        SettingsStore::instance().setLoggedIn(true);
    }
    void tearDown() override
    {
        m_room.reset();
        SettingsStore::instance().setLoggedIn(false);
    }

private slots:
    // An account never synchronised here is reviewed whole; one that was goes on from its timestamp, its
    // mailbox ids shown from the cache.
    void aSessionOpensFromWhatTheCacheKept_data()
    {
        QTest::addColumn<int>("timestamp");
        QTest::addColumn<QList<int>>("queued");
        QTest::newRow("never synchronised")
            << 0
            << QList<int>{TaskType::GET_SHIFT_TIME, TaskType::GET_INBOX_OUTBOX_ID, TaskType::REGISTER_APP,
                          TaskType::REVIEW_OBJECTS};
        QTest::newRow("synchronised before")
            << 1700
            << QList<int>{TaskType::GET_SHIFT_TIME, TaskType::REGISTER_APP, TaskType::GET_MODIFIED_OBJECTS};
    }
    void aSessionOpensFromWhatTheCacheKept()
    {
        QFETCH(int, timestamp);
        QFETCH(QList<int>, queued);
        if (timestamp > 0) {
            QVERIFY(m_room->cache.cache->setTimestamp(timestamp));
            QVERIFY(m_room->cache.cache->setInboxOutboxIds(11, 12));
        }
        QSignalSpy starting(&m_room->cycle, &SyncCycle::startingFromCache);
        QSignalSpy mailboxes(&m_room->cycle, &SyncCycle::mailboxIdsLearnt);

        m_room->cycle.openSession();

        QCOMPARE(starting, (QList<QVariantList>{{timestamp > 0}}));
        QCOMPARE(mailboxes.size(), timestamp > 0 ? 1 : 0);
        QCOMPARE(m_room->cycle.timestamp(), timestamp);
        QList<int> types = queuedTypes();
        std::sort(types.begin(), types.end());
        std::sort(queued.begin(), queued.end());
        QCOMPARE(types, queued);
    }

    // A change list queues its fetches and the queries it asks for, then the timestamp that ends the cycle;
    // once that is stored the cycle is over, and the next one is timed at the user's interval.
    void aChangeListEndsWithItsTimestamp()
    {
        QSignalSpy ended(&m_room->cycle, &SyncCycle::cycleEnded);
        QCOMPARE(applyListed(1800, {ChangeEntry(5, ObjectType::FaxReceived, 1),
                                    ChangeEntry(0, ChangeEntry::AskTimeShift, 0),
                                    ChangeEntry(6, ObjectType::ContactGroup, 1)}),
                 SyncCycle::Applied::Stored);
        QCOMPARE(m_room->cycle.timestamp(), 1800);
        const QList<int> types = queuedTypes();
        const TaskItem stamp = queued().value(2, TaskItem(0, QVariant()));
        QCOMPARE(types,
                 (QList<int>{TaskType::GET_OBJECTS, TaskType::GET_SHIFT_TIME, TaskType::SET_TIMESTAMP}));
        QCOMPARE(stamp.argument.toInt(), 1800);
        QVERIFY(ended.isEmpty());

        TaskOutcome stored(stamp);
        QCOMPARE(m_room->cycle.apply(stored), SyncCycle::Applied::CycleOver);
        QCOMPARE(m_room->cache.cache->timestamp(), 1800);
        m_room->cycle.end();

        QCOMPARE(ended.size(), 1);
        QCOMPARE(m_room->cycle.intervalMs(), SyncCycle::userIntervalMs());
    }

    // Nothing listed: the cycle is over at once, its timestamp where it was; a cycle asked for while its
    // query waits is that one.
    void anEmptyListIsTheCyclesEnd()
    {
        QCOMPARE(applyListed(1900, {}), SyncCycle::Applied::CycleOver);
        QCOMPARE(m_room->cycle.timestamp(), 0);
        QVERIFY(m_room->tasks.isIdle());

        m_room->cycle.syncNow();
        m_room->cycle.syncNow();
        QCOMPARE(queuedTypes(), QList<int>{TaskType::GET_MODIFIED_OBJECTS});
        QCOMPARE(m_room->cycle.intervalMs(), 0);
    }
};

QTEST_MAIN(SyncCycleTest)
#include "tst_synccycle.moc"
