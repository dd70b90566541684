/*
 * Holds the table that describes every task type, one row per type code in code order. Each row
 * gives the argument kind, the name under which a persisted task is stored, the member functions
 * that write and read it, and the function that frees its record. of() maps a type code to its
 * row, persistedAs() maps a stored name back to a row, and releaseTaskArgument() frees a queued
 * task's record with the deleter that matches its type.
 */
#include "TaskKind.h"

#include "ForwardEntry.h"
#include "LocalTaskReader.h"
#include "LocalTaskWriter.h"
#include "MoveToFolderRequest.h"
#include "ObjectRef.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtFAXReceivedInfo.h"
#include "qtFAXSentInfo.h"
#include "qtSMSSentInfo.h"
#include "qtVOICEReceivedInfo.h"

#include <iterator>

namespace {

// Deletes the record as its concrete type, so that each row frees exactly the class its argument
// holds.
template <typename T> void release(const QVariant &argument)
{
    delete recordFromVariant<T>(argument);
}

using A = TaskArgument;
using R = LocalTaskReader;
using W = LocalTaskWriter;

// Indexed by type code. The persisted names are those that caches written by older runs hold; they never
// change.
constexpr TaskKind kinds[] = {
    {TaskType::LOGIN, A::None, nullptr, nullptr, nullptr, nullptr},
    {TaskType::IMPORT_OUTLOOK_CONTACTS, A::None, nullptr, nullptr, nullptr, nullptr},
    {TaskType::REGISTER_APP, A::None, nullptr, nullptr, nullptr, nullptr},
    {TaskType::GET_SHIFT_TIME, A::None, nullptr, nullptr, nullptr, nullptr},
    {TaskType::GET_INBOX_OUTBOX_ID, A::None, nullptr, nullptr, nullptr, nullptr},
    {TaskType::REVIEW_OBJECTS, A::None, nullptr, nullptr, nullptr, nullptr},
    {TaskType::SEND_SMS, A::SendSms, "SEND_SMS", &W::saveSendSms, &R::loadSendSms, release<SendSmsRequest>,
     true},
    {TaskType::SEND_FAX, A::SendFax, "SEND_FAX", &W::saveSendFax, &R::loadSendFax, release<SendFaxRequest>,
     true},
    {TaskType::SEND_FORWARD, A::Forward, "SEND_FORWARD", &W::saveForward, &R::loadForward,
     release<ForwardEntry>, true},
    {TaskType::CHECK_APP_VERSION, A::None, nullptr, nullptr, nullptr, nullptr},
    {TaskType::CHANGE_GROUP, A::ContactGroup, "CHANGE_GROUP", &W::saveGroup, &R::loadGroup,
     release<qtContactGroupInfo>, true},
    {TaskType::CHANGE_CONTACT, A::Contact, "CHANGE_CONTACT", &W::saveContact, &R::loadContact,
     release<qtContactInfo>, true},
    {TaskType::DELETE_OBJECT, A::Objects, "DELETE_OBJECT", &W::saveObjectsTask, &R::loadObjectsTask,
     release<ObjectsRequest>},
    {TaskType::MARK_READ, A::Objects, "MARK_READ", &W::saveObjectsTask, &R::loadObjectsTask,
     release<ObjectsRequest>},
    {TaskType::MARK_UNREAD, A::Objects, "MARK_UNREAD", &W::saveObjectsTask, &R::loadObjectsTask,
     release<ObjectsRequest>},
    {TaskType::CHANGE_FOLDER, A::Folder, "CHANGE_FOLDER", &W::saveFolder, &R::loadFolder,
     release<QelFolderInfo>, true},
    {TaskType::MOVE_TO_FOLDER, A::Move, "MOVE_TO_FOLDER", &W::saveMove, &R::loadMove,
     release<MoveToFolderRequest>},
    {TaskType::GET_FAX_RECEIVED, A::FaxReceived, nullptr, nullptr, nullptr, release<qtFAXReceivedInfo>},
    {TaskType::GET_VOICE_RECEIVED, A::VoiceReceived, nullptr, nullptr, nullptr, release<qtVOICEReceivedInfo>},
    {TaskType::GET_SMS_SENT, A::SmsSent, nullptr, nullptr, nullptr, release<qtSMSSentInfo>},
    {TaskType::GET_FAX_SENT, A::FaxSent, nullptr, nullptr, nullptr, release<qtFAXSentInfo>},
    {TaskType::GET_CONTACT_GROUP, A::ContactGroup, nullptr, nullptr, nullptr, release<qtContactGroupInfo>},
    {TaskType::GET_CONTACT, A::Contact, nullptr, nullptr, nullptr, release<qtContactInfo>},
    {TaskType::GET_OBJECTS, A::ObjectRefs, nullptr, nullptr, nullptr, release<QList<ObjectRef>>},
    {TaskType::SET_TIMESTAMP, A::None, nullptr, nullptr, nullptr, nullptr},
    {TaskType::GET_MODIFIED_OBJECTS, A::None, nullptr, nullptr, nullptr, nullptr},
};

// Evaluated at compile time by the static_assert below. An inserted, missing or reordered row
// stops the build instead of shifting every lookup by one.
constexpr bool indexedByType()
{
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        if (kinds[i].type != i)
            return false;
    }
    return true;
}
static_assert(indexedByType(), "the task kinds are listed in type order, one per type");

} // namespace

const TaskKind *TaskKind::of(int type)
{
    // Because the table is indexed by code, the lookup is a bounds check plus an index. Negative
    // or too-large codes give null rather than reading past the table.
    return type >= 0 && type < count() ? &kinds[type] : nullptr;
}

const TaskKind *TaskKind::persistedAs(const QString &name)
{
    // This is a linear search over all rows. Rows with a null name never match, so a stored name
    // only finds a kind that has a writer and a reader.
    for (const TaskKind &kind : kinds) {
        if (kind.persistedName && name == QLatin1String(kind.persistedName))
            return &kind;
    }
    return nullptr;
}

int TaskKind::count()
{
    return int(std::size(kinds));
}

void releaseTaskArgument(int type, const QVariant &argument)
{
    const TaskKind *kind = TaskKind::of(type);
    // Types with no release function, or an argument that holds no record, are left alone.
    // Out-of-range types are ignored too, so a call on any task is allowed.
    if (kind && kind->release && holdsRecord(argument))
        kind->release(argument);
}
