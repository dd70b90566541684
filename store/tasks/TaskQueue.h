#pragma once

#include "TaskItem.h"
#include "TaskSettle.h"

#include <QList>
#include <QSet>
#include <functional>
#include <limits>

class CacheDatabase;
class ObjectsRequest;

// The queue of pending tasks that the main window's pump runs one at a time. User tasks that change the
// account are persisted before they become visible in the queue. GUI thread only: the pump's worker is
// handed each task's record at its start and never reaches the queue, so nothing here is locked.
//
// The queue owns the records that its tasks' arguments point to, and it alone releases them: clear() and
// the destructor those of the tasks still queued, finish() that of a task taken with takeNext() once the
// pump is done with it.
class TaskQueue
{
public:
    explicit TaskQueue(CacheDatabase *database);
    ~TaskQueue();
    TaskQueue(const TaskQueue &) = delete;
    TaskQueue &operator=(const TaskQueue &) = delete;

    // Persists the task unless noPersist is set (restored tasks are stored already), then queues it: last,
    // or, for a change of the user's (a persisted kind), ahead of the tasks at the end of the queue that
    // are ranked after it (see TaskItem's order). The queue owns the record from then on. A change query goes as requestSync() says. False when the task
    // could not be persisted: it is queued all the same, so that nothing is lost in this run. Kinds that are
    // never persisted (the synchronisation's tasks, the Outlook import) are always added: addProgramTask.
    bool add(int type, const QVariant &argument, bool noPersist = false);
    // Queues a task of the program's own, of a kind that is never persisted (the synchronisation's, the
    // start-up's, the update check, the Outlook import): nothing is written for it, so nothing can fail.
    void addProgramTask(int type, const QVariant &argument);
    // Persists the tasks as add() does, in one unit of the cache when there are several (one commit and one
    // disk sync for all of them, where each add() costs its own), then queues them. When that
    // unit cannot be committed, each task is written again on its own. Returns the tasks that could not be
    // persisted: they are queued all the same, each where add() would queue it.
    QList<TaskItem> addAll(const QList<TaskItem> &tasks);
    // Marks a sync as pending and queues a change query, which is never persisted and so cannot fail, unless
    // one is queued already: a synchronisation asked for while one waits is that one. True when a query was
    // queued. add() does the same with a change query.
    bool requestSync();
    // Queues a change query of its own behind any that waits, and marks a sync as pending: what it lists
    // begins where the waiting one's list ends (the lookup of a lost answer needs a list from after its
    // attempt, which a query queued before the attempt may begin long before).
    void requestLaterSync();
    // True also when every queued task is held: by holdUserTasks(), or by a task waiting out its back-off,
    // which holds back the tasks ranked after it that bear on the timestamp or need the mailbox ids (see
    // TaskKind). While such a task waits, a pending sync asks for no new change query either.
    bool isIdle() const;
    // The first task not held; on an empty list a new change query, which clears the pending sync. The
    // task's record stays the queue's: hand the item back through requeue() or finish().
    TaskItem takeNext();
    // Puts a failed task back and orders the whole queue (see TaskItem's order).
    void requeue(const TaskItem &item);
    // The back-off has passed: the tasks waiting it out, and those they held, may be taken again.
    void endBackOff();
    // Copies of the queued tasks that which picks; they stay queued.
    QList<TaskItem> queued(const std::function<bool(const TaskItem &)> &which) const;
    // Takes the queued tasks that which picks out of the queue, as takeNext() takes one: hand each back
    // through finish().
    QList<TaskItem> take(const std::function<bool(const TaskItem &)> &which);
    // Releases the record of a task taken with takeNext() that will not run again (done, or given up).
    void finish(const TaskItem &item);
    // Empties the list and releases the records of its tasks; persisted rows and task directories stay. A
    // task taken and not handed back yet is left alone: the worker may still be running it.
    void clear();
    // Rewrites every reference to a record created offline (negative localId) in the queued tasks and in
    // the tasks taken from the queue that the caller holds back (heldOutside, e.g. parked; never one a
    // worker is running), once the service has given the record its id, so that this run sends the
    // service's id; their rows are rewritten by the settle of the record's creation, in its unit.
    void replaceLocalId(int localId, int serviceId, TaskSettle &settle,
                        const QList<TaskItem> &heldOutside = {});
    // Writes the settle in one unit of the cache, after the settles that could not be written before, each
    // in its own. True when it is committed. Otherwise nothing of it counts: its rows stay as they were,
    // retryPending() writes it again as a whole, and meanwhile its tasks are left out of every restore of
    // this run, whose rows take its rewrites.
    bool settle(const TaskSettle &settle);
    // Deletes the rows of a task given up before it ran. False
    // when they could not be deleted: nothing is left to retry, and the task is still the caller's to run or
    // to give up later. A directory that outlives its rows is removed by retryPending().
    bool discard(int taskId);
    // The same for several tasks given up together, in one unit of the cache: all their rows go, or none.
    bool discardAll(const QList<int> &taskIds);
    // Retries the settles and the removals of task directories that failed before; true when none is left.
    // Only for the customer whose cache they concern: for another, nothing is tried.
    bool retryPending();
    // The tasks settled in this run whose settle retryPending() has not yet written: a restart finds them
    // and looks up what they made. Only for the customer whose cache they concern.
    int unsettledCount();
    // Whether a settle waits to be written: a claim on what it made is not stored yet.
    bool settlePending();
    // While set, the tasks that change the account (those that are persisted) stay queued and are not
    // taken: the queue is idle when only they are left.
    void holdUserTasks(bool hold);
    // Whether the task, one taken with takeNext() and saved in the cache under taskId, has lost its rows
    // since: another copy of the program on the same data carried it out and settled it. Such a task is
    // never run again. False when its rows cannot be read (that tells nothing).
    bool rowsGone(const TaskItem &item, int taskId);
    // Whether the task that takeNext() would give now changes the account.
    bool nextIsUserTask() const;
    // Whether the task that takeNext() would give now calls the service (a change query when none is
    // queued).
    bool nextCallsService() const;
    // Whether the task that takeNext() would give now is a fetch of objects.
    bool nextIsFetch() const;
    // Whether takeNext() would give this task, taken before, were it queued again now: nothing holds it and
    // no task free to go ranks ahead of it.
    bool wouldTakeAgain(const TaskItem &item) const;
    // The queued tasks that change the account (those that are persisted), held ones included; not those
    // taken from the queue.
    int queuedChangeCount() const;
    // The tasks that add() could not persist and that are not done yet, wherever they are: queued, taken
    // and running, or held back by the caller. They are lost if the session ends now.
    int unsavedCount() const;
    // Persists those of them that are queued or among heldOutside (a task running on a worker is left for
    // later); true when none is left unsaved.
    bool saveUnsaved(const QList<TaskItem> &heldOutside = {});
    // The rows of every user task, queued or among heldOutside, are to be written again (they went with a
    // cache that was set aside): all of them count as unsaved until saveUnsaved() has written them.
    void markUnsaved(const QList<TaskItem> &heldOutside = {});
    // Appends the persisted tasks of the current customer, their records owned by the caller until it
    // adds them; nothing is queued by this call. Tasks this run has settled are left out, and the
    // service ids this run has learnt replace the local ids that their rows may still hold.
    void restore(QList<TaskItem> &out);

private:
    // Writes the task's rows, for the kinds that have any; false when they could not be written.
    bool persist(int type, const QVariant &argument);
    // requestSync(), for add() too.
    bool queueChangeQuery();
    // Queues the task as add() says, and returns it.
    TaskItem append(int type, const QVariant &argument, bool persisted);
    bool isHeld(const TaskItem &item) const;
    // The task that takeNext() would give now, or the end.
    QList<TaskItem>::const_iterator firstFree() const;
    bool waitsForBackOff(const TaskItem &item) const;
    bool anyWaitsOutBackOff() const;
    // Whether the pending work concerns the cache that is open now; forgets it when another customer's is.
    bool pendingIsCurrent();
    // Each pending settle in a unit of its own; true when none is left.
    bool writeSettles();
    bool writeSettle(const TaskSettle &settle);
    // retryPending() removes the directory of a task whose rows are gone.
    void removeDirectoryLater(int taskId);

    CacheDatabase *database;
    QList<TaskItem> items;
    bool syncPending = false;
    // The lowest rank of the tasks waiting out the back-off (only requeue() puts one in, only
    // endBackOff() and clear() let them go): which tasks they hold back is known without a scan.
    static constexpr int noBackOff = std::numeric_limits<int>::max();
    int firstBackOffRank = noBackOff;
    bool userTasksHeld = false;
    // The sequence numbers of the tasks that could not be persisted, until they are saved or finished.
    QSet<int> unsaved;
    // Work of the GUI thread that failed on the cache of pendingCustomer; see retryPending().
    int pendingCustomer = 0;
    QList<TaskSettle> pendingSettles;
    // Directories of tasks whose rows are gone.
    QSet<int> pendingDirectories;
};
