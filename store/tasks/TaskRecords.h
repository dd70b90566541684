#pragma once

#include "TaskKind.h"

#include <QString>

class TaskItem;

// What a task's record says of itself, asked alike whatever its class: one row per record class that a
// queued task carries (TaskRecords.cpp), reached through the TaskArgument of the task's TaskKind row. A task
// with an int argument, or a record class without a row, answers 0, an empty name and false.
class TaskRecords
{
public:
    // The id the task is persisted under.
    static int taskIdOf(const TaskItem &task);
    // A group, contact or folder made here and not at the service yet goes by its local id, negated, until
    // the service gives it one; 0 for every other record.
    static int localIdOf(const TaskItem &task);
    // The name of the group, contact or folder as the user knows it: a contact without a name goes by its
    // number. Empty for every other record.
    static QString nameOf(const TaskItem &task);
    // The ObjectType of what the task makes or changes at the service: a forward's by its destination (a fax
    // or an SMS; an e-mail is never listed, 0). 0 for the requests on existing objects.
    static int madeTypeOf(const TaskItem &task);
    // It makes something new at the service: a send, or a change of a group, contact or folder that the
    // service does not hold yet.
    static bool createsAtService(const TaskItem &task);
    // The id of what it made or changed: a send's remote id (0 until the service answers); a group's,
    // contact's or folder's id, its negated local id until the service gives it one.
    static int serviceIdOf(const TaskItem &task);
    // Takes the id of the object the service made for the task as the task's result: a send's remote id; a
    // group's, contact's or folder's id, with the change done (status 0). A record without one takes
    // nothing.
    static void takeServiceId(const TaskItem &task, int id);

    // One record class's answers; each function is given the task's argument, which holds a record of
    // that class.
    struct Row
    {
        TaskArgument argument;
        int (*taskId)(const QVariant &argument);
        int (*localId)(const QVariant &argument);
        QString (*name)(const QVariant &argument);
        int (*madeType)(const QVariant &argument);
        bool (*isNew)(const QVariant &argument);
        int (*serviceId)(const QVariant &argument);
        void (*takeServiceId)(const QVariant &argument, int id);
    };

private:
    // The row of the task's record; null when the task carries none that the table knows.
    static const Row *of(const TaskItem &task);
};
