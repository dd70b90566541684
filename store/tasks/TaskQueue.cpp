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
#include <algorithm>
#include <iterator>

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
    if (type == TaskType::GET_MODIFIED_OBJECTS) {
        queueChangeQuery();
        return true;
    }
    const bool persisted = noPersist || persist(type, argument);
    append(type, argument, persisted);
    return persisted;
}

void TaskQueue::addProgramTask(int type, const QVariant &argument)
{
    const TaskKind *kind = TaskKind::of(type);
    Q_ASSERT_X(!kind || !kind->save, "TaskQueue::addProgramTask", "a change of the user's: add() says if saved");
    // LocalTaskWriter writes nothing for a kind without a save: add() is true for it.
    add(type, argument);
}

bool TaskQueue::requestSync()
{
    return queueChangeQuery();
}

void TaskQueue::requestLaterSync()
{
    syncPending = true;
    append(TaskType::GET_MODIFIED_OBJECTS, QVariant(0), true);
}

bool TaskQueue::queueChangeQuery()
{
    syncPending = true;
    // Each contact of an import asks for a synchronisation when it is made: a query for each would list the
    // same changes a thousand times before the first fetch.
    const bool waiting = std::any_of(items.cbegin(), items.cend(), [](const TaskItem &item) {
        return item.type == TaskType::GET_MODIFIED_OBJECTS;
    });
    if (!waiting)
        append(TaskType::GET_MODIFIED_OBJECTS, QVariant(0), true);
    return !waiting;
}

QList<TaskItem> TaskQueue::addAll(const QList<TaskItem> &tasks)
{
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
        if (task.type == TaskType::GET_MODIFIED_OBJECTS) {
            queueChangeQuery();
            continue;
        }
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
    for (TaskItem &item : items)
        item.waitingOutBackOff = false;
    firstBackOffRank = noBackOff;
}

void TaskQueue::holdUserTasks(bool hold)
{
    userTasksHeld = hold;
}

bool TaskQueue::rowsGone(const TaskItem &item, int taskId)
{
    const TaskKind *kind = TaskKind::of(item.type);
    if (!kind || !kind->persistedName || taskId <= 0 || unsaved.contains(item.sequence))
        return false;
    return database->hasTaskRows(taskId) == false;
}

QList<TaskItem>::const_iterator TaskQueue::firstFree() const
{
    return std::find_if(items.cbegin(), items.cend(), [this](const TaskItem &item) { return !isHeld(item); });
}

bool TaskQueue::nextIsUserTask() const
{
    const auto next = firstFree();
    if (next == items.cend())
        return false;
    const TaskKind *kind = TaskKind::of(next->type);
    return kind && kind->persistedName;
}

bool TaskQueue::nextCallsService() const
{
    const auto next = firstFree();
    // Nothing to take but a pending sync: the change query that takeNext() makes calls the service.
    const TaskKind *kind = TaskKind::of(next == items.cend() ? int(TaskType::GET_MODIFIED_OBJECTS) : next->type);
    return !kind || kind->callsService;
}

bool TaskQueue::nextIsFetch() const
{
    const auto next = firstFree();
    return next != items.cend() && next->type == TaskType::GET_OBJECTS;
}

bool TaskQueue::wouldTakeAgain(const TaskItem &item) const
{
    if (isHeld(item))
        return false;
    const auto next = firstFree();
    return next == items.cend() || item < *next;
}

int TaskQueue::queuedChangeCount() const
{
    return int(std::count_if(items.cbegin(), items.cend(), [](const TaskItem &item) {
        const TaskKind *kind = TaskKind::of(item.type);
        return kind && kind->persistedName;
    }));
}

int TaskQueue::unsavedCount() const
{
    return int(unsaved.size());
}

bool TaskQueue::saveUnsaved(const QList<TaskItem> &heldOutside)
{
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
    return std::all_of(items.cbegin(), items.cend(), [this](const TaskItem &item) { return isHeld(item); }) &&
           (!syncPending || anyWaitsOutBackOff());
}

TaskItem TaskQueue::takeNext()
{
    const auto next = firstFree();
    if (next == items.cend()) {
        syncPending = false;
        return TaskItem(TaskType::GET_MODIFIED_OBJECTS, QVariant(0));
    }
    const TaskItem item = *next;
    items.erase(next);
    return item;
}

void TaskQueue::requeue(const TaskItem &item)
{
    items.prepend(item);
    std::sort(items.begin(), items.end());
    if (item.waitingOutBackOff)
        firstBackOffRank = std::min(firstBackOffRank, item.rank());
}

