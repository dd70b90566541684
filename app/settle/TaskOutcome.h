#pragma once

#include "ChangeList.h"
#include "ServiceResult.h"
#include "TaskItem.h"
#include "qtObjectsInfo.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class BaseObject;

// What one task's run produced, handed by the pump to whoever applies it. The task's own record (a send's
// status, a creation's service id) is written in place through task.argument; the rest is copied or moved
// out of the worker, which is free for the next run once this is built.
struct TaskOutcome
{
    explicit TaskOutcome(const TaskItem &task) : task(task) {}

    TaskItem task;
    // The lists' current time shift; the new one after a time shift query.
    int timeShift = 0;
    int inboxId = 0;
    int outboxId = 0;
    ChangeList changes;
    // A fetched batch, its deleted objects taken as removed; null for every other task.
    std::unique_ptr<qtObjectsInfo> objects;
    // The held creations whose result the batch brings, each with its object in it, as the lookup decided:
    // they settle in the unit that stores the batch.
    QList<QPair<TaskItem, const BaseObject *>> lookedUp;
    // Set by the applier once the batch is in the cache: what was awaited of it is awaited no more.
    bool batchStored = false;
    QByteArray latestVersion;
    QString updateUrl;
    // The update check's result: why an empty answer is empty.
    ServiceResult versionResult;
    QString csvPath;
    bool exporterStopped = false;
};
