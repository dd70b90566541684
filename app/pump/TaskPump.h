#pragma once

#include "ChangeList.h"
#include "FetchRefusals.h"
#include "PauseDeadline.h"
#include "ServiceResult.h"
#include "TaskItem.h"
#include "TaskRun.h"
#include "WaitingTasks.h"

#include <QList>
#include <QObject>
#include <QSet>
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
// success through the settler and retries, parks or drops what failed. It owns the synchronisation's cycle:
// what a change list means, the fetches it queues, the cycle's values it stores in the cache and the
// timestamp that ends it. The window hears by signals what to show. It feeds the lookup of lost answers what
// each outcome tells (what the service listed, what was fetched and stored, what was given up). Owns the
// worker given to it, the pump's timer, the timer of the synchronisation cycle, the back-off timer of refused
// tasks, the tasks parked until the cycle's end and the count of refused fetches. GUI thread only.
class TaskPump : public QObject, public WaitingTasks
{
    Q_OBJECT

public:
    // The objects one fetch of the synchronisation asks for at most.
    static constexpr int fetchBatchSize = 20;

    // The queue, the settler (with its lookup) and the cache outlive the pump. The worker, made by the
    // pump's maker, becomes the pump's child.
    TaskPump(TaskQueue &tasks, TaskSettler &settler, CacheDatabase &cache, TaskExecuter *worker,
             QObject *parent = nullptr);

    const OutcomeLookup &lookup() const { return m_lookup; }

    // At log-in: the first task and the first change query after their start-up delays.
    void startSession();
    // Stops both timers, cuts the exchange of a task still running (its answer is lost) and waits for its end,
    // applies its result to the session still open, then lets go of the parked tasks.
    void endSession();

    // Takes the next task and starts it, or polls again later when there is none. Does nothing while a
    // task runs.
    void startNext();
    // Queues a change query at once while somebody is logged in, unless one waits in the queue already: that
    // one is the cycle asked for. The cycle's timer waits for its end.
    void syncNow();
    // The cycle has ended: the tasks parked before it began come back, and the next cycle is timed.
    void endCycle();
    // The way to the service may have changed (new connection settings): the parked tasks come back, the
    // back-off ends and the next task runs at once.
    void retryNow();
    enum class GiveUp {
        Done,
        // Not parked (any more): it is queued, running, or its outcome is being looked up.
        BeingSent,
        // Its stored rows could not be deleted: it stays parked, as a restart would find it.
        NotSaved,
    };
    // Whether a send that the service refused waits, parked, to be tried again: the only send the user may
    // give up.
    bool isParkedSend(int taskId) const;
    // The user gives up such a send: it is dropped with its stored rows, and never goes.
    GiveUp giveUpSend(int taskId);
    enum class Withdrawal {
        // Its creation and every change that named it are given up with their stored rows: nothing of it
        // reaches the service, now or after a new start.
        Done,
        // Its creation, or a change that names it, is running or its outcome is being looked up: the service
        // may hold the record, so a deletion has to follow. Should the creation be refused or not reach the
        // service after all, it is given up then.
        OnItsWay,
        // Their stored rows could not be deleted: everything stays as it was.
        NotSaved,
    };
    // The user deletes a record made here (named by its local id) that the service may not hold: while its
    // creation is only queued, or parked after a refusal, the creation, the changes that name the record,
    // and those that name what they create in turn, are given up. withdrawn() hands them over first.
    Withdrawal withdrawCreation(int localId);
    // Queues a fetch of objects whose fetch the service refused for good before; see FetchRefusals.
    void askAgain(const QList<ObjectRef> &objects) { m_fetchRefusals.askAgain(objects); }
    // A record created offline has its service id: the queued, the parked and the held tasks name it by
    // that id from now on, and their rows once the settle is written. See TaskQueue::replaceLocalId.
    void replaceLocalId(int localId, int serviceId, TaskSettle &settle) override;
    // At log-in, the account's cache open: what it kept of the service's dates is taken up again, and the
    // tasks restored from it are queued, or held for a lookup when their rows say they may have gone out.
    void restoreSession(const QList<TaskItem> &restored);
    // The user's answer on a task of resendAsked(): it goes again, or counts as done, its question having
    // named the listed item namedCopy (0: none, or the one it names now).
    void settleAsked(int sequence, bool again, int namedCopy = 0);
    // The tasks held outside the queue: refused ones waiting for the cycle's end, and creations waiting for
    // a lookup of their outcome.
    QList<TaskItem> tasksOutsideQueue() const;

    // The start of the next change query, and the time shift that fetched objects are shown with.
    void setSyncTimestamp(int timestamp);
    void setTimeShift(int shift);
    // The back-off has passed: the refused tasks that waited it out may run again.
    void endBackOff();

