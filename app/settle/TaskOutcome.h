#pragma once

#include "TaskRun.h"
#include "qtObjectsInfo.h"

#include <QList>
#include <QPair>

class BaseObject;

// What one task's run produced, handed by the pump to the settler: the worker's run as it ended, and
// what the pump learnt of it. The run's timeShift is the lists' current time shift here, the new one after
// a time shift query; a fetched batch has its deleted objects taken as removed.
struct TaskOutcome : TaskRun
{
    explicit TaskOutcome(const TaskItem &task) : TaskRun(task) {}
    explicit TaskOutcome(TaskRun &&run) : TaskRun(std::move(run)) {}

    // The held creations whose result the batch brings, each with its object in it, as the lookup decided:
    // they settle in the unit that stores the batch.
    QList<QPair<TaskItem, const BaseObject *>> lookedUp;
    // Set by the pump once the batch is in the cache: what was awaited of it is awaited no more.
    bool batchStored = false;
};
