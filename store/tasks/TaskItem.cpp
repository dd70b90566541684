#include "TaskItem.h"

#include "TaskKind.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
// Innermost lock of the program: nothing else is taken while it is held.
QMutex taskSequenceMutex;
int taskSequence = 0;

int nextSequence()
{
    QMutexLocker locker(&taskSequenceMutex);
    return ++taskSequence;
}
} // namespace

TaskItem::TaskItem(int type, const QVariant &argument) : type(type), argument(argument)
{
    sequence = nextSequence();
}

TaskItem::TaskItem(int sequence, int type, const QVariant &argument)
    : sequence(sequence), type(type), argument(argument)
{
}

int TaskItem::rank() const
{
    if (behindUserTasks)
        return TaskKind::behindUserTasksRank();
    const TaskKind *kind = TaskKind::of(type);
    // A type outside the table goes last, where it holds nothing back.
    return kind ? kind->rank : TaskKind::count();
}

bool TaskItem::operator<(const TaskItem &other) const
{
    if (rank() != other.rank())
        return rank() < other.rank();
    return sequence < other.sequence;
}
