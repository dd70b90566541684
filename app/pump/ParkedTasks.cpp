#include "ParkedTasks.h"

#include "CreationDependency.h"
#include "TaskKind.h"
#include "TaskQueue.h"

#include <algorithm>

namespace {

// The task id of a send, which names its pending row; 0 for any other task.
int taskIdOfSend(const TaskItem &task)
{
    const TaskKind *kind = TaskKind::of(task.type);
    const bool send =
        kind && (kind->argument == TaskArgument::SendSms || kind->argument == TaskArgument::SendFax ||
                 kind->argument == TaskArgument::Forward);
    return send ? taskIdOf(task) : 0;
}

} // namespace

ParkedTasks::ParkedTasks(TaskQueue &tasks, QObject *parent) : QObject(parent), m_tasks(tasks) {}

void ParkedTasks::park(const TaskItem &task, const QString &reason)
{
    if (const int sendId = taskIdOfSend(task))
        emit sendParked(sendId, reason);
    else if (const int localId = localIdOf(task))
        emit creationParked(localId, reason);
    m_parked += Parked{task, m_round};
}

bool ParkedTasks::holdWithCreation(const TaskItem &task)
{
    // Nearly always nothing is parked: known without looking into the task's record.
    if (m_parked.isEmpty())
        return false;
    const QSet<int> named = namedLocalIds(task);
    for (const Parked &parked : std::as_const(m_parked)) {
        const int localId = localIdOf(parked.task);
        if (localId != 0 && named.contains(localId)) {
            m_parked += Parked{task, parked.round};
            return true;
        }
    }
    return false;
}

void ParkedTasks::requeue(bool all)
{
    for (auto parked = m_parked.begin(); parked != m_parked.end();) {
        if (!all && parked->round >= m_round) {
            ++parked;
            continue;
        }
        m_tasks.requeue(parked->task);
        if (const int sendId = taskIdOfSend(parked->task))
            emit parkedSendResumed(sendId);
        else if (const int localId = localIdOf(parked->task))
            emit parkedCreationResumed(localId);
        parked = m_parked.erase(parked);
    }
}

void ParkedTasks::finish()
{
    for (const Parked &parked : std::as_const(m_parked))
        m_tasks.finish(parked.task);
    m_parked.clear();
    m_deletedOnItsWay.clear();
}

QList<TaskItem> ParkedTasks::tasks() const
{
    QList<TaskItem> tasks;
    for (const Parked &parked : m_parked)
        tasks.append(parked.task);
    return tasks;
}

QList<ParkedTasks::Parked>::const_iterator ParkedTasks::findSend(int taskId) const
{
    return std::find_if(m_parked.cbegin(), m_parked.cend(),
                        [taskId](const Parked &parked) { return taskIdOfSend(parked.task) == taskId; });
}

bool ParkedTasks::isParkedSend(int taskId) const
{
    return findSend(taskId) != m_parked.cend();
}

ParkedTasks::GiveUp ParkedTasks::giveUpSend(int taskId)
{
    const auto parked = findSend(taskId);
    if (parked == m_parked.cend())
        return GiveUp::BeingSent;
    // Rows left behind would bring the send back at the next start, and send it.
    if (!m_tasks.discard(taskId))
        return GiveUp::NotSaved;
    const TaskItem task = parked->task;
    m_parked.erase(parked);
    m_tasks.finish(task);
    return GiveUp::Done;
}

ParkedTasks::Withdrawal ParkedTasks::withdraw(int localId, const QList<TaskItem> &onItsWay)
{
    // Everything that names the record, or a record that those create in turn, found before anything is
    // taken: when their rows cannot go, all stays as it was.
    QList<TaskItem> found;
    QSet<int> foundSequences;
    QSet<int> seen;
    QSet<int> gone{localId};
    while (!gone.isEmpty()) {
        seen += gone;
        const auto names = [&gone](const TaskItem &task) { return namedLocalIds(task).intersects(gone); };
        // The service may hold what that call made, or will once the lookup has decided.
        if (std::any_of(onItsWay.cbegin(), onItsWay.cend(), names)) {
            m_deletedOnItsWay.insert(localId);
            return Withdrawal::OnItsWay;
        }
        QList<TaskItem> more = m_tasks.queued(names);
        for (const Parked &parked : std::as_const(m_parked)) {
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
    const auto isFound = [&foundSequences](const TaskItem &task) {
        return foundSequences.contains(task.sequence);
    };
    m_tasks.take(isFound);
    m_parked.removeIf([&isFound](const Parked &parked) { return isFound(parked.task); });
    m_deletedOnItsWay.remove(localId);
    emit withdrawn(localId, found);
    for (const TaskItem &task : std::as_const(found))
        m_tasks.finish(task);
    return Withdrawal::Done;
}
