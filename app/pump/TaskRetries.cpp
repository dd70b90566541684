#include "TaskRetries.h"

#include "CreationMatch.h"
#include "FetchRefusals.h"
#include "LostAnswerTasks.h"
#include "OutcomeLookup.h"
#include "ParkedTasks.h"
#include "PumpTimes.h"
#include "ServiceResult.h"
#include "TaskKind.h"
#include "TaskQueue.h"

using namespace PumpTimes;

TaskRetries::TaskRetries(TaskQueue &tasks, OutcomeLookup &lookup, ParkedTasks &parked,
                         LostAnswerTasks &lostAnswers, FetchRefusals &fetchRefusals, QObject *parent)
    : QObject(parent),
      m_tasks(tasks),
      m_lookup(lookup),
      m_parked(parked),
      m_lostAnswers(lostAnswers),
      m_fetchRefusals(fetchRefusals),
      m_backOffTimer(this)
{
    m_backOffTimer.setObjectName(QStringLiteral("backOffTimer"));
    m_backOffTimer.setSingleShot(true);
    connect(&m_backOffTimer, &QTimer::timeout, this, &TaskRetries::backOffEnded);
}

Turn TaskRetries::retryFailed(const TaskItem &task, const ServiceResult &result)
{
    const bool answerLost = result.kind() == ServiceResult::Kind::AnswerLost;
    if (answerLost && CreationMatch::canLookUp(task)) {
        m_lostAnswers.lookUp(task);
        return Turn::Soon;
    }
    if (!answerLost)
        m_lookup.outcomeKnown(task);
    // Neither done nor refused as far as anybody knows: tried again, as what is safe to repeat. Nothing
    // reaches the service: everything waits. Back ahead of the cycle's timestamp task, which the queue's
    // order keeps behind every fetch.
    if (result.isUnreached() || answerLost) {
        m_tasks.requeue(task);
        return Turn::AfterBackOff;
    }
    const FetchRefusals::Verdict verdict = m_fetchRefusals.refused(task);
    if (verdict.remembered) {
        // A creation whose answer was lost and whose result this may be is not decided without the user.
        m_lookup.fetchGivenUp(*verdict.remembered);
        if (verdict.firstTime)
            emit objectGivenUp(*verdict.remembered);
    }
    if (verdict.givenUp) {
        m_tasks.finish(task);
        return Turn::Soon;
    }
    const TaskKind *kind = TaskKind::of(task.type);
    if (!kind || kind->refusal == TaskRefusal::ParkUntilCycleEnds) {
        m_parked.park(task, result.reason());
        return Turn::Soon;
    }
    return waitOutBackOff(task, kind->refusal == TaskRefusal::RequeueBehindUserTasks);
}

Turn TaskRetries::waitOutBackOff(const TaskItem &task, bool behindUserTasks)
{
    // Holding back only what depends on it (TaskQueue::isIdle).
    TaskItem again = task;
    again.behindUserTasks = behindUserTasks;
    again.waitingOutBackOff = true;
    m_tasks.requeue(again);
    // A refused task of the cycle holds the cycle's end back: the tasks parked in an earlier round may not
    // wait for it.
    m_parked.requeue();
    // One back-off for all that wait: a service that keeps refusing gets one try of each per back-off.
    if (!m_backOffTimer.isActive())
        m_backOffTimer.start(backOffMs);
    return Turn::Soon;
}

Turn TaskRetries::holdForProxy(const TaskItem &task)
{
    m_lookup.outcomeKnown(task);
    emit serviceReached(false);
    m_tasks.requeue(task);
    emit proxyCredentialsRefused();
    return Turn::Poll;
}

Turn TaskRetries::retryUnapplied(const TaskItem &task, const std::optional<ServiceResult> &result)
{
    // The service answered, but the cache could not take the answer: as a failure of the task, it runs
    // again after the back-off. The tasks that make no service call keep the online look as it is.
    if (result)
        emit serviceReached(false);
    m_tasks.requeue(task);
    return Turn::AfterBackOff;
}
