// TaskPump: the tasks the service refused, parked until a later round, and the records made here that it
// does not hold yet. What names a refused creation waits with it; a deleted one is given up with all that
// names it.
#include "TaskPump.h"

#include "CreationDependency.h"
#include "OutcomeLookup.h"
#include "TaskKind.h"
#include "TaskQueue.h"

#include <algorithm>

namespace {

// The task id of a send, which names its pending row; 0 for any other task.
int taskIdOfSend(const TaskItem &task)
{
    const TaskKind *kind = TaskKind::of(task.type);
    const bool send = kind && (kind->argument == TaskArgument::SendSms || kind->argument == TaskArgument::SendFax
                               || kind->argument == TaskArgument::Forward);
    return send ? taskIdOf(task) : 0;
}

} // namespace

std::optional<int> TaskPump::parkedCreationRound(const TaskItem &task) const
{
    // Nearly always nothing is parked: known without looking into the task's record.
    if (m_parkedTasks.isEmpty())
        return std::nullopt;
    const QSet<int> named = namedLocalIds(task);
    for (const ParkedTask &parked : m_parkedTasks) {
        const int localId = localIdOf(parked.task);
        if (localId != 0 && named.contains(localId))
            return parked.round;
    }
    return std::nullopt;
}

TaskPump::Withdrawal TaskPump::withdrawCreation(int localId)
{
    // Everything that names the record, or a record that those create in turn, found before anything is
    // taken: when their rows cannot go, all stays as it was.
    const QList<TaskItem> held = m_lookup.heldTasks();
    QList<TaskItem> found;
    QSet<int> foundSequences;
    QSet<int> seen;
    QSet<int> gone{localId};
    while (!gone.isEmpty()) {
        seen += gone;
        const auto names = [&gone](const TaskItem &task) { return namedLocalIds(task).intersects(gone); };
        // The service may hold what that call made, or will once the lookup has decided.
        if ((m_runningTask && names(*m_runningTask)) || std::any_of(held.cbegin(), held.cend(), names)) {
            m_deletedOnItsWay.insert(localId);
            return Withdrawal::OnItsWay;
        }
        QList<TaskItem> more = m_tasks.queued(names);
        for (const ParkedTask &parked : std::as_const(m_parkedTasks)) {
            if (names(parked.task))
                more += parked.task;
        }
        gone.clear();
        for (const TaskItem &task : std::as_const(more)) {
            if (foundSequences.contains(task.sequence))
                continue;
            foundSequences.insert(task.sequence);
            found += task;
            gone.insert(localIdOf(task));
        }
        gone.remove(0);
        gone -= seen;
    }
    QList<int> taskIds;
    for (const TaskItem &task : std::as_const(found))
        taskIds += taskIdOf(task);
    // Rows left behind would make the record at the next start.
    if (!m_tasks.discardAll(taskIds))
        return Withdrawal::NotSaved;
    const auto isFound = [&foundSequences](const TaskItem &task) { return foundSequences.contains(task.sequence); };
    m_tasks.take(isFound);
    m_parkedTasks.removeIf([&isFound](const ParkedTask &parked) { return isFound(parked.task); });
    m_deletedOnItsWay.remove(localId);
    emit withdrawn(localId, found);
    for (const TaskItem &task : std::as_const(found))
        m_tasks.finish(task);
    return Withdrawal::Done;
}

void TaskPump::withdrawIfDeleted(int localId)
{
    if (localId != 0 && m_deletedOnItsWay.contains(localId))
        withdrawCreation(localId);
}

void TaskPump::park(const TaskItem &task, const QString &reason)
{
    if (const int sendId = taskIdOfSend(task))
        emit sendParked(sendId, reason);
    else if (const int localId = localIdOf(task))
        emit creationParked(localId, reason);
    m_parkedTasks += ParkedTask{task, m_round};
}

void TaskPump::requeueParked(bool all)
{
    for (auto parked = m_parkedTasks.begin(); parked != m_parkedTasks.end();) {
        if (!all && parked->round >= m_round) {
            ++parked;
            continue;
        }
        m_tasks.requeue(parked->task);
        if (const int sendId = taskIdOfSend(parked->task))
            emit parkedSendResumed(sendId);
        else if (const int localId = localIdOf(parked->task))
            emit parkedCreationResumed(localId);
        parked = m_parkedTasks.erase(parked);
    }
}

void TaskPump::finishParked()
{
    for (const ParkedTask &parked : std::as_const(m_parkedTasks))
        m_tasks.finish(parked.task);
    m_parkedTasks.clear();
}

QList<TaskPump::ParkedTask>::const_iterator TaskPump::findParkedSend(int taskId) const
{
    return std::find_if(m_parkedTasks.cbegin(), m_parkedTasks.cend(),
                        [taskId](const ParkedTask &parked) { return taskIdOfSend(parked.task) == taskId; });
}

bool TaskPump::isParkedSend(int taskId) const
{
    return findParkedSend(taskId) != m_parkedTasks.cend();
}

TaskPump::GiveUp TaskPump::giveUpSend(int taskId)
{
    const auto parked = findParkedSend(taskId);
    if (parked == m_parkedTasks.cend())
        return GiveUp::BeingSent;
    // Rows left behind would bring the send back at the next start, and send it.
    if (!m_tasks.discard(taskId))
        return GiveUp::NotSaved;
    const TaskItem task = parked->task;
    m_parkedTasks.erase(parked);
    m_tasks.finish(task);
    return GiveUp::Done;
}
