#include "LostAnswerTasks.h"

#include "CreationDependency.h"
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
        if (outcome.objects)
            outcome.lookedUp = m_lookup.match(*outcome.objects);
        askRenamed();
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
    const OutcomeLookup::Decisions decided = m_lookup.decide();
    for (const TaskItem &task : decided.again)
        m_tasks.requeue(task);
    // Once all are back: what waited behind a creation goes with it.
    for (const TaskItem &task : decided.again)
        emit requeued(task);
    for (const TaskItem &task : decided.released) {
        m_tasks.requeue(task);
        emit requeued(task);
        emit askedGoesAgain(task);
    }
    for (const TaskItem &task : decided.ask)
        emit resendAsked(task);
    askRenamed();
    // A fetch is never persisted: it is always queued.
    if (!decided.fetchAgain.isEmpty())
        m_tasks.addProgramTask(TaskType::GET_OBJECTS,
                               recordToVariant(new QList<ObjectRef>(decided.fetchAgain)));
    m_lookup.forgetOldClaims();
    for (const TaskItem &task : m_lookup.takeRestoredAsks())
        emit resendAsked(task);
    sendReleased();
}

void LostAnswerTasks::settleAsked(int sequence, bool again, int namedCopy)
{
    const std::optional<TaskItem> task = m_lookup.settleAsked(sequence, again, namedCopy);
    if (!task)
        return;
    if (!again) {
        const QList<TaskItem> dependants = takeDependants(*task);
        // The creation's rows and its dependants' go in one unit; one not written now is written before the
        // next task, and the changes wait.
        if (!m_settler.drop(*task, dependants))
            emit settleNotWritten();
        emit takenAsDone(*task, dependants);
        m_tasks.finish(*task);
        for (const TaskItem &dependant : dependants)
            m_tasks.finish(dependant);
    } else {
        m_tasks.requeue(*task);
        emit requeued(*task);
    }
    // The answer may leave other sends asked about with nothing listed that could be theirs, or name another
    // item to them.
    sendReleased();
    askRenamed();
}

void LostAnswerTasks::sendReleased()
{
    for (const TaskItem &task : m_lookup.takeReleased()) {
        m_tasks.requeue(task);
        emit requeued(task);
        emit askedGoesAgain(task);
    }
}

void LostAnswerTasks::askRenamed()
{
    for (const TaskItem &task : m_lookup.takeRenamed())
        emit resendAsked(task);
}

QList<TaskItem> LostAnswerTasks::takeDependants(const TaskItem &creation)
{
    QList<TaskItem> taken;
    QSet<int> gone{localIdOf(creation)};
    QSet<int> seen;
    gone.remove(0);
    while (!gone.isEmpty()) {
        seen += gone;
        const auto names = [&gone](const TaskItem &task) { return namedLocalIds(task).intersects(gone); };
        const QList<TaskItem> more = m_lookup.takeBehind(names) + m_tasks.take(names);
        taken += more;
        gone.clear();
        for (const TaskItem &task : more)
            gone.insert(localIdOf(task));
        gone.remove(0);
        gone -= seen;
    }
    return taken;
}
