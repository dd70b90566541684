#pragma once

#include "ChangeList.h"
#include "ServiceResult.h"
#include "TaskItem.h"
#include "qtObjectsInfo.h"

#include <QByteArray>
#include <QString>
#include <memory>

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
    // A fetched batch, null for every other task.
    std::unique_ptr<qtObjectsInfo> objects;
    QByteArray latestVersion;
    QString updateUrl;
    // The update check's result: why an empty answer is empty.
    ServiceResult versionResult;
    QString csvPath;
    bool exporterStopped = false;
};
