#pragma once

#include "ChangeList.h"
#include "ServiceResult.h"
#include "TaskItem.h"
#include "qtAuthenticateInfo.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class qtObjectsInfo;

// One run of a task on the worker: the task it was given and what it left. Made by the worker for each run
// and handed over whole at the run's end; move-only, so that a fetched batch has one owner at every moment
// and goes with the run when nobody takes it. The task's own record (a send's status, a creation's service
// id) is written in place through task.argument.
struct TaskRun
{
    explicit TaskRun(const TaskItem &task);
    TaskRun(TaskRun &&other) noexcept;
    TaskRun &operator=(TaskRun &&other) noexcept;
    ~TaskRun();

    TaskItem task;
    // What became of the run's call, the service's reason for a refusal included; none for a task that
    // makes no call whose result counts (applied like a success).
    std::optional<ServiceResult> result;
    // The int reply of an operation that answers one.
    int outValue = -1;
    int inboxId = 0;
    int outboxId = 0;
    // A log-in's credentials as given; the run writes the result code and the customer id.
    qtAuthenticateInfo login;
    // What a change query or a full review listed.
    ChangeList changes;
    // A fetched batch; null for every other task, and for a fetch that failed.
    std::unique_ptr<qtObjectsInfo> objects;
    QByteArray latestVersion;
    QString updateUrl;
    // The update check's result; the run's result stays none, so that the check never changes the online
    // look.
    ServiceResult versionResult;
    QString csvPath;
    // The exporter did not end within its limit and was ended: the import failed, its file is gone.
    bool exporterStopped = false;
    // A time shift query's answer.
    int timeShift = 0;
};
