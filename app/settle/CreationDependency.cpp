/*
 * Gathers the local (negative) ids a task names: its own, a contact's group, a move's target
 * folder and the negative ids in its object lists. The own id and the task id come from
 * TaskRecords.
 */
#include "CreationDependency.h"

#include "MoveToFolderRequest.h"
#include "ObjectsRequest.h"
#include "TaskKind.h"
#include "TaskRecords.h"
#include "qtContactInfo.h"

int localIdOf(const TaskItem &task)
{
    return TaskRecords::localIdOf(task);
}

namespace {

void appendLocalIds(const ObjectsRequest *request, QSet<int> &ids)
{
    if (!request)
        return;
    // Only negative ids are local ones; every other id is left out.
    for (const QList<int> &list : request->objects)
        for (int id : list)
            if (id < 0)
                ids.insert(id);
}

} // namespace

QSet<int> namedLocalIds(const TaskItem &task)
{
    QSet<int> ids;
    // Zero means the task has no local id of its own, so nothing is added.
    if (int own = localIdOf(task))
        ids.insert(own);
    if (auto *contact = taskRecord<qtContactInfo>(task.type, task.argument); contact && contact->groupid < 0)
        ids.insert(contact->groupid);
    if (auto *move = taskRecord<MoveToFolderRequest>(task.type, task.argument)) {
        if (move->to_folderid < 0)
            ids.insert(move->to_folderid);
        appendLocalIds(move->objects, ids);
    }
    appendLocalIds(taskRecord<ObjectsRequest>(task.type, task.argument), ids);
    return ids;
}

int taskIdOf(const TaskItem &task)
{
    return TaskRecords::taskIdOf(task);
}
