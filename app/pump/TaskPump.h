#pragma once

#include "FetchRefusals.h"
#include "LostAnswerTasks.h"
#include "ParkedTasks.h"
#include "PauseDeadline.h"
#include "PumpTimes.h"
#include "ServiceResult.h"
#include "SyncCycle.h"
#include "TaskRetries.h"
#include "TaskItem.h"
#include "TaskRun.h"
#include "WaitingTasks.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <optional>

class CacheDatabase;
class OutcomeLookup;
class TaskExecuter;
class TaskQueue;
class TaskSettle;
class TaskSettler;
struct SettledChanges;
struct TaskOutcome;

// Runs the queued tasks one at a time on its worker: takes the next one, judges its result, settles a
// success through the settler, and hands what failed to TaskRetries, which retries, parks or drops it; the
// window hears by signals what to show. Its parts, each reached by the window for what it does with it: the
// synchronisation's cycle (SyncCycle) takes the cycle's own results, the refused tasks wait in ParkedTasks,
// and the tasks whose answer was lost in LostAnswerTasks, which shows the lookup each outcome. Owns the
// worker given to it, the pump's timer (PumpTimes), its parts and the count of refused fetches. GUI thread
// only.
class TaskPump : public QObject, public WaitingTasks
{
    Q_OBJECT

public:
    // The queue, the settler (with its lookup) and the cache outlive the pump. The worker, made by the
    // pump's maker, becomes the pump's child.
    TaskPump(TaskQueue &tasks, TaskSettler &settler, CacheDatabase &cache, TaskExecuter *worker,
             QObject *parent = nullptr);

    const OutcomeLookup &lookup() const { return m_lookup; }

    // The synchronisation's cycle: the window opens a session's with it, asks for one now, and hears of its
    // values and its end.
    SyncCycle &cycle() { return m_cycle; }
    // At log-in, once the restored tasks are queued: the first task and the first change query after their
    // start-up delays.
    void startSession();
    // Stops the timers, cuts the exchange of a task still running (its answer is lost) and waits for its end,
    // applies its result to the session still open, then lets go of the parked and the held tasks.
    void endSession();

    // Takes the next task and starts it, or polls again later when there is none. Does nothing while a
    // task runs.
    void startNext();
    // The way to the service may have changed (new connection settings): the parked tasks come back, the
    // back-off ends and the next task runs at once.
    void retryNow();
    // The tasks the service refused, waiting for a later round; the window gives up a parked send there.
    ParkedTasks &parked() { return m_parked; }
    // The user deletes a record made here that the service may not hold; see ParkedTasks::withdraw(). The
    // pump knows which tasks are on their way.
    ParkedTasks::Withdrawal withdrawCreation(int localId);
    // A record created offline has its service id: the queued, the parked and the held tasks name it by
    // that id from now on, and their rows once the settle is written. See TaskQueue::replaceLocalId.
    void replaceLocalId(int localId, int serviceId, TaskSettle &settle) override;
    // The tasks whose answer was lost: the window restores a session's with it, hears of its questions and
    // gives the user's answers.
    LostAnswerTasks &lostAnswers() { return m_lostAnswers; }
    // The tasks held outside the queue: refused ones waiting for the cycle's end, and creations waiting for
    // a lookup of their outcome.
    QList<TaskItem> tasksOutsideQueue() const;

    // The back-off has passed: the refused tasks that waited it out may run again.
    void endBackOff();

    // What the pump's next turn waits for.
    using NextTurn = PumpTimes::Turn;
    NextTurn nextTurn() const { return m_turn; }
    // From a task's start until its end has been handled.
    bool isRunningTask() const { return m_runningTask.has_value(); }
    // Refused tasks wait out the back-off in the queue, holding back only what depends on them.
    bool refusedWaitOutBackOff() const { return m_retries.isBackingOff(); }
    // Nothing runs, is due or waits out a back-off: the pump polls an idle queue, and the next cycle is
    // timed at the user's interval.
    bool isIdle() const;

signals:
    // The pump's turn has come and nothing is taken yet: settles that waited are written again and the held
    // changes looked at now, so that the task taken sees the queue and the data as they then are.
    void aboutToTakeTask();
    // Whether the service answered the last task that called it.
    void serviceReached(bool online);
    // A task did not reach the service, for the reason the result gives.
    void serviceUnreached(const ServiceResult &result);
    // The proxy refused its credentials: the tasks wait until its settings change.
    void proxyCredentialsRefused();
    // The session's end waits for the worker's cut exchange, without an event loop pass, between these two:
    // whoever shows the wait must do it without one too.
    void workerAwaitStarted();
    void workerAwaitEnded();