    // What the pump's next turn waits for.
    enum class NextTurn {
        // Nothing: no session, or the running task's end times the next turn.
        None,
        // The few milliseconds' pause after a task, or none.
        Soon,
        // A poll: the queue had nothing to take, or holds its tasks for new proxy credentials; the session's
        // first task waits as long.
        Poll,
        // A call did not reach the service, or its result could not be stored: everything waits out the
        // back-off.
        AfterBackOff,
    };
    Q_ENUM(NextTurn)
    NextTurn nextTurn() const;
    // From a task's start until its end has been handled.
    bool isRunningTask() const { return m_runningTask.has_value(); }
    // Refused tasks wait out the back-off in the queue, holding back only what depends on them.
    bool refusedWaitOutBackOff() const { return m_backOffTimer.isActive(); }
    // The wait from the session's start or a cycle's end until the next cycle; 0 while none is timed (no
    // session, or a cycle runs).
    int cycleIntervalMs() const { return m_syncTimer.isActive() ? m_syncTimer.interval() : 0; }
    // Nothing runs, is due or waits out a back-off: the pump polls an idle queue, and the next cycle is
    // timed at the user's interval.
    bool isIdle() const;

signals:
    // Before each task is taken.
    void aboutToTakeTask();
    // Whether the service answered the last task that called it.
    void serviceReached(bool online);
    // A send the service refused, for the reason it stated (empty when none), waits for a later cycle; its
    // pending row shows as not sent meanwhile.
    void sendParked(int taskId, const QString &reason);
    // A parked send is queued again: it is on its way to the service.
    void parkedSendResumed(int taskId);
    // A new contact group, contact or folder, named by its local id, that the service refused for the reason
    // it stated (empty when none) waits for a later cycle, and the changes that name it wait with it.
    void creationParked(int localId, const QString &reason);
    // A parked creation is queued again: it is on its way to the service.
    void parkedCreationResumed(int localId);
    // The creation of a record the user deleted (localId), and the changes that named it, are given up
    // and never go; they are released right after.
    void withdrawn(int localId, const QList<TaskItem> &tasks);
    // A task did not reach the service, for the reason the result gives.
    void serviceUnreached(const ServiceResult &result);
    // The proxy refused its credentials: the tasks wait until its settings change.
    void proxyCredentialsRefused();
    // A creation whose answer was lost may have been made: the service listed an object that may be its
    // result and that could not be read. The task waits for settleAsked().
    // Emitted again for a task asked about whose question names another item since: its words are new.
    void resendAsked(const TaskItem &task);
    // A task asked about (resendAsked()) was decided without an answer: nothing listed can be its own any more
    // (another of the user's sends took it), and it goes again. Its question, if still up, is void.
    void askedGoesAgain(const TaskItem &task);
    // The session ended: no question asked in it can be answered any more; its tasks are asked again in the
    // next.
    void asksEnded();
    // The user said such a creation is not to go again: its rows are gone (or go before the next task, after
    // settleNotWritten), and its pending row is to go. The dependants named it, or one of them, by a local id
    // that no service id will replace now: taken out of the queue and the lookup, they go with it, never sent.
    // All are released right after.
    void takenAsDone(const TaskItem &task, const QList<TaskItem> &dependants);
    // The session's end waits for the worker's cut exchange, without an event loop pass, between these two:
    // whoever shows the wait must do it without one too.
    void workerAwaitStarted();
    void workerAwaitEnded();

    // What a task's success changed in the cache, for the lists to show, in the order of their fields.
    void settled(const SettledChanges &settled);
    // A success could not be noted as done (its settle was not written): it is written before the next task.
    void settleNotWritten();
    // A success whose result the cache could not take comes again after the back-off.
    void resultNotStored();
    // The service's answers that the window shows, each stored in the cache first where it is kept there.
    void timeShiftLearnt(int shift);
    void mailboxIdsLearnt(int inboxId, int outboxId);
    void versionAnswered(const QByteArray &latest, const QString &address, const ServiceResult &status);
    // The exporter wrote the Outlook contacts into csvPath, or was ended after its limit (stopped).
    void contactsExported(const QString &csvPath, bool stopped);
    // A full review listed these changes: the entries it lists as removed are gone from the cache.
    void removalsListed(const QList<ChangeEntry> &entries);
    // The service listed a send's progress: the send known by pendingId went out as serviceId, or its
    // status is now status.
    void sendProgressed(int pendingId, int serviceId);
    void sendStatusListed(int pendingId, int status);
    // The cycle ended, its timestamp stored or nothing listed: no batch follows.
    void cycleEnded();
    // The service refused the fetch of this object for good, for the first time: it is asked for again in
    // each later cycle.
    void objectGivenUp(const ObjectRef &object);

private:
    // From one task's end to the next one's start.
    static constexpr int nextTaskMs = 5;

