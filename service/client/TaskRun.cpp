#include "TaskRun.h"

#include "qtObjectsInfo.h"

TaskRun::TaskRun(const TaskItem &task) : task(task) {}

// Out of line: the batch's type is complete only here.
TaskRun::TaskRun(TaskRun &&other) noexcept = default;
TaskRun &TaskRun::operator=(TaskRun &&other) noexcept = default;
TaskRun::~TaskRun() = default;