    // What a task's success changed in the cache, for the lists to show, in the order of their fields.
    void settled(const SettledChanges &settled);
    // A success, or the drop of a task whose answer was lost, could not be noted as done (its settle was not
    // written): it is written before the next task.
    void settleNotWritten();
    // A success whose result the cache could not take comes again after the back-off.
    void resultNotStored();
    // The service refused the fetch of this object for good, for the first time: it is asked for again in
    // each later cycle.
    void objectGivenUp(const ObjectRef &object);

private:
    // The cycle has ended: the tasks parked before it began come back, the lookup's decisions are carried
    // out, and the next cycle is timed.
    void endCycle();
    // Times the pump's next turn, after the turn's usual wait or the one given.
    void schedule(NextTurn turn);
    void schedule(NextTurn turn, int intervalMs);
    // No turn is timed.
    void stopTurn();
    // Whether the task taken may call now; otherwise it is held, parked, requeued or dropped as it needs and
    // the next one timed.
    bool clearedToCall(const TaskItem &task);
    // The worker's run has ended: its result is judged and applied, or the task retried. While a fetched
    // batch is applied, the next fetch runs on the worker: its result waits for its turn.
    void endTask(TaskRun &run);
    // A task with no work on the worker's thread ends here at once, in the pump's turn: nothing there
    // would wait for it, and its crossing there and back would cost each cycle a pass of both threads.
    void startWorker(const TaskItem &task);
    // Before a fetched batch is applied: when the next task is a fetch too, it starts at once, so that its
    // call overlaps the window's work on the batch before it.
    void readAhead();
    // A fetch read ahead that the pump would not have taken in its turn (the batch before it was not
    // stored, a task that goes first was queued meanwhile, the proxy's credentials were refused, the
    // session ended) goes back into the queue.
    void dropReadAhead(const TaskItem &task);
    // Whether the running task's end times the next one (not so for a fetch read ahead, which waits for the
    // pump's timer).
    bool taskTimesNext() const;
    // Handles the ended run, which waited for its turn when it was a fetch read ahead; judged at its end,
    // it would be applied before the batch before it.
    void endRun();
    // Whether the run's result (none for a task that made no call whose result counts) is to be applied.
    bool checkResult(const std::optional<ServiceResult> &result);
    // The creation of the record with this local id did not go through (it is queued or parked again): when
    // the user deleted the record while it was on its way, it is given up now.
    void withdrawIfDeleted(int localId);
    // The tasks whose call the service may have carried out: the running one, and those held for a lookup.
    QList<TaskItem> onItsWay() const;
    // A task held for a lookup is back in the queue: a record the user deleted meanwhile is given up with
    // it, and it runs soon.
    void takeBack(const TaskItem &task);
    void awaitWorker();
    void stopTimers();
    // A success, settled; false when the cache could not record it, which makes the task come back after
    // the back-off.
    bool applyResult(TaskOutcome &outcome);

    TaskQueue &m_tasks;
    TaskSettler &m_settler;
    OutcomeLookup &m_lookup;
    TaskExecuter *m_worker;
    QTimer m_pumpTimer;
    // What m_pumpTimer times, kept as the pump moves rather than read back from its wait.
    NextTurn m_turn = NextTurn::None;
    // The end of the pause after a task, which the pump's timer alone would overrun (see PauseDeadline).
    PauseDeadline m_pause;
    ParkedTasks m_parked;
    LostAnswerTasks m_lostAnswers;
    FetchRefusals m_fetchRefusals;
    TaskRetries m_retries;
    SyncCycle m_cycle;
    // The task on the worker, from its start until its end has been handled.
    std::optional<TaskItem> m_runningTask;
    // The run that ended, from its end until it is handled in its turn.
    std::optional<TaskRun> m_endedRun;
    // Whether the running task is a fetch started while the batch before it was applied, and what its turn
    // decided: the pump takes it as it would have taken it then, or drops what it fetched.
    enum class AheadTurn { NotAhead, Awaited, Kept, Dropped };
    AheadTurn m_ahead = AheadTurn::NotAhead;
    // A fetch read ahead has ended before its turn.
    bool m_endWaiting = false;
    // A success is being applied.
    bool m_applying = false;
};
