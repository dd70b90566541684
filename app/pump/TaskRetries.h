#pragma once

#include "PumpTimes.h"
#include "TaskItem.h"

#include <QObject>
#include <QTimer>
#include <optional>

class FetchRefusals;
class LostAnswerTasks;
class ObjectRef;
class OutcomeLookup;
class ParkedTasks;
class ServiceResult;
class TaskQueue;

// Where a task goes whose call failed, or whose result the cache could not take: a creation whose answer
// was lost is looked up, a task that did not reach the service comes back after the back-off, holding
// every task meanwhile, a fetch refused for good is given up, and any other refused task is parked or waits
// out the back-off in the queue as its type's row says (TaskKind). Each returns the wait before the pump's
// next turn. Owns the back-off of the refused tasks that wait in the queue. GUI thread only.
class TaskRetries : public QObject
{
    Q_OBJECT

public:
    // All of them outlive this object.
    TaskRetries(TaskQueue &tasks, OutcomeLookup &lookup, ParkedTasks &parked, LostAnswerTasks &lostAnswers,
                FetchRefusals &fetchRefusals, QObject *parent = nullptr);

    PumpTimes::Turn retryFailed(const TaskItem &task, const ServiceResult &result);
    // A task whose proxy credentials were refused waits, queued, for a change of the proxy settings.
    PumpTimes::Turn holdForProxy(const TaskItem &task);
    // A success whose result the cache could not take (result: none for a task that made no call) comes
    // back after the back-off.
    PumpTimes::Turn retryUnapplied(const TaskItem &task, const std::optional<ServiceResult> &result);

    // Refused tasks wait out the back-off in the queue, holding back only what depends on them.
    bool isBackingOff() const { return m_backOffTimer.isActive(); }
    void stopBackOff() { m_backOffTimer.stop(); }

signals:
    // The back-off has passed: the refused tasks that waited it out may run again.
    void backOffEnded();
    // As the pump's signals of the same names.
    void serviceReached(bool online);
    void proxyCredentialsRefused();
    void objectGivenUp(const ObjectRef &object);

private:
    // A refused task that is neither parked nor given up waits out the back-off in the queue.
    PumpTimes::Turn waitOutBackOff(const TaskItem &task, bool behindUserTasks);

    TaskQueue &m_tasks;
    OutcomeLookup &m_lookup;
    ParkedTasks &m_parked;
    LostAnswerTasks &m_lostAnswers;
    FetchRefusals &m_fetchRefusals;
    QTimer m_backOffTimer;
};
