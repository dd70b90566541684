#include "AttemptLog.h"
#include "CacheFixture.h"
#include "CreationDependency.h"
#include "FolderFault.h"
#include "LearntClock.h"
#include "LookupWindow.h"
#include "LostSendKit.h"
#include "QelvoxTestCase.h"
#include "ServiceClock.h"
#include "TakenTasks.h"

#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(AttemptLog::Start)

namespace {

const int cacheStamp = 50;

// How far outside the attempt's window an item the service dated so many seconds after now lies (0 within).
qint64 outsideBy(const LookupWindow &window, const AttemptWindow &attempt, int secondsFromNow)
{
    return window.nearness(attempt, serviceDate(secondsFromNow)).first;
}

} // namespace

// The notes of the creating calls, written in the task's rows before each goes out and read back by a later
// start; what this session knows of an attempt where no note can be written or removed.
class AttemptLogTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CacheFixture> m_fixture;
    std::unique_ptr<LookupWindow> m_window;
    std::unique_ptr<TakenTasks> m_tasks;

    CacheDatabase &cache() { return *m_fixture->cache; }
    // A log as a later start makes it, on the same cache.
    AttemptLog restarted() { return AttemptLog(cache(), *m_window); }

protected:
    void setUp() override
    {
        m_fixture = std::make_unique<CacheFixture>();
        QVERIFY(m_fixture->opened);
        QVERIFY(cache().setTimestamp(cacheStamp));
        QVERIFY(learnUtcStamps(cache()));
        m_window = std::make_unique<LookupWindow>(cache());
        m_window->restore();
        m_tasks = std::make_unique<TakenTasks>(cache());
    }
    void tearDown() override
    {
        ServiceClock::setComputerSkew(0);
        m_tasks.reset();
        m_window.reset();
        m_fixture.reset();
    }

