#include "TaskQueue.h"

#include "CacheDatabase.h"
#include "FileHelpers.h"
#include "LocalIdRewrite.h"
#include "LocalTaskReader.h"
#include "LocalTaskWriter.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "TaskType.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <iterator>

namespace {

// Guards the lists and sync flags of every queue.
QMutex taskListMutex;

// Rows first: a directory without rows is never restored, rows without their directory would be.
bool deleteCompletedTask(CacheDatabase &database, int taskId)
{
    return database.deleteTask(taskId) &&
           (!QFileInfo::exists(taskDirectoryPath(taskId)) || removeTaskDirectory(taskId));
}

} // namespace

TaskQueue::TaskQueue(CacheDatabase *database) : database(database) {}

TaskQueue::~TaskQueue()
{
    clear();
}

bool TaskQueue::persist(int type, const QVariant &argument)
{
    // A change query is only ever this run's.
    return type == TaskType::GET_MODIFIED_OBJECTS || LocalTaskWriter(database, type, argument).save();
}

bool TaskQueue::add(int type, const QVariant &argument, bool noPersist)
{
    QMutexLocker locker(&taskListMutex);
    if (type == TaskType::GET_MODIFIED_OBJECTS)
        syncPending = true;
    const bool persisted = noPersist || persist(type, argument);
    append(type, argument, persisted);
    return persisted;
}

void TaskQueue::requestSync()
{
    add(TaskType::GET_MODIFIED_OBJECTS, 0);
}

QList<TaskItem> TaskQueue::addAll(const QList<TaskItem> &tasks)
{
    QMutexLocker locker(&taskListMutex);
    const auto saveEach = [&](QList<bool> &saved) {
        saved.clear();
        for (const TaskItem &task : tasks)
            saved += persist(task.type, task.argument);
    };
    QList<bool> saved;
    // Each task's own unit nests in this one and commits into it.
    const bool oneUnit = tasks.size() > 1 && database->beginTransaction();
    saveEach(saved);
    if (oneUnit && !database->commitTransaction()) {
        database->rollbackTransaction();
        // Nothing of the unit reached the disk, whatever each task's save said: each is written on its own,
        // under the task id it took, as add() writes it.
        saveEach(saved);
    }
    QList<TaskItem> notSaved;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const TaskItem &task = tasks.at(i);
        if (task.type == TaskType::GET_MODIFIED_OBJECTS)
            syncPending = true;
        const TaskItem queued = append(task.type, task.argument, saved.at(i));
        if (!saved.at(i))
            notSaved += queued;
    }
    return notSaved;
}

TaskItem TaskQueue::append(int type, const QVariant &argument, bool persisted)
{
    const TaskItem item(type, argument);
    // A change of the user's goes ahead of the tasks at the end of the queue that are ranked after it, so
    // that a send made while thousands of imported contacts go out is next, not last. The start-up's and
    // the synchronisation's steps are queued in an order of their own, which they keep.
    auto place = items.cend();
    const TaskKind *kind = TaskKind::of(type);
    while (kind && kind->persistedName && place != items.cbegin() && item.rank() < std::prev(place)->rank())
        --place;
    items.insert(place, item);
    if (!persisted)
        unsaved.insert(item.sequence);
    return item;
}

bool TaskQueue::isHeld(const TaskItem &item) const
{
    // Nearly always nothing is held: known without looking up the task's kind.
    if (item.waitingOutBackOff)
        return true;
    if (!userTasksHeld && !anyWaitsOutBackOff())
        return false;
    const TaskKind *kind = TaskKind::of(item.type);
    return (userTasksHeld && kind && kind->persistedName) || waitsForBackOff(item);
}

bool TaskQueue::waitsForBackOff(const TaskItem &item) const
{
    // The synchronisation's later steps need what a waiting step brings; the user's tasks need nothing
    // from it.
    if (!anyWaitsOutBackOff() || firstBackOffRank >= item.rank())
        return false;
    const TaskKind *kind = TaskKind::of(item.type);
    return kind && (kind->bearsOnTimestamp || kind->needsMailboxIds);
}

bool TaskQueue::anyWaitsOutBackOff() const
{
    return firstBackOffRank != noBackOff;
}

void TaskQueue::endBackOff()
{
    QMutexLocker locker(&taskListMutex);
    for (TaskItem &item : items)
        item.waitingOutBackOff = false;
    firstBackOffRank = noBackOff;
}

void TaskQueue::holdUserTasks(bool hold)
{
    QMutexLocker locker(&taskListMutex);
    userTasksHeld = hold;
}

bool TaskQueue::rowsGone(const TaskItem &item, int taskId)
{
    const TaskKind *kind = TaskKind::of(item.type);
    {
        QMutexLocker locker(&taskListMutex);
        if (!kind || !kind->persistedName || taskId <= 0 || unsaved.contains(item.sequence))
            return false;
    }
    return database->hasTaskRows(taskId) == false;
}

