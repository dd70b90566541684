/*
 * Works out, from one queued task, the ids that tie it to other tasks: the negative id its own
 * creation stands for, the negative ids it names of objects not yet made, and its task id. Each
 * function tries the task's argument against each record kind with taskRecord in turn, and the
 * first kind that matches gives the answer.
 */
#include "CreationDependency.h"

#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskKind.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

int localIdOf(const TaskItem &task)
{
    // A record with localid 5 gives -5; a missing record or a localid of 0 or less gives 0, which
    // both the chain below and namedLocalIds read as none.
    const auto local = [](const auto *record) {
        return record && record->localid > 0 ? -record->localid : 0;
    };
    // Group, then contact, then folder: the first nonzero id wins.
    if (int id = local(taskRecord<qtContactGroupInfo>(task.type, task.argument)))
        return id;
    if (int id = local(taskRecord<qtContactInfo>(task.type, task.argument)))
        return id;
    return local(taskRecord<QelFolderInfo>(task.type, task.argument));
}

namespace {

// Only negative ids are taken, so objects already known by the service's own ids are left out; a
// null request adds nothing.
void appendLocalIds(const ObjectsRequest *request, QSet<int> &ids)
{
    if (!request)
        return;
    for (const QList<int> &list : request->objects)
        for (int id : list)
            if (id < 0)
                ids.insert(id);
}

} // namespace

QSet<int> namedLocalIds(const TaskItem &task)
{
    QSet<int> ids;
    if (int own = localIdOf(task))
        ids.insert(own);
    // A contact placed in a group that is still to be made names that group.
    if (auto *contact = taskRecord<qtContactInfo>(task.type, task.argument); contact && contact->groupid < 0)
        ids.insert(contact->groupid);
    // A move names both its target folder and each object it moves.
    if (auto *move = taskRecord<MoveToFolderRequest>(task.type, task.argument)) {
        if (move->to_folderid < 0)
            ids.insert(move->to_folderid);
        appendLocalIds(move->objects, ids);
    }
    appendLocalIds(taskRecord<ObjectsRequest>(task.type, task.argument), ids);
    return ids;
}

// The kinds are tried in a fixed order, and 0 comes back when the task is none of them.
int taskIdOf(const TaskItem &task)
{
    if (auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument))
        return sms->taskid;
    if (auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument))
        return fax->taskid;
    if (auto *entry = taskRecord<ForwardEntry>(task.type, task.argument))
        return entry->taskid;
    if (auto *group = taskRecord<qtContactGroupInfo>(task.type, task.argument))
        return group->taskid;
    if (auto *contact = taskRecord<qtContactInfo>(task.type, task.argument))
        return contact->taskid;
    if (auto *folder = taskRecord<QelFolderInfo>(task.type, task.argument))
        return folder->taskid;
    if (auto *request = taskRecord<ObjectsRequest>(task.type, task.argument))
        return request->taskid;
    if (auto *move = taskRecord<MoveToFolderRequest>(task.type, task.argument))
        return move->taskid;
    return 0;
}
