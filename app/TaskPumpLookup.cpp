// TaskPump: what the lookup of lost answers learns from the tasks' outcomes. It sees every list and every
// fetched batch before the applier does, so that a batch and the creations it settles are stored together.
#include "TaskPump.h"

#include "ObjectRef.h"
#include "OutcomeLookup.h"
#include "TaskKind.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskType.h"

void TaskPump::restoreSession(const QList<TaskItem> &restored)
{
    m_lookup.restoreClock();
    for (const TaskItem &task : restored) {
        // One that may have gone out waits for what the service lists before it goes again.
        if (m_lookup.holdIfNoted(task))
            continue;
        // The rows are in the cache already: queued, not persisted again.
        m_tasks.add(task.type, task.argument, true);
    }
}

void TaskPump::showLookup(TaskOutcome &outcome)
{
    switch (outcome.task.type) {
    case TaskType::REVIEW_OBJECTS:
        m_lookup.listed(outcome.changes.entries, true);
        break;
    case TaskType::GET_MODIFIED_OBJECTS:
        m_lookup.listed(outcome.changes.entries, false);
        break;
    case TaskType::GET_OBJECTS:
        if (outcome.objects)
            outcome.lookedUp = m_lookup.match(*outcome.objects);
        break;
    default:
        break;
    }
}

void TaskPump::tellLookupStored(const TaskOutcome &outcome)
{
    if (!outcome.objects)
        return;
    if (!outcome.batchStored) {
        // Asked for again after the back-off: the creations it would have settled wait for it.
        m_lookup.fetchNotStored();
        return;
    }
    if (const auto *asked = taskRecord<QList<ObjectRef>>(outcome.task.type, outcome.task.argument))
        m_lookup.fetchStored(*asked);
}