    void schedule(int intervalMs);
    // Whether the task taken may call now; otherwise it is held, parked, requeued or dropped as it needs and
    // the next one timed.
    bool clearedToCall(const TaskItem &task);
    // The worker's run has ended: its result is judged and applied, or the task retried. While a fetched
    // batch is applied, the next fetch runs on the worker: its result waits for its turn.
    void endTask(TaskRun &run);
    // Starts the worker on the task taken.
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
    // endTask() in its turn.
    void endRun();
    // Whether the run's result (none for a task that made no call whose result counts) is to be applied.
    bool checkResult(const std::optional<ServiceResult> &result);
    // A creation whose answer was lost waits for a listing of the service's changes; see OutcomeLookup.
    void lookUp(const TaskItem &task);
    // A task that did not reach the service comes back after the back-off, holding every task meanwhile;
    // a fetch refused for good is given up; any other refused task is parked or waits out the back-off in
    // the queue as its type's row says (TaskKind).
    void retryFailed(const TaskItem &task, const ServiceResult &result);
    // A task whose proxy credentials were refused waits, queued, for a change of the proxy settings.
    void holdForProxy(const TaskItem &task);
    // A success whose result the cache could not take comes back after the back-off.
    void retryUnapplied(const TaskItem &task, const std::optional<ServiceResult> &result);
    // A task the service refused waits outside the queue, so that it holds back nothing, until a later
    // round: it is tried at most once a round. reason: what the service said with its refusal.
    void park(const TaskItem &task, const QString &reason);
    // The round of a parked creation that the task names (its record's own, or the group or folder it goes
    // into): sent now, it would name what the service does not hold, or change a record before its
    // creation. It waits parked with the creation and comes back with it, behind it.
    std::optional<int> parkedCreationRound(const TaskItem &task) const;
    // The creation of the record with this local id did not go through (it is queued or parked again): when
    // the user deleted the record while it was on its way, it is given up now.
    void withdrawIfDeleted(int localId);
    // At the cycle's end, what the lookup decided is carried out: what matched nothing is queued again, what
    // it cannot tell is asked, what it could not read is fetched once more.
    void settleDecided();
    // Once a cycle is in: the restored tasks that an earlier session asked the user about are asked again
    // (resendAsked()), or go where nothing listed can be theirs any more.
    void askRestored();
    // The tasks asked about that an answer or a match left with nothing listed that could be theirs go
    // again (askedGoesAgain()); those whose question names another item now are asked again (resendAsked()).
    void sendReleased();
    void askRenamed();
    // The held creations that the cycle's list could not cover are looked up in the change log from their
    // attempt's timestamp, in a cycle that starts now.
    void lookBack();
    // Queues again the parked tasks of earlier rounds, or all of them.
    void requeueParked(bool all = false);
    void finishParked();
    void awaitWorker();
    void stopTimers();
    TaskOutcome takeOutcome(TaskRun &&run);
    // The lookup sees each list and each fetched batch before it is settled (what was listed; the held
    // creations a batch settles), and learns after it whether the batch was stored.
    void showLookup(TaskOutcome &outcome);
    void tellLookupStored(const TaskOutcome &outcome);
    // The tasks, queued or held behind it, that name the creation by its local id, and those that name
    // what they create in turn.
    QList<TaskItem> takeDependants(const TaskItem &creation);
    // A success, settled; false when the cache could not record it, which makes the task come back after
    // the back-off.
    bool applyResult(TaskOutcome &outcome);
    // What the synchronisation's own tasks leave beyond the settle: change lists, the cycle's values and
    // timestamp, and the answers the window shows.
    bool applyCycleResult(TaskOutcome &outcome);
    void applyChangeQuery(ChangeList &changes);
    // The fetches a change list asks for, in batches, groups and folders first; then a full review, or the
    // list's timestamp, which ends the cycle.
    void queueChangeList(const ChangeList &list);

    TaskQueue &m_tasks;
    TaskSettler &m_settler;
    CacheDatabase &m_cache;
    OutcomeLookup &m_lookup;
    TaskExecuter *m_worker;
    QTimer m_pumpTimer;
    // The end of the pause after a task, which the pump's timer alone would overrun (see PauseDeadline).
    PauseDeadline m_pause;
    QTimer m_syncTimer;
    QTimer m_backOffTimer;
    struct ParkedTask
    {
        TaskItem task;
        // The round in which the service refused it.
        int round;
    };
    QList<ParkedTask>::const_iterator findParkedSend(int taskId) const;
    QList<ParkedTask> m_parkedTasks;
    // A round begins with each cycle asked for (by its timer, a change of the user's, new settings) and at
    // the end of each back-off, which a cycle held up by a refusal waits for: a refused task is tried at
    // most once a round, however many change queries a round runs.
    int m_round = 0;
    FetchRefusals m_fetchRefusals;
    // The task on the worker, from its start until its end has been handled.
    std::optional<TaskItem> m_runningTask;
    // The run that ended, from its end until it is handled in its turn.
    std::optional<TaskRun> m_endedRun;
    // What the next change query lists changes after, and the time shift that fetched objects are shown
    // with.
    int m_syncTimestamp = 0;
    int m_timeShift = 0;
    // Whether the running task is a fetch started while the batch before it was applied, and what its turn
    // decided: the pump takes it as it would have taken it then, or drops what it fetched.
    enum class AheadTurn { NotAhead, Awaited, Kept, Dropped };
    AheadTurn m_ahead = AheadTurn::NotAhead;
    // A fetch read ahead has ended before its turn.
    bool m_endWaiting = false;
    // A success is being applied.
    bool m_applying = false;
    // Local ids of records the user deleted while their creation was on its way.
    QSet<int> m_deletedOnItsWay;
};