QList<TaskItem> TaskQueue::queued(const std::function<bool(const TaskItem &)> &which) const
{
    QList<TaskItem> found;
    std::copy_if(items.cbegin(), items.cend(), std::back_inserter(found), which);
    return found;
}

QList<TaskItem> TaskQueue::take(const std::function<bool(const TaskItem &)> &which)
{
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
    unsaved.remove(item.sequence);
    releaseTaskArgument(item.type, item.argument);
}

void TaskQueue::clear()
{
    QList<TaskItem> released;
    released.swap(items);
    syncPending = false;
    firstBackOffRank = noBackOff;
    // A task taken and not handed back keeps its mark: it may still fail and come back.
    for (const TaskItem &item : std::as_const(released))
        unsaved.remove(item.sequence);
    for (const TaskItem &item : std::as_const(released))
        releaseTaskArgument(item.type, item.argument);
}

void TaskQueue::restore(QList<TaskItem> &out)
{
    QSet<int> skipped;
    QList<TaskSettle::Rewrite> rewrites;
    if (pendingIsCurrent()) {
        for (const TaskSettle &pending : std::as_const(pendingSettles)) {
            skipped.unite(QSet<int>(pending.removed().cbegin(), pending.removed().cend()));
            rewrites += pending.rewrites();
        }
    }
    const qsizetype first = out.size();
    LocalTaskReader(database, &out, skipped).loadAll();
    for (const TaskSettle::Rewrite &pending : std::as_const(rewrites)) {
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
    pendingSettles.clear();
    pendingDirectories.clear();
    pendingCustomer = 0;
    return false;
}

void TaskQueue::replaceLocalId(int localId, int serviceId, TaskSettle &settle,
                               const QList<TaskItem> &heldOutside)
{
    const LocalIdRewrite rewrite(localId, serviceId);
    for (const QList<TaskItem> *tasks : {&std::as_const(items), &heldOutside}) {
        for (const TaskItem &item : *tasks)
            rewrite.applyTo(item);
    }
    settle.rewrite(localId, serviceId);
}

bool TaskQueue::settle(const TaskSettle &settle)
{
    // What failed on another customer's cache is forgotten first.
    pendingIsCurrent();
    pendingCustomer = SettingsStore::instance().customerId();
    // Those that wait first, as the settles of the tasks before it.
    writeSettles();
    if (writeSettle(settle))
        return true;
    pendingSettles.append(settle);
    return false;
}

bool TaskQueue::writeSettles()
{
    // Each in a unit of its own, in their order: one that cannot be written holds back none of the others,
    // which carry their own claims and rewrites.
    for (auto pending = pendingSettles.begin(); pending != pendingSettles.end();) {
        if (writeSettle(*pending))
            pending = pendingSettles.erase(pending);
        else
            ++pending;
    }
    return pendingSettles.isEmpty();
}

bool TaskQueue::writeSettle(const TaskSettle &settle)
{
    // Where the unit cannot even begin, no part is written on its own.
    if (!database->beginTransaction(CacheDatabase::Unit::Task))
        return false;
    if (!settle.writeInto(*database) || !database->commitTransaction()) {
        database->rollbackTransaction();
        return false;
    }
    // Rows first: a directory without rows is never restored, rows without their directory would be.
    for (int taskId : settle.removed()) {
        if (QFileInfo::exists(taskDirectoryPath(taskId)) && !removeTaskDirectory(taskId))
            removeDirectoryLater(taskId);
    }
    return true;
}

void TaskQueue::removeDirectoryLater(int taskId)
{
    pendingCustomer = SettingsStore::instance().customerId();
    pendingDirectories.insert(taskId);
}

bool TaskQueue::discard(int taskId)
{
    return discardAll({taskId});
}

bool TaskQueue::discardAll(const QList<int> &taskIds)
{
    pendingIsCurrent();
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
            removeDirectoryLater(taskId);
    }
    return true;
}

bool TaskQueue::retryPending()
{
    if (!pendingIsCurrent())
        return true;
    writeSettles();
    for (auto taskId = pendingDirectories.begin(); taskId != pendingDirectories.end();) {
        if (!QFileInfo::exists(taskDirectoryPath(*taskId)) || removeTaskDirectory(*taskId))
            taskId = pendingDirectories.erase(taskId);
        else
            ++taskId;
    }
    return pendingSettles.isEmpty() && pendingDirectories.isEmpty();
}

int TaskQueue::unsettledCount()
{
    if (!pendingIsCurrent())
        return 0;
    int count = 0;
    for (const TaskSettle &pending : std::as_const(pendingSettles))
        count += int(pending.removed().size());
    return count;
}

bool TaskQueue::settlePending()
{
    return pendingIsCurrent() && !pendingSettles.isEmpty();
}
