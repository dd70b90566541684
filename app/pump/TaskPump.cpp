#include "TaskPump.h"

#include "CreationDependency.h"
#include "OutcomeLookup.h"
#include "PumpTimes.h"
#include "QelvoxAPI.h"
#include "RefusedProxyCredentials.h"
#include "SettingsStore.h"
#include "SettledChanges.h"
#include "TaskExecuter.h"
#include "TaskKind.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskSettler.h"
#include "TaskType.h"

#include <QCoreApplication>
#include <utility>

using namespace PumpTimes;

TaskPump::TaskPump(TaskQueue &tasks, TaskSettler &settler, CacheDatabase &cache, TaskExecuter *worker,
                   QObject *parent)
    : QObject(parent),
      m_tasks(tasks),
      m_settler(settler),
      m_lookup(settler.lookup()),
      m_worker(worker),
      m_pumpTimer(this),
      m_parked(tasks),
      m_lostAnswers(tasks, m_lookup, settler),
      m_fetchRefusals(tasks, cache),
      m_retries(tasks, m_lookup, m_parked, m_lostAnswers, m_fetchRefusals, this),
      m_cycle(tasks, cache, m_lookup, m_parked, m_fetchRefusals)
{
    setObjectName(QStringLiteral("taskPump"));
    m_worker->setParent(this);
    m_pumpTimer.setObjectName(QStringLiteral("pumpTimer"));
    connect(&m_pumpTimer, &QTimer::timeout, this, &TaskPump::startNext);
    connect(&m_retries, &TaskRetries::backOffEnded, this, &TaskPump::endBackOff);
    connect(&m_retries, &TaskRetries::serviceReached, this, &TaskPump::serviceReached);
    connect(&m_retries, &TaskRetries::proxyCredentialsRefused, this, &TaskPump::proxyCredentialsRefused);
    connect(&m_retries, &TaskRetries::objectGivenUp, this, &TaskPump::objectGivenUp);
    connect(m_worker, &TaskExecuter::runEnded, this, &TaskPump::endTask);
    connect(&m_lostAnswers, &LostAnswerTasks::requeued, this, &TaskPump::takeBack);
    connect(&m_lostAnswers, &LostAnswerTasks::settleNotWritten, this, &TaskPump::settleNotWritten);
}

void TaskPump::startSession()
{
    schedule(NextTurn::Poll, firstTaskMs);
    m_cycle.timeFirst();
}

void TaskPump::endSession()
{
    stopTimers();
    // The task's exchange is cut rather than waited for: its answer counts as lost.
    QelvoxAPI::cutExchanges();
    awaitWorker();
    QelvoxAPI::allowExchanges();
    // Whatever that result started, nothing runs after the session.
    stopTimers();
    m_parked.finish();
    m_lostAnswers.endSession();
    m_fetchRefusals.clear();
}

void TaskPump::schedule(NextTurn turn)
{
    schedule(turn, waitMsOf(turn));
}

void TaskPump::schedule(NextTurn turn, int intervalMs)
{
    m_turn = turn;
    m_pumpTimer.setInterval(intervalMs);
    m_pumpTimer.start();
    // The pause between two tasks is the Soon turn's own; retried at once, there is none.
    if (turn == NextTurn::Soon && intervalMs > 0)
        m_pause.start(intervalMs);
    else
        m_pause.clear();
}

void TaskPump::startNext()
{
    // The result being applied comes first (the views let timers run while they fill): its end times the
    // next task.
    if (m_applying)
        return;
    // One task at a time: its end times the next one.
    if (m_runningTask) {
        // A fetch read ahead: the pause after the batch before it has passed, so its turn has come. Its end
        // is handled now, or as soon as it comes.
        if (m_ahead == AheadTurn::Awaited) {
            m_pause.waitOut();
            stopTurn();
            emit aboutToTakeTask();
            const bool taken = !RefusedProxyCredentials::inUse() && m_tasks.wouldTakeAgain(*m_runningTask);
            m_ahead = taken ? AheadTurn::Kept : AheadTurn::Dropped;
            if (m_endWaiting)
                endRun();
        }
        return;
    }
    stopTurn();
    m_pause.clear();
    emit aboutToTakeTask();
    // Credentials the proxy refused are not offered again on the program's own until the user says so or
    // their pause has passed (RefusedProxyCredentials), which the poll notices within a second.
    if (m_tasks.isIdle() || (RefusedProxyCredentials::inUse() && m_tasks.nextCallsService())) {
        schedule(NextTurn::Poll);
        return;
    }
    const TaskItem task = m_tasks.takeNext();
    if (clearedToCall(task))
        startWorker(task);
}