private slots:
    void noteMakesTheNextCallLookUpFirst_data()
    {
        QTest::addColumn<bool>("persisted");
        QTest::addColumn<AttemptLog::Start>("afterRestart");
        QTest::newRow("stored task: noted in its rows") << true << AttemptLog::Start::LookUpFirst;
        // A lone note would outlive a task the cache could not take: this run alone knows of its attempt.
        QTest::newRow("task without rows: known to this run") << false << AttemptLog::Start::Go;
    }

    void noteMakesTheNextCallLookUpFirst()
    {
        QFETCH(bool, persisted);
        QFETCH(AttemptLog::Start, afterRestart);
        AttemptLog log(cache(), *m_window);
        const TaskItem task = m_tasks->sms("Hi", persisted);
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
        QCOMPARE(log.noted(task).has_value(), persisted);
        QVERIFY(!log.isEmpty());
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::LookUpFirst);
        QVERIFY(restarted().beforeCall(task, cacheStamp, false) == afterRestart);
    }

    // While an earlier settle, with the claim of what its creation made, waits to be written, a later start
    // could take that result for this call's: nothing is noted, and the call waits.
    void pendingSettleHoldsTheCall_data()
    {
        QTest::addColumn<bool>("persisted");
        QTest::addColumn<AttemptLog::Start>("start");
        QTest::newRow("stored task") << true << AttemptLog::Start::Unnoted;
        QTest::newRow("task without rows") << false << AttemptLog::Start::Go;
    }

    void pendingSettleHoldsTheCall()
    {
        QFETCH(bool, persisted);
        QFETCH(AttemptLog::Start, start);
        AttemptLog log(cache(), *m_window);
        const TaskItem task = m_tasks->sms("Hi", persisted);
        QVERIFY(log.beforeCall(task, cacheStamp, true) == start);
        QVERIFY(!log.noted(task));
        if (start == AttemptLog::Start::Unnoted) {
            QVERIFY(log.isEmpty());
            QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
            QVERIFY(log.noted(task));
        }
    }

    void noteTheCacheCannotTakeHoldsTheCall()
    {
        AttemptLog log(cache(), *m_window);
        const TaskItem task = m_tasks->sms("Hi");
        {
            FolderFault fault(CacheFixture::folder());
            if (!fault.makeReadOnly())
                QSKIP(qPrintable(fault.error()));
            // A fresh connection, as the program makes once the data stops taking writes.
            QVERIFY(cache().open());
            QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Unnoted);
            QVERIFY(log.isEmpty());
        }
        QVERIFY(cache().open());
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
        QVERIFY(restarted().beforeCall(task, cacheStamp, false) == AttemptLog::Start::LookUpFirst);
    }

    void outcomeKnownRemovesTheNote()
    {
        AttemptLog log(cache(), *m_window);
        const TaskItem task = m_tasks->sms("Hi");
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
        log.outcomeKnown(task);
        QVERIFY(!log.noted(task));
        QVERIFY(log.isEmpty());
        QVERIFY(restarted().beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
    }

    // The data went read-only after the note was written: the note stays for a later start, but this session
    // knows the call never reached the service. Its next call is an attempt of its own, noted afresh once the
    // cache takes it; until then no claim may be forgotten, as the note left may be older than any known.
    void outcomeKnownWhoseNoteCannotGo()
    {
        AttemptLog log(cache(), *m_window);
        const TaskItem task = m_tasks->sms("Hi");
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
        {
            FolderFault fault(CacheFixture::folder());
            if (!fault.makeReadOnly())
                QSKIP(qPrintable(fault.error()));
            QVERIFY(cache().open());
            log.outcomeKnown(task);
            QVERIFY(log.noted(task));
            QVERIFY(!log.oldestStamp(cacheStamp));
            QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Unnoted);
        }
        QVERIFY(cache().open());
        ServiceClock::setComputerSkew(600);
        const qint64 resentAt = ServiceClock::computerNow().toMSecsSinceEpoch();
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
        QVERIFY(log.noted(task)->attempt.attempt().wallMs >= resentAt);
        QCOMPARE(log.oldestStamp(cacheStamp).value_or(-1), cacheStamp);
    }

    // The attempt a lost answer's result is looked for after: the note wherever there is one, else what this
    // run knows, else now. Only the call that has just come back ended now; another's answer was due by its
    // bound, the end of a window the note's call may have taken.
    void lostAnswerIsLookedUpOverItsAttempt_data()
    {
        QTest::addColumn<bool>("persisted");
        QTest::addColumn<bool>("fromRestart");
        QTest::addColumn<bool>("otherCallSince");
        // -1: none.
        QTest::addColumn<int>("stamp");
        QTest::addColumn<bool>("endedNow");
        const int lookupStamp = cacheStamp - 10;
        QTest::newRow("its call came back without an answer")
            << true << false << false << lookupStamp << true;
        QTest::newRow("back in the queue after another call")
            << true << false << true << lookupStamp << false;
        QTest::newRow("noted by an earlier run") << true << true << false << lookupStamp << false;
        QTest::newRow("without rows, this run's attempt") << false << false << false << lookupStamp << true;
        QTest::newRow("without rows, nothing known") << false << true << false << -1 << false;
    }

    void lostAnswerIsLookedUpOverItsAttempt()
    {
        QFETCH(bool, persisted);
        QFETCH(bool, fromRestart);
        QFETCH(bool, otherCallSince);
        QFETCH(int, stamp);
        QFETCH(bool, endedNow);
        AttemptLog log(cache(), *m_window);
        AttemptLog later = restarted();
        const TaskItem task = m_tasks->sms("Hi", persisted);
        QVERIFY(log.beforeCall(task, cacheStamp - 10, false) == AttemptLog::Start::Go);
        if (otherCallSince)
            log.callStarts();
        AttemptLog &taking = fromRestart ? later : log;
        const AttemptNote note = taking.takeLost(task);

        QCOMPARE(note.changeLogStamp.value_or(-1), stamp);
        // A call of an SMS is bound to minutes: an item dated a hundred seconds on is outside only a call
        // that ended now.
        QCOMPARE(outsideBy(*m_window, note.attempt, 100) > 0, endedNow);
        QCOMPARE(outsideBy(*m_window, note.attempt, 0), 0);
        QVERIFY(taking.isEmpty());
    }

    // Nothing listed was the task's result, or the user said it goes again: the next call is an attempt of
    // its own though its old note still stands, noted once it can be, its window dated by that call.
    void goingAfreshNotesTheNextCall()
    {
        AttemptLog log(cache(), *m_window);
        const TaskItem task = m_tasks->sms("Hi");
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
        QVERIFY(log.takeLost(task).changeLogStamp);
        log.goesAfresh(task.sequence);
        QVERIFY(!log.isEmpty());
        QVERIFY(!log.oldestStamp(cacheStamp));
        QVERIFY(log.beforeCall(task, cacheStamp, true) == AttemptLog::Start::Unnoted);
        QVERIFY(!log.oldestStamp(cacheStamp));

        ServiceClock::setComputerSkew(600);
        const qint64 resentAt = ServiceClock::computerNow().toMSecsSinceEpoch();
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::Go);
        QVERIFY(log.noted(task)->attempt.attempt().wallMs >= resentAt);
        QCOMPARE(log.oldestStamp(cacheStamp).value_or(-1), cacheStamp);
        QVERIFY(log.beforeCall(task, cacheStamp, false) == AttemptLog::Start::LookUpFirst);
    }

    // Claims older than the oldest open attempt are forgotten: that attempt's note, as a later start reads
    // it, bounds what a query can list. A cycle moves the timestamp it lists from before the cache stores it,
    // and a note never passes the stored one.
    void oldestStampIsWhatTheNotesSay()
    {
        AttemptLog log(cache(), *m_window);
        const TaskItem older = m_tasks->sms("Hi");
        const TaskItem ahead = m_tasks->sms("Hello");
        QVERIFY(log.beforeCall(older, cacheStamp - 20, false) == AttemptLog::Start::Go);
        QVERIFY(log.beforeCall(ahead, cacheStamp + 10, false) == AttemptLog::Start::Go);
        QCOMPARE(log.noted(ahead)->changeLogStamp.value_or(-1), cacheStamp);

        QCOMPARE(log.oldestStamp(cacheStamp + 20).value_or(-1), cacheStamp - 20);
        QCOMPARE(log.oldestStamp(cacheStamp - 30).value_or(-1), cacheStamp - 30);
        log.resultApplied(older);
        QCOMPARE(log.oldestStamp(cacheStamp + 20).value_or(-1), cacheStamp);
        log.outcomeKnown(ahead);
        QCOMPARE(log.oldestStamp(cacheStamp + 20).value_or(-1), cacheStamp + 20);
        QVERIFY(log.isEmpty());
    }

    // The session ended: what it knew goes, and a later one reads the notes.
    void clearedLogKeepsTheNotes()
    {
        AttemptLog log(cache(), *m_window);
        const TaskItem noted = m_tasks->sms("Hi");
        const TaskItem unstored = m_tasks->sms("Hello", false);
        QVERIFY(log.beforeCall(noted, cacheStamp, false) == AttemptLog::Start::Go);
        QVERIFY(log.beforeCall(unstored, cacheStamp, false) == AttemptLog::Start::Go);
        log.goesAfresh(noted.sequence);
        log.clear();
        QVERIFY(log.isEmpty());
        QVERIFY(log.beforeCall(noted, cacheStamp, false) == AttemptLog::Start::LookUpFirst);
        QVERIFY(log.beforeCall(unstored, cacheStamp, false) == AttemptLog::Start::Go);
    }
};

QTEST_MAIN(AttemptLogTest)
#include "tst_attemptlog.moc"
