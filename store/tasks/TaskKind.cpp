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

template <typename T> void release(const QVariant &argument)
{
    delete recordFromVariant<T>(argument);
}

using A = TaskArgument;
using R = LocalTaskReader;
using W = LocalTaskWriter;

// The policy columns, named so that a row reads as what it says.
constexpr auto Park = TaskRefusal::ParkUntilCycleEnds;
constexpr auto BehindUser = TaskRefusal::RequeueBehindUserTasks;
constexpr auto InPlace = TaskRefusal::RequeueInPlace;
constexpr bool bears = true, ids = true, creates = true, calls = true;
constexpr bool no = false;

// The account-changing tasks share one rank: they depend on each other in the order the user made them
// ("mark unread, then read"; "move into a folder, then delete the folder"), so a re-sort after a failure
// must keep their creation order.
constexpr int changes = TaskType::CHANGE_GROUP;

// Indexed by type code. The persisted names are those that caches written by older runs hold; they never
// change. Each row ends with its policy: rank, refusal, bears on the timestamp, needs the mailbox ids,
// creates at the service, calls the service.
constexpr TaskKind kinds[] = {
    {TaskType::LOGIN, A::None, nullptr, nullptr, nullptr, nullptr, //
     0, Park, no, no, no, calls},
    {TaskType::IMPORT_OUTLOOK_CONTACTS, A::None, nullptr, nullptr, nullptr, nullptr, //
     1, Park, no, no, no, no},
    {TaskType::REGISTER_APP, A::None, nullptr, nullptr, nullptr, nullptr, //
     2, Park, no, no, no, calls},
    // Refused, the lists keep the stored shift meanwhile: nothing waits for it.
    {TaskType::GET_SHIFT_TIME, A::None, nullptr, nullptr, nullptr, nullptr, //
     3, Park, no, no, no, calls},
    {TaskType::GET_INBOX_OUTBOX_ID, A::None, nullptr, nullptr, nullptr, nullptr, //
     4, BehindUser, no, no, no, calls},
    {TaskType::REVIEW_OBJECTS, A::None, nullptr, nullptr, nullptr, nullptr, //
     5, BehindUser, bears, no, no, calls},
    {TaskType::SEND_SMS, A::SendSms, "SEND_SMS", &W::saveSendSms, &R::loadSendSms, release<SendSmsRequest>, //
     6, Park, no, no, creates, calls},
    {TaskType::SEND_FAX, A::SendFax, "SEND_FAX", &W::saveSendFax, &R::loadSendFax, release<SendFaxRequest>, //
     7, Park, no, no, creates, calls},
    {TaskType::SEND_FORWARD, A::Forward, "SEND_FORWARD", &W::saveForward, &R::loadForward,
     release<ForwardEntry>, //
     8, Park, no, no, creates, calls},
    {TaskType::CHECK_APP_VERSION, A::None, nullptr, nullptr, nullptr, nullptr, //
     9, Park, no, no, no, calls},
    {TaskType::CHANGE_GROUP, A::ContactGroup, "CHANGE_GROUP", &W::saveGroup, &R::loadGroup,
     release<qtContactGroupInfo>, //
     changes, Park, no, no, creates, calls},
    {TaskType::CHANGE_CONTACT, A::Contact, "CHANGE_CONTACT", &W::saveContact, &R::loadContact,
     release<qtContactInfo>, //
     changes, Park, no, no, creates, calls},
    {TaskType::DELETE_OBJECT, A::Objects, "DELETE_OBJECT", &W::saveObjectsTask, &R::loadObjectsTask,
     release<ObjectsRequest>, //
     changes, Park, no, no, no, calls},
    {TaskType::MARK_READ, A::Objects, "MARK_READ", &W::saveObjectsTask, &R::loadObjectsTask,
     release<ObjectsRequest>, //
     changes, Park, no, no, no, calls},
    {TaskType::MARK_UNREAD, A::Objects, "MARK_UNREAD", &W::saveObjectsTask, &R::loadObjectsTask,
     release<ObjectsRequest>, //
     changes, Park, no, no, no, calls},
    {TaskType::CHANGE_FOLDER, A::Folder, "CHANGE_FOLDER", &W::saveFolder, &R::loadFolder,
     release<QelFolderInfo>, //
     changes, Park, no, no, creates, calls},
    {TaskType::MOVE_TO_FOLDER, A::Move, "MOVE_TO_FOLDER", &W::saveMove, &R::loadMove,
     release<MoveToFolderRequest>, //
     changes, Park, no, no, no, calls},
    // Understood, never queued: the synchronisation fetches in batches.
    {TaskType::GET_FAX_RECEIVED, A::FaxReceived, nullptr, nullptr, nullptr, release<qtFAXReceivedInfo>, //
     17, Park, no, ids, no, calls},
    {TaskType::GET_VOICE_RECEIVED, A::VoiceReceived, nullptr, nullptr, nullptr, release<qtVOICEReceivedInfo>, //
     18, Park, no, ids, no, calls},
    {TaskType::GET_SMS_SENT, A::SmsSent, nullptr, nullptr, nullptr, release<qtSMSSentInfo>, //
     19, Park, no, ids, no, calls},
    {TaskType::GET_FAX_SENT, A::FaxSent, nullptr, nullptr, nullptr, release<qtFAXSentInfo>, //
     20, Park, no, ids, no, calls},
    {TaskType::GET_CONTACT_GROUP, A::ContactGroup, nullptr, nullptr, nullptr, release<qtContactGroupInfo>, //
     21, Park, no, no, no, calls},
    {TaskType::GET_CONTACT, A::Contact, nullptr, nullptr, nullptr, release<qtContactInfo>, //
     22, Park, no, no, no, calls},
    // Refused for good, a fetch is given up after a few tries (FetchRefusals).
    {TaskType::GET_OBJECTS, A::ObjectRefs, nullptr, nullptr, nullptr, release<QList<ObjectRef>>, //
     23, InPlace, bears, ids, no, calls},
    {TaskType::SET_TIMESTAMP, A::None, nullptr, nullptr, nullptr, nullptr, //
     24, InPlace, bears, no, no, no},
    {TaskType::GET_MODIFIED_OBJECTS, A::None, nullptr, nullptr, nullptr, nullptr, //
     25, InPlace, bears, no, no, calls},
};

constexpr bool indexedByType()
{
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        if (kinds[i].type != i)
            return false;
    }
    return true;
}
static_assert(indexedByType(), "the task kinds are listed in type order, one per type");

constexpr int rankBehindUserTasks()
{
    int last = 0;
    for (const TaskKind &kind : kinds) {
        if (kind.persistedName && kind.rank > last)
            last = kind.rank;
    }
    return last + 1;
}

// Requeued behind the user's tasks, a task still goes ahead of everything queued to follow them.
constexpr bool behindUserTasksIsFree()
{
    for (const TaskKind &kind : kinds) {
        if (!kind.persistedName && kind.rank == rankBehindUserTasks())
            return false;
    }
    return true;
}
static_assert(behindUserTasksIsFree(), "no rank lies between the user's tasks and those behind them");

} // namespace

const TaskKind *TaskKind::of(int type)
{
    return type >= 0 && type < count() ? &kinds[type] : nullptr;
}

const TaskKind *TaskKind::persistedAs(const QString &name)
{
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

int TaskKind::behindUserTasksRank()
{
    return rankBehindUserTasks();
}

void releaseTaskArgument(int type, const QVariant &argument)
{
    const TaskKind *kind = TaskKind::of(type);
    if (kind && kind->release && holdsRecord(argument))
        kind->release(argument);
}
