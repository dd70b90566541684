#pragma once

#include "TaskItem.h"

#include <QList>
#include <QObject>
#include <QSet>

class TaskQueue;

// The tasks the service refused, parked outside the queue so that they hold back nothing until a later
// round, in which each is tried once again. What names a parked creation waits with it and comes back
// behind it; a record made here that the user deletes is given up with every change that names it, now or,
// while its creation is on its way, once it comes back. GUI thread only.
class ParkedTasks : public QObject
{
    Q_OBJECT

public:
    // The queue outlives this object.
    explicit ParkedTasks(TaskQueue &tasks, QObject *parent = nullptr);

    // A round begins with each cycle asked for (by its timer, a change of the user's, new settings) and at
    // the end of each back-off, which a cycle held up by a refusal waits for: a refused task is tried at
    // most once a round, however many change queries a round runs.
    void beginRound() { ++m_round; }
    // A task the service refused, for the reason it stated, waits for a later round.
    void park(const TaskItem &task, const QString &reason);
    // Whether the task was parked with a parked creation that it names (its record's own, or the group or
    // folder it goes into): sent now, it would name what the service does not hold, or change a record
    // before its creation.
    bool holdWithCreation(const TaskItem &task);
    // Queues again the tasks parked in earlier rounds, or all of them.
    void requeue(bool all = false);
    // At the session's end: the queue lets go of them, and of the deletions waiting for a creation.
    void finish();
    QList<TaskItem> tasks() const;

    enum class GiveUp {
        Done,
        // Not parked (any more): it is queued, running, or its outcome is being looked up.
        BeingSent,
        // Its stored rows could not be deleted: it stays parked, as a restart would find it.
        NotSaved,
    };
    // Whether a send that the service refused waits here: the only send the user may give up.
    bool isParkedSend(int taskId) const;
    // The user gives up such a send: it is dropped with its stored rows, and never goes.
    GiveUp giveUpSend(int taskId);

    enum class Withdrawal {
        // Its creation and every change that named it are given up with their stored rows: nothing of it
        // reaches the service, now or after a new start.
        Done,
        // Its creation, or a change that names it, is running or its outcome is being looked up: the service
        // may hold the record, so a deletion has to follow. Should the creation be refused or not reach the
        // service after all, it is given up then (deletedOnItsWay()).
        OnItsWay,
        // Their stored rows could not be deleted: everything stays as it was.
        NotSaved,
    };
    // The user deletes a record made here (named by its local id) that the service may not hold: while its
    // creation is only queued or parked, the creation, the changes that name the record, and those that name
    // what they create in turn, are given up. onItsWay: the tasks running or held for a lookup. withdrawn()
    // hands them over first.
    Withdrawal withdraw(int localId, const QList<TaskItem> &onItsWay);
    // Whether the user deleted the record while its creation was on its way: should the creation come back
    // (queued or parked again), it is withdrawn then.
    bool deletedOnItsWay(int localId) const { return localId != 0 && m_deletedOnItsWay.contains(localId); }

signals:
    // A send the service refused, for the reason it stated (empty when none), waits for a later cycle; its
    // pending row shows as not sent meanwhile.
    void sendParked(int taskId, const QString &reason);
    // A parked send is queued again: it is on its way to the service.
    void parkedSendResumed(int taskId);
    // A new contact group, contact or folder, named by its local id, that the service refused for the reason
    // it stated (empty when none) waits for a later cycle, and the changes that name it wait with it.
    void creationParked(int localId, const QString &reason);
    // A parked creation is queued again: it is on its way to the service.
    void parkedCreationResumed(int localId);
    // The creation of a record the user deleted (localId), and the changes that named it, are given up
    // and never go; they are released right after.
    void withdrawn(int localId, const QList<TaskItem> &tasks);

private:
    struct Parked
    {
        TaskItem task;
        // The round in which the service refused it.
        int round;
    };
    QList<Parked>::const_iterator findSend(int taskId) const;

    TaskQueue &m_tasks;
    QList<Parked> m_parked;
    int m_round = 0;
    // Local ids of records the user deleted while their creation was on its way.
    QSet<int> m_deletedOnItsWay;
};
