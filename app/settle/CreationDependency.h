#pragma once

#include "TaskItem.h"

#include <QSet>

// What ties a task to the records it names: a record created offline goes by a local id (negative) until
// the service gives it one, and a task that names such a record cannot go out before its creation is
// settled, or it would go out with the temporary id.

// The persisted task id of a task whose record carries one; 0 for every other task.
int taskIdOf(const TaskItem &task);
// The id that a record created offline goes by until the service gives it one; 0 for any other task.
int localIdOf(const TaskItem &task);
// Every local id the task's record names: its own, its group, a move's target and the objects it acts on.
QSet<int> namedLocalIds(const TaskItem &task);
