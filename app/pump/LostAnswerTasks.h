#pragma once

#include "TaskItem.h"

#include <QList>
#include <QObject>

class OutcomeLookup;
class TaskQueue;
class TaskSettler;
struct TaskOutcome;

// The pump's side of the lookup of lost answers (OutcomeLookup decides): it holds a task whose answer was
// lost for a listing of the service's changes, shows the lookup every list and fetched batch, and carries
// out what the lookup decides and what the user answers: a task goes back to the queue (requeued()), is
// asked about, or is dropped with what waits for it. GUI thread only.
class LostAnswerTasks : public QObject
{
    Q_OBJECT

public:
    // The queue, the lookup and the settler outlive this object.
    LostAnswerTasks(TaskQueue &tasks, OutcomeLookup &lookup, TaskSettler &settler, QObject *parent = nullptr);

    // At log-in, the account's cache open: what it kept of the service's dates is taken up again, and the
    // tasks restored from it are queued, or held for a lookup when their rows say they may have gone out.
    void restoreSession(const QList<TaskItem> &restored);
    // At the session's end the queue lets go of the held tasks: their rows keep the note, and the next
    // session looks them up first.
    void endSession();
    // A creation whose answer was lost waits for a listing of the service's changes, asked for at once.
    void lookUp(const TaskItem &task);
    // The lookup sees each list and each fetched batch before it is settled (what was listed; the held
    // creations a batch settles), so that a batch and the creations it settles are stored together, and
    // learns after it whether the batch was stored.
    void show(TaskOutcome &outcome);
    void tellStored(const TaskOutcome &outcome);
    // At the cycle's end, what the lookup decided is carried out: what matched nothing is queued again, what
    // it cannot tell is asked, what it could not read is fetched once more; then the restored tasks that an
    // earlier session asked the user about are asked again, or go where nothing listed can be theirs any
    // more.
    void settleDecided();
    // The user's answer on a task of resendAsked(): it goes again, or counts as done, its question having
    // named the listed item namedCopy (0: none, or the one it names now).
    void settleAsked(int sequence, bool again, int namedCopy = 0);

signals:
    // A held task is back in the queue, to go again.
    void requeued(const TaskItem &task);
    // A creation whose answer was lost may have been made: the service listed an object that may be its
    // result and that could not be read. The task waits for settleAsked().
    // Emitted again for a task asked about whose question names another item since: its words are new.
    void resendAsked(const TaskItem &task);
    // A task asked about (resendAsked()) was decided without an answer: nothing listed can be its own any
    // more (another of the user's sends took it), and it goes again. Its question, if still up, is void.
    void askedGoesAgain(const TaskItem &task);
    // The session ended: no question asked in it can be answered any more; its tasks are asked again in the
    // next.
    void asksEnded();
    // The user said such a creation is not to go again: its rows are gone (or go before the next task, after
    // settleNotWritten), and its pending row is to go. The dependants named it, or one of them, by a local id
    // that no service id will replace now: taken out of the queue and the lookup, they go with it, never
    // sent. All are released right after.
    void takenAsDone(const TaskItem &task, const QList<TaskItem> &dependants);
    // The unit of an answer could not be written: it is written before the next task, and the changes wait.
    void settleNotWritten();

private:
    // The tasks asked about that an answer or a match left with nothing listed that could be theirs go
    // again (askedGoesAgain()); those whose question is new are asked (resendAsked()).
    void sendAgain(const QList<TaskItem> &released);
    void askAgain(const QList<TaskItem> &asked);

    TaskQueue &m_tasks;
    OutcomeLookup &m_lookup;
    TaskSettler &m_settler;
};
