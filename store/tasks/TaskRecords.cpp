/*
 * Gives uniform access to the record behind a task's argument through a table of function rows,
 * one per record class, keyed by TaskArgument. TaskRecords::of picks the row that matches the task
 * kind's argument. Each accessor then calls that row's function to read the task id, the local id,
 * a display name, the object type the task makes, whether it is new at the service, or the
 * service's id of its result, or to write that id back. With no row, every accessor gives 0, an
 * empty string or false, or writes nothing.
 */
#include "TaskRecords.h"

#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskItem.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

namespace {

using A = TaskArgument;

template <typename T> int taskId(const QVariant &argument)
{
    return recordFromVariant<T>(argument)->taskid;
}

// A send: new at the service by nature, and the service's id of what it sent comes back as its remote id.
template <typename T> int remoteId(const QVariant &argument)
{
    return recordFromVariant<T>(argument)->remoteid;
}

template <typename T> void takeRemoteId(const QVariant &argument, int id)
{
    recordFromVariant<T>(argument)->remoteid = id;
}

// A group, contact or folder: made here, it goes by its local id until the service gives it one.
template <typename T> int localId(const QVariant &argument)
{
    const T *record = recordFromVariant<T>(argument);
    // A positive local id comes back negated, marking a record made offline: localid 7 gives -7,
    // while 0 or below gives 0 (no local id).
    return record->localid > 0 ? -record->localid : 0;
}

template <typename T> bool madeHere(const QVariant &argument)
{
    const T *record = recordFromVariant<T>(argument);
    // New when it has a local id or no service id yet: localid 0 with id 42 is an existing record,
    // not new; localid 0 with id 0 is new.
    return record->localid > 0 || record->id <= 0;
}

template <typename T> int recordId(const QVariant &argument)
{
    return recordFromVariant<T>(argument)->id;
}

template <typename T> void takeRecordId(const QVariant &argument, int id)
{
    T *record = recordFromVariant<T>(argument);
    // The service's id replaces the record's id, and status is set to 0 with it.
    record->id = id;
    record->status = 0;
}

template <typename T> QString recordName(const QVariant &argument)
{
    return recordFromVariant<T>(argument)->name;
}

QString contactName(const QVariant &argument)
{
    const auto *contact = recordFromVariant<qtContactInfo>(argument);
    // A contact without a name goes by its number.
    return contact->name.isEmpty() ? contact->number : contact->name;
}

int forwardMade(const QVariant &argument)
{
    switch (recordFromVariant<ForwardEntry>(argument)->forward) {
    case ForwardEntry::toFax:
        return ObjectType::FaxSent;
    case ForwardEntry::toSms:
        return ObjectType::SmsSent;
    // Any other forward target makes no object type, so 0.
    default:
        return 0;
    }
}

template <int type> int made(const QVariant &)
{
    return type;
}

int none(const QVariant &)
{
    return 0;
}

QString noName(const QVariant &)
{
    return QString();
}

bool always(const QVariant &)
{
    return true;
}

bool never(const QVariant &)
{
    return false;
}

void takesNothing(const QVariant &, int) {}

// Each row: the record class, its task id, its local id, its name, the type it makes, whether it is new at
// the service, the service's id of its result, and how it takes that id.
constexpr TaskRecords::Row rows[] = {
    {A::SendSms, taskId<SendSmsRequest>, none, noName, made<ObjectType::SmsSent>, always,
     remoteId<SendSmsRequest>, takeRemoteId<SendSmsRequest>},
    {A::SendFax, taskId<SendFaxRequest>, none, noName, made<ObjectType::FaxSent>, always,
     remoteId<SendFaxRequest>, takeRemoteId<SendFaxRequest>},
    {A::Forward, taskId<ForwardEntry>, none, noName, forwardMade, always, //
     remoteId<ForwardEntry>, takeRemoteId<ForwardEntry>},
    {A::ContactGroup, taskId<qtContactGroupInfo>, localId<qtContactGroupInfo>, recordName<qtContactGroupInfo>,
     made<ObjectType::ContactGroup>, madeHere<qtContactGroupInfo>, recordId<qtContactGroupInfo>,
     takeRecordId<qtContactGroupInfo>},
    {A::Contact, taskId<qtContactInfo>, localId<qtContactInfo>, contactName, made<ObjectType::Contact>,
     madeHere<qtContactInfo>, recordId<qtContactInfo>, takeRecordId<qtContactInfo>},
    {A::Folder, taskId<QelFolderInfo>, localId<QelFolderInfo>, recordName<QelFolderInfo>,
     made<ObjectType::Folder>, madeHere<QelFolderInfo>, recordId<QelFolderInfo>, takeRecordId<QelFolderInfo>},
    {A::Objects, taskId<ObjectsRequest>, none, noName, none, never, none, takesNothing},
    {A::Move, taskId<MoveToFolderRequest>, none, noName, none, never, none, takesNothing},
};

} // namespace

const TaskRecords::Row *TaskRecords::of(const TaskItem &task)
{
    const TaskKind *kind = TaskKind::of(task.type);
    // Null for an unknown type, an argument holding no record, or a null record pointer, so no row
    // function ever dereferences a null record.
    if (!kind || !holdsRecord(task.argument) || !task.argument.value<void *>())
        return nullptr;
    // Linear scan; the first row whose argument matches the kind's is used.
    for (const Row &row : rows) {
        if (row.argument == kind->argument)
            return &row;
    }
    return nullptr;
}

int TaskRecords::taskIdOf(const TaskItem &task)
{
    const Row *row = of(task);
    return row ? row->taskId(task.argument) : 0;
}

int TaskRecords::localIdOf(const TaskItem &task)
{
    const Row *row = of(task);
    return row ? row->localId(task.argument) : 0;
}

QString TaskRecords::nameOf(const TaskItem &task)
{
    const Row *row = of(task);
    return row ? row->name(task.argument) : QString();
}

int TaskRecords::madeTypeOf(const TaskItem &task)
{
    const Row *row = of(task);
    return row ? row->madeType(task.argument) : 0;
}

bool TaskRecords::createsAtService(const TaskItem &task)
{
    const Row *row = of(task);
    // The kind is known to exist here, since of() returns a row only for a known kind. Both must
    // hold: the kind creates at the service and the record is new, so a CHANGE_ of a contact with
    // id 42 is no creation.
    return row && TaskKind::of(task.type)->createsAtService && row->isNew(task.argument);
}

int TaskRecords::serviceIdOf(const TaskItem &task)
{
    const Row *row = of(task);
    return row ? row->serviceId(task.argument) : 0;
}

void TaskRecords::takeServiceId(const TaskItem &task, int id)
{
    // Without a row the id is dropped and nothing is written.
    if (const Row *row = of(task))
        row->takeServiceId(task.argument, id);
}
