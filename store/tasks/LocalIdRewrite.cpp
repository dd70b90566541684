#include "LocalIdRewrite.h"

#include "MoveToFolderRequest.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "RecordVariant.h"
#include "TaskItem.h"
#include "TaskKind.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

void LocalIdRewrite::applyTo(ObjectsRequest &request) const
{
    for (QList<int> &ids : request.objects) {
        for (int &id : ids)
            replace(id);
    }
}

void LocalIdRewrite::applyTo(const TaskItem &item) const
{
    const TaskKind *kind = TaskKind::of(item.type);
    // Only persisted tasks are queued with a record that refers to other records.
    if (!kind || !kind->persistedName || !holdsRecord(item.argument))
        return;
    // A record created offline that gets its service id is no longer local.
    const auto replaceOwnId = [&](BaseObject &record, qtLocalID &local) {
        if (replace(record.id))
            local.localid = 0;
    };
    switch (kind->argument) {
    case TaskArgument::ContactGroup: {
        auto *group = recordFromVariant<qtContactGroupInfo>(item.argument);
        replaceOwnId(*group, *group);
        break;
    }
    case TaskArgument::Folder: {
        auto *folder = recordFromVariant<QelFolderInfo>(item.argument);
        replaceOwnId(*folder, *folder);
        break;
    }
    case TaskArgument::Contact: {
        auto *contact = recordFromVariant<qtContactInfo>(item.argument);
        replaceOwnId(*contact, *contact);
        replace(contact->groupid);
        break;
    }
    case TaskArgument::Objects:
        applyTo(*recordFromVariant<ObjectsRequest>(item.argument));
        break;
    case TaskArgument::Move: {
        auto *move = recordFromVariant<MoveToFolderRequest>(item.argument);
        replace(move->from_folderid);
        replace(move->to_folderid);
        if (move->objects)
            applyTo(*move->objects);
        break;
    }
    // A send names numbers, a forward and a fetch only objects the service holds: no record made here.
    case TaskArgument::None:
    case TaskArgument::SendSms:
    case TaskArgument::SendFax:
    case TaskArgument::Forward:
    case TaskArgument::ObjectRefs:
    case TaskArgument::FaxReceived:
    case TaskArgument::VoiceReceived:
    case TaskArgument::SmsSent:
    case TaskArgument::FaxSent:
        break;
    }
}
