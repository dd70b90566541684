// TaskPump: records made here that the service does not hold yet. What names a refused creation waits with
// it; a deleted one is given up with all that names it.
#include "TaskPump.h"

#include "CreationDependency.h"
#include "OutcomeLookup.h"
#include "TaskQueue.h"

#include <algorithm>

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
