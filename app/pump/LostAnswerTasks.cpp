#include "LostAnswerTasks.h"

#include "ObjectRef.h"
#include "OutcomeLookup.h"
#include "RecordVariant.h"
#include "TaskKind.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskSettler.h"
#include "TaskType.h"

LostAnswerTasks::LostAnswerTasks(TaskQueue &tasks, OutcomeLookup &lookup, TaskSettler &settler,
                                 QObject *parent)
    : QObject(parent), m_tasks(tasks), m_lookup(lookup), m_settler(settler)
{
}

void LostAnswerTasks::restoreSession(const QList<TaskItem> &restored)
{
    m_lookup.restoreClock();
    for (const TaskItem &task : restored) {
        // One that may have gone out waits for what the service lists before it goes again.
        if (m_lookup.holdIfNoted(task))
            continue;
        // The rows are in the cache already: queued, not persisted again, which cannot fail.
        m_tasks.add(task.type, task.argument, true);
    }
}

void LostAnswerTasks::endSession()
{
    for (const TaskItem &task : m_lookup.takeAll())
        m_tasks.finish(task);
    emit asksEnded();
}

void LostAnswerTasks::lookUp(const TaskItem &task)
{
    m_lookup.hold(task);
    // At once, not at the next cycle: the task waits for what it lists.
    m_tasks.requestLaterSync();
}

void LostAnswerTasks::show(TaskOutcome &outcome)
{
    switch (outcome.task.type) {
    case TaskType::REVIEW_OBJECTS:
        m_lookup.listed(outcome.changes.entries, true);
        break;
    case TaskType::GET_MODIFIED_OBJECTS:
        m_lookup.listed(outcome.changes.entries, false);
        break;
    case TaskType::GET_OBJECTS:
        if (outcome.objects) {
            const OutcomeLookup::Matched matched = m_lookup.match(*outcome.objects);
            outcome.lookedUp = matched.made;
            sendAgain(matched.released);
            askAgain(matched.renamed);
        }
        break;
    default:
        break;
    }
}

void LostAnswerTasks::tellStored(const TaskOutcome &outcome)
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

void LostAnswerTasks::settleDecided()
{
    // The creations whose list is in and fetched are decided: what matched nothing goes again; where a
    // listed object could not be read, the user says.
    const OutcomeLookup::CycleEnd end = m_lookup.endCycle();
    const OutcomeLookup::Decisions &decided = end.decided;
    for (const TaskItem &task : decided.again)
        m_tasks.requeue(task);
    // Once all are back: what waited behind a creation goes with it.
    for (const TaskItem &task : decided.again)
        emit requeued(task);
    sendAgain(decided.released);
    askAgain(decided.ask);
    askAgain(end.renamed);
    // A fetch is never persisted: it is always queued.
    if (!decided.fetchAgain.isEmpty())
        m_tasks.addProgramTask(TaskType::GET_OBJECTS,
                               recordToVariant(new QList<ObjectRef>(decided.fetchAgain)));
    askAgain(end.restoredAsks);
    sendAgain(end.released);
}

void LostAnswerTasks::settleAsked(int sequence, bool again, int namedCopy)
{
    const TaskSettler::Answer answer = m_settler.settleAnswer(sequence, again, namedCopy);
    if (!answer.task)
        return;
    // One not written now is written before the next task, and the changes wait: a send again among them.
    if (!answer.written)
        emit settleNotWritten();
    if (!again) {
        emit takenAsDone(*answer.task, answer.dependants);
        m_tasks.finish(*answer.task);
        for (const TaskItem &dependant : answer.dependants)
            m_tasks.finish(dependant);
    } else {
        m_tasks.requeue(*answer.task);
        emit requeued(*answer.task);
    }
    sendAgain(answer.released);
    askAgain(answer.renamed);
}

void LostAnswerTasks::sendAgain(const QList<TaskItem> &released)
{
    for (const TaskItem &task : released) {
        m_tasks.requeue(task);
        emit requeued(task);
        emit askedGoesAgain(task);
    }
}

void LostAnswerTasks::askAgain(const QList<TaskItem> &asked)
{
    for (const TaskItem &task : asked)
        emit resendAsked(task);
}
