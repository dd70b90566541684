#pragma once

#include <QVariant>

// One queued task. Copies share the record that the argument points to; the item never frees it, the
// queue that holds the task does (TaskQueue).
class TaskItem
{
public:
    // Takes the next process-wide sequence number.
    TaskItem(int type, const QVariant &argument);
    TaskItem(int sequence, int type, const QVariant &argument);

    // By rank, then by order of creation.
    bool operator<(const TaskItem &other) const;
    // The rank of its type's row (TaskKind), or the rank right behind the user's tasks when it was put
    // there.
    int rank() const;

    int sequence;
    int type;
    QVariant argument;
    // Set on a refused task that the user's sends and changes need not wait for, though the
    // synchronisation's fetches and timestamp do (TaskRefusal::RequeueBehindUserTasks). Never persisted.
    bool behindUserTasks = false;
    // Set on a refused task waiting out its back-off: neither it nor the tasks that depend on it are taken
    // meanwhile (TaskQueue). Never persisted.
    bool waitingOutBackOff = false;
};