bool TaskQueue::nextIsUserTask() const
{
    QMutexLocker locker(&taskListMutex);
    const auto next =
        std::find_if(items.cbegin(), items.cend(), [this](const TaskItem &item) { return !isHeld(item); });
    if (next == items.cend())
        return false;
    const TaskKind *kind = TaskKind::of(next->type);
    return kind && kind->persistedName;
}

bool TaskQueue::nextCallsService() const
{
    QMutexLocker locker(&taskListMutex);
    const auto next =
        std::find_if(items.cbegin(), items.cend(), [this](const TaskItem &item) { return !isHeld(item); });
    // Nothing to take but a pending sync: the change query that takeNext() makes calls the service.
    const TaskKind *kind = TaskKind::of(next == items.cend() ? int(TaskType::GET_MODIFIED_OBJECTS) : next->type);
    return !kind || kind->callsService;
}

int TaskQueue::queuedChangeCount() const
{
    QMutexLocker locker(&taskListMutex);
    return int(std::count_if(items.cbegin(), items.cend(), [](const TaskItem &item) {
        const TaskKind *kind = TaskKind::of(item.type);
        return kind && kind->persistedName;
    }));
}

int TaskQueue::unsavedCount() const
{
    QMutexLocker locker(&taskListMutex);
    return int(unsaved.size());
}

bool TaskQueue::saveUnsaved(const QList<TaskItem> &heldOutside)
{
    QMutexLocker locker(&taskListMutex);
    for (const QList<TaskItem> *tasks : {&std::as_const(items), &heldOutside}) {
        for (const TaskItem &item : *tasks) {
            if (unsaved.contains(item.sequence) && LocalTaskWriter(database, item.type, item.argument).save())
                unsaved.remove(item.sequence);
        }
    }
    return unsaved.isEmpty();
}

void TaskQueue::markUnsaved(const QList<TaskItem> &heldOutside)
{
    QMutexLocker locker(&taskListMutex);
    for (const QList<TaskItem> *tasks : {&std::as_const(items), &heldOutside}) {
        for (const TaskItem &item : *tasks) {
            const TaskKind *kind = TaskKind::of(item.type);
            if (kind && kind->persistedName)
                unsaved.insert(item.sequence);
        }
    }
}

bool TaskQueue::isIdle() const
{
    QMutexLocker locker(&taskListMutex);
    return std::all_of(items.cbegin(), items.cend(), [this](const TaskItem &item) { return isHeld(item); }) &&
           (!syncPending || anyWaitsOutBackOff());
}

TaskItem TaskQueue::takeNext()
{
    QMutexLocker locker(&taskListMutex);
    const auto next = std::find_if(items.begin(), items.end(), [this](const TaskItem &item) {
        return !isHeld(item);
    });
    if (next == items.end()) {
        syncPending = false;
        return TaskItem(TaskType::GET_MODIFIED_OBJECTS, QVariant(0));
    }
    const TaskItem item = *next;
    items.erase(next);
    return item;
}

void TaskQueue::requeue(const TaskItem &item)
{
    QMutexLocker locker(&taskListMutex);
    items.prepend(item);
    std::sort(items.begin(), items.end());
    if (item.waitingOutBackOff)
        firstBackOffRank = std::min(firstBackOffRank, item.rank());
}

QList<TaskItem> TaskQueue::queued(const std::function<bool(const TaskItem &)> &which) const
{
    QMutexLocker locker(&taskListMutex);
    QList<TaskItem> found;
    std::copy_if(items.cbegin(), items.cend(), std::back_inserter(found), which);
    return found;
}

QList<TaskItem> TaskQueue::take(const std::function<bool(const TaskItem &)> &which)
{
    QMutexLocker locker(&taskListMutex);
    QList<TaskItem> taken;
    items.removeIf([&](const TaskItem &item) {
        if (!which(item))
            return false;
        taken.append(item);
        return true;
    });
    // One of them may have been the first to wait out the back-off: the rest hold back no more than theirs.
    firstBackOffRank = noBackOff;
    for (const TaskItem &item : std::as_const(items)) {
        if (item.waitingOutBackOff)
            firstBackOffRank = std::min(firstBackOffRank, item.rank());
    }
    return taken;
}

void TaskQueue::finish(const TaskItem &item)
{
    {
        QMutexLocker locker(&taskListMutex);
        unsaved.remove(item.sequence);
    }
    releaseTaskArgument(item.type, item.argument);
}

void TaskQueue::clear()
{
    QList<TaskItem> released;
    {
        QMutexLocker locker(&taskListMutex);
        released.swap(items);
        syncPending = false;
        firstBackOffRank = noBackOff;
        // A task taken and not handed back keeps its mark: it may still fail and come back.
        for (const TaskItem &item : std::as_const(released))
            unsaved.remove(item.sequence);
    }
    for (const TaskItem &item : std::as_const(released))
        releaseTaskArgument(item.type, item.argument);
}