bool TaskPump::clearedToCall(const TaskItem &task)
{
    if (m_tasks.rowsGone(task, taskIdOf(task))) {
        // Carried out and settled by another copy of the program on the same data: it would go twice.
        qWarning("Task %d was carried out by another copy of the program: not sent again", taskIdOf(task));
        m_tasks.finish(task);
        schedule(NextTurn::Soon);
        return false;
    }
    // It waits parked with the creation it names and comes back with it, behind it.
    if (m_parked.holdWithCreation(task)) {
        schedule(NextTurn::Soon);
        return false;
    }
    // The program's own tasks create nothing and name no record made here: the lookup has nothing to say
    // before their call.
    const TaskKind *kind = TaskKind::of(task.type);
    if (!kind || !kind->persistedName)
        return true;
    const bool settlePending = m_tasks.settlePending();
    switch (m_lookup.beforeCall(task, settlePending)) {
    case OutcomeLookup::Start::LookUpFirst:
        m_lostAnswers.lookUp(task);
        schedule(NextTurn::Soon);
        return false;
    case OutcomeLookup::Start::WaitForCreation:
        m_lookup.holdBehind(task);
        schedule(NextTurn::Soon);
        return false;
    case OutcomeLookup::Start::Unnoted:
        // Its success might not be recorded either: a restart would then make it twice. A settle that
        // waits is tried again before each task: this one goes once it is written, at a next poll.
        m_tasks.requeue(task);
        schedule(settlePending ? NextTurn::Poll : NextTurn::AfterBackOff);
        return false;
    case OutcomeLookup::Start::Go:
        break;
    }
    return true;
}

void TaskPump::startWorker(const TaskItem &task)
{
    // Nothing would run on the worker's thread: carried out here in its turn, it ends as a run does.
    if (!TaskExecuter::hasWork(task.type)) {
        m_endedRun.emplace(task);
        endRun();
        return;
    }
    if (m_worker->start(task, m_cycle.timestamp())) {
        m_runningTask = task;
        return;
    }
    // A task without the record its type needs can never run: drop it, keep the pump going.
    m_tasks.finish(task);
    schedule(NextTurn::Soon);
}

void TaskPump::readAhead()
{
    if (!m_tasks.nextIsFetch() || RefusedProxyCredentials::inUse())
        return;
    const TaskItem next = m_tasks.takeNext();
    if (!clearedToCall(next))
        return;
    startWorker(next);
    if (m_runningTask)
        m_ahead = AheadTurn::Awaited;
}

void TaskPump::dropReadAhead(const TaskItem &task)
{
    // What it fetched goes with its run, and it is asked for again in its turn. A fetch changes nothing on
    // the service, so asking twice is safe.
    m_tasks.requeue(task);
    schedule(NextTurn::Soon);
}

bool TaskPump::taskTimesNext() const
{
    // A fetch read ahead waits for its turn: the pump's timer gives it.
    return m_runningTask && m_ahead != AheadTurn::Awaited;
}

void TaskPump::endTask(TaskRun &run)
{
    m_endedRun = std::move(run);
    // A fetch read ahead is judged after the batch before it has been applied and the pause after that.
    if (m_ahead == AheadTurn::Awaited) {
        m_endWaiting = true;
        // This end woke the event loop within the pause, which now times the rest in whole milliseconds,
        // rounded up: the pump's timer takes the whole ones, and the rest is waited out when it fires.
        if (m_pause.isSet() && m_pumpTimer.isActive())
            m_pumpTimer.start(m_pause.wholeMsLeft());
        return;
    }
    endRun();
}

void TaskPump::endRun()
{
    m_endWaiting = false;
    const AheadTurn ahead = std::exchange(m_ahead, AheadTurn::NotAhead);
    m_runningTask.reset();
    TaskRun run = std::move(*m_endedRun);
    m_endedRun.reset();
    const TaskItem task = run.task;
    // A result arriving after the session ended belongs to nobody: the queue has let go of the task.
    if (!SettingsStore::instance().isLoggedIn()) {
        m_tasks.finish(task);
        return;
    }
    if (ahead == AheadTurn::Dropped) {
        dropReadAhead(task);
        return;
    }
    const std::optional<ServiceResult> result = run.result;
    if (result && result->isUnreached())
        emit serviceUnreached(*result);
    if (result && result->kind() == ServiceResult::Kind::ProxyCredentialsRefused) {
        schedule(m_retries.holdForProxy(task));
        return;
    }
    if (!checkResult(result)) {
        const int localId = localIdOf(task);
        schedule(m_retries.retryFailed(task, *result));
        withdrawIfDeleted(localId);
        return;
    }
    TaskOutcome outcome = m_cycle.outcomeOf(std::move(run));
    m_lostAnswers.show(outcome);
    // The next batch's call overlaps this one's store and fill; it is judged after them, in its turn.
    if (task.type == TaskType::GET_OBJECTS)
        readAhead();
    m_applying = true;
    const bool applied = applyResult(outcome);
    m_applying = false;
    m_lostAnswers.tellStored(outcome);
    if (!applied) {
        schedule(m_retries.retryUnapplied(task, result));
        return;
    }
    m_tasks.finish(task);
    if (SettingsStore::instance().isLoggedIn())
        schedule(NextTurn::Soon);
}

