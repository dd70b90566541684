#pragma once

#include "OutcomeLookup.h"
#include "TaskSettle.h"

class CacheDatabase;
class WaitingTasks;
class MoveToFolderRequest;
class TaskQueue;
struct SettledChanges;
struct TaskOutcome;

// The owner of the lookup and of the unit that settles a task: what a task's success changes in the cache
// (its result stored, what it made claimed, the service's id taken over by what waits behind it) and the
// removal of its rows are written as one unit, so that after a crash at any instant either the task is still
// there and can recognise its own result, or it is gone and its result is stored. A unit the cache cannot
// write is tried again as a whole before the next task (TaskQueue::settle). What the window is to show of it
// is handed back; the settler knows neither the window nor the pump. GUI thread only.
class TaskSettler
{
public:
    // The cache and the queue outlive the settler.
    TaskSettler(CacheDatabase &cache, TaskQueue &tasks);

    OutcomeLookup &lookup() { return m_lookup; }
    const OutcomeLookup &lookup() const { return m_lookup; }

    // Settles the task's success and fills shown with what changed; a record made here takes the service's
    // id in the waiting tasks too, and nothing of the task's attempt is kept. False when the cache refused the result itself (a fetched batch): the task
    // is not done. written turns false when the unit that settles it could not be written now; the queue
    // tries it again before the next task, and the changes wait.
    bool settle(TaskOutcome &outcome, WaitingTasks &waiting, SettledChanges &shown, bool &written);
    // The user's answer on a creation whose answer was lost (LikeSendQuestions::settleAsked()), and what it
    // leaves the other questions.
    struct Answer
    {
        // The task asked about; none when it is no longer this session's, and nothing else is then done.
        std::optional<TaskItem> task;
        // The user said it is not to go again: its rows and those of the changes that depended on it (taken
        // out of the queue and the lookup: they named it by a local id that no service id will replace now)
        // go, in the unit of the answer.
        QList<TaskItem> dependants;
        // The answer's unit could not be written now: it is tried again as settle's, and until it is written
        // nothing of the answer is kept for a later start, and no call goes out (OutcomeLookup::beforeCall()).
        bool written = true;
        // The sends asked about that nothing listed can be the result of any more (they go again unasked),
        // and those whose question names another item now (asked again).
        QList<TaskItem> released;
        QList<TaskItem> renamed;
    };
    Answer settleAnswer(int sequence, bool again, int namedCopy);

private:
    // taken: the item the user took for the task's own, which no later lookup takes for another's.
    void drop(const TaskItem &task, const std::optional<QPair<int, int>> &taken, const QList<TaskItem> &dependants,
              TaskSettle &unit);
    // The tasks, queued or held behind it, that name the creation by its local id, and those that name
    // what they create in turn.
    QList<TaskItem> takeDependants(const TaskItem &creation);
    // False when the cache refused what the task brought.
    bool settleOutcome(TaskOutcome &outcome, WaitingTasks &waiting, SettledChanges &shown);
    void settleSend(int taskId, int serviceId, int status, SettledChanges &shown);
    void settleMove(const MoveToFolderRequest &move);
    // A change of a contact group, contact or folder the service made: its own id taken over where it was
    // made here.
    void settleChangedRecord(const TaskItem &task, WaitingTasks &waiting, SettledChanges &shown);
    // Stores the fetched objects, all or none, in a unit of their own, then settles the held creations the
    // lookup found they bring the results of; false when the cache refused them.
    bool settleObjects(TaskOutcome &outcome, WaitingTasks &waiting, SettledChanges &shown);
    // Such a task's result settled as its success would have been; the task is done with.
    void settleLookedUp(const TaskItem &task, const BaseObject &made, WaitingTasks &waiting, SettledChanges &shown);

    CacheDatabase &m_cache;
    TaskQueue &m_tasks;
    OutcomeLookup m_lookup;
    // The unit of the result being settled.
    TaskSettle m_settle;
};