void TaskQueue::restore(QList<TaskItem> &out)
{
    QSet<int> skipped;
    QList<PendingRewrite> rewrites;
    {
        QMutexLocker locker(&taskListMutex);
        if (pendingIsCurrent()) {
            skipped = pendingCompletions;
            rewrites = pendingRewrites;
        }
    }
    const qsizetype first = out.size();
    LocalTaskReader(database, &out, skipped).loadAll();
    for (const PendingRewrite &pending : std::as_const(rewrites)) {
        const LocalIdRewrite rewrite(pending.localId, pending.serviceId);
        for (qsizetype i = first; i < out.size(); ++i)
            rewrite.applyTo(out.at(i));
    }
}

bool TaskQueue::pendingIsCurrent()
{
    if (pendingCustomer == SettingsStore::instance().customerId())
        return true;
    // That customer's cache is closed; what failed on it will be restored from its rows at its next log-in.
    pendingRewrites.clear();
    pendingCompletions.clear();
    pendingCustomer = 0;
    return false;
}

bool TaskQueue::replaceLocalId(int localId, int serviceId, int ownerTaskId,
                               const QList<TaskItem> &heldOutside)
{
    QMutexLocker locker(&taskListMutex);
    const LocalIdRewrite rewrite(localId, serviceId);
    for (const QList<TaskItem> *tasks : {&std::as_const(items), &heldOutside}) {
        for (const TaskItem &item : *tasks)
            rewrite.applyTo(item);
    }
    if (database->rewriteTaskReferences(localId, serviceId))
        return true;
    pendingIsCurrent();
    pendingCustomer = SettingsStore::instance().customerId();
    pendingRewrites.append({localId, serviceId, ownerTaskId});
    return false;
}

bool TaskQueue::waitsForRewrite(int taskId) const
{
    return std::any_of(pendingRewrites.cbegin(), pendingRewrites.cend(),
                       [taskId](const PendingRewrite &pending) { return pending.ownerTaskId == taskId; });
}

bool TaskQueue::complete(int taskId)
{
    QMutexLocker locker(&taskListMutex);
    // What failed on another customer's cache is forgotten first.
    pendingIsCurrent();
    if (!waitsForRewrite(taskId) && deleteCompletedTask(*database, taskId))
        return true;
    completeLater(taskId);
    return false;
}

void TaskQueue::completeLater(int taskId)
{
    pendingCustomer = SettingsStore::instance().customerId();
    pendingCompletions.insert(taskId);
}

bool TaskQueue::discard(int taskId)
{
    return discardAll({taskId});
}

bool TaskQueue::discardAll(const QList<int> &taskIds)
{
    QMutexLocker locker(&taskListMutex);
    pendingIsCurrent();
    if (std::any_of(taskIds.cbegin(), taskIds.cend(), [this](int taskId) { return waitsForRewrite(taskId); }))
        return false;
    // Each task's own unit nests in this one and commits into it.
    const bool oneUnit = taskIds.size() > 1;
    if (oneUnit && !database->beginTransaction())
        return false;
    const bool deleted = std::all_of(taskIds.cbegin(), taskIds.cend(),
                                     [this](int taskId) { return database->deleteTask(taskId); });
    if (oneUnit && !(deleted && database->commitTransaction())) {
        database->rollbackTransaction();
        return false;
    }
    if (!deleted)
        return false;
    for (const int taskId : taskIds) {
        if (QFileInfo::exists(taskDirectoryPath(taskId)) && !removeTaskDirectory(taskId))
            completeLater(taskId);
    }
    return true;
}

bool TaskQueue::retryPending()
{
    QMutexLocker locker(&taskListMutex);
    if (!pendingIsCurrent())
        return true;
    for (auto pending = pendingRewrites.begin(); pending != pendingRewrites.end();) {
        if (database->rewriteTaskReferences(pending->localId, pending->serviceId))
            pending = pendingRewrites.erase(pending);
        else
            ++pending;
    }
    for (auto taskId = pendingCompletions.begin(); taskId != pendingCompletions.end();) {
        if (!waitsForRewrite(*taskId) && deleteCompletedTask(*database, *taskId))
            taskId = pendingCompletions.erase(taskId);
        else
            ++taskId;
    }
    return pendingRewrites.isEmpty() && pendingCompletions.isEmpty();
}

int TaskQueue::unsettledCount()
{
    QMutexLocker locker(&taskListMutex);
    if (!pendingIsCurrent())
        return 0;
    // A rewrite waits for its record's own task, counted once among the completions.
    const auto ownerless = std::count_if(pendingRewrites.cbegin(), pendingRewrites.cend(), [this](const PendingRewrite &pending) {
        return !pendingCompletions.contains(pending.ownerTaskId);
    });
    return int(pendingCompletions.size() + ownerless);
}