bool TaskPump::applyResult(TaskOutcome &outcome)
{
    SettledChanges shown;
    bool written = true;
    const bool applied = m_settler.settle(outcome, *this, shown, written);
    // One the cache cannot write now is tried again before the next task, and counted among what a way out
    // of the session asks about meanwhile; the changes wait until it is written.
    if (!written)
        emit settleNotWritten();
    if (applied) {
        if (!shown.isEmpty())
            emit settled(shown);
        if (shown.syncAgain)
            m_cycle.syncNow();
        if (shown.objects)
            m_fetchRefusals.forget(outcome.task);
        switch (m_cycle.apply(outcome)) {
        case SyncCycle::Applied::CycleOver:
            endCycle();
            return true;
        case SyncCycle::Applied::Stored:
            return true;
        case SyncCycle::Applied::NotStored:
            break;
        }
    }
    // The result comes again after the back-off; until the data takes it, the changes wait and the user
    // knows why the lists stay as they are.
    emit resultNotStored();
    return false;
}

void TaskPump::endCycle()
{
    m_parked.requeue();
    m_lostAnswers.settleDecided();
    m_cycle.end();
}

bool TaskPump::checkResult(const std::optional<ServiceResult> &result)
{
    if (!result)
        return true;
    emit serviceReached(result->isDone());
    return result->isDone();
}

void TaskPump::endBackOff()
{
    m_parked.beginRound();
    m_retries.stopBackOff();
    m_tasks.endBackOff();
    // A task still running goes on; its end times the next one.
    if (!taskTimesNext())
        schedule(NextTurn::Soon);
}

bool TaskPump::isIdle() const
{
    return !m_runningTask && m_turn == NextTurn::Poll && !refusedWaitOutBackOff() && m_cycle.waitsForNext();
}

void TaskPump::retryNow()
{
    if (!SettingsStore::instance().isLoggedIn())
        return;
    // The user asks for it: whatever was refused goes again now.
    m_parked.requeue(true);
    m_tasks.endBackOff();
    m_retries.stopBackOff();
    // A task still running goes on; its end times the next one.
    if (!taskTimesNext())
        schedule(NextTurn::Soon, 0);
}

QList<TaskItem> TaskPump::tasksOutsideQueue() const
{
    return m_parked.tasks() + m_lookup.heldTasks();
}

QList<TaskItem> TaskPump::onItsWay() const
{
    QList<TaskItem> tasks = m_lookup.heldTasks();
    if (m_runningTask)
        tasks.prepend(*m_runningTask);
    return tasks;
}

ParkedTasks::Withdrawal TaskPump::withdrawCreation(int localId)
{
    return m_parked.withdraw(localId, onItsWay());
}

void TaskPump::takeBack(const TaskItem &task)
{
    withdrawIfDeleted(localIdOf(task));
    if (!taskTimesNext())
        schedule(NextTurn::Soon);
}

void TaskPump::withdrawIfDeleted(int localId)
{
    if (m_parked.deletedOnItsWay(localId))
        m_parked.withdraw(localId, onItsWay());
}

void TaskPump::replaceLocalId(int localId, int serviceId, TaskSettle &settle)
{
    // A parked task waits outside the queue; sent later with the local id, it would name nothing.
    m_tasks.replaceLocalId(localId, serviceId, settle, tasksOutsideQueue());
}

void TaskPump::awaitWorker()
{
    // The run may have ended with its end not delivered yet: the running task, not the thread, tells.
    if (!m_runningTask)
        return;
    // A fetch read ahead whose turn has not come would not have been taken yet.
    if (m_ahead == AheadTurn::Awaited)
        m_ahead = AheadTurn::Dropped;
    if (!m_endWaiting) {
        // The exchange was cut, so the wait is short (a host name still being looked up ends at the
        // resolver's time-out). No event may run here: the end of the run is delivered below.
        emit workerAwaitStarted();
        m_worker->wait();
        emit workerAwaitEnded();
        // The end of the run is posted to this thread; delivered now, its result applies to the session
        // that is still open.
        QCoreApplication::sendPostedEvents(m_worker, QEvent::MetaCall);
    }
    // A fetch read ahead whose end waited for its turn.
    if (m_endWaiting)
        endRun();
}

void TaskPump::stopTurn()
{
    m_pumpTimer.stop();
    m_turn = NextTurn::None;
}

void TaskPump::stopTimers()
{
    stopTurn();
    m_pause.clear();
    m_cycle.stop();
    m_retries.stopBackOff();
}
