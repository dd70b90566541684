#include "TaskSettler.h"

#include "CacheDatabase.h"
#include "CreationDependency.h"
#include "CreationMatch.h"
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "SettledChanges.h"
#include "TaskKind.h"
#include "TaskOutcome.h"
#include "TaskQueue.h"
#include "TaskRecords.h"
#include "TaskType.h"
#include "WaitingTasks.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtObjectsInfo.h"

#include <memory>
#include <utility>

namespace {

// The objects a deletion names: those without a document are passed over when their copies are removed.
QList<ObjectRef> deletedItems(const ObjectsRequest &request)
{
    QList<ObjectRef> items;
    for (auto it = request.objects.cbegin(); it != request.objects.cend(); ++it) {
        for (int id : it.value())
            items.append(ObjectRef(id, it.key()));
    }
    return items;
}

QList<ObjectRef> deletedItems(const QList<ChangeEntry> &removed)
{
    QList<ObjectRef> items;
    for (const ChangeEntry &entry : removed) {
        if (entry.action == -1)
            items.append(ObjectRef(entry.object, entry.type));
    }
    return items;
}

// The removals and the records of one fetch, stored as one unit: a batch half stored would count as
// fetched, and no later change query would list the rest again. The service can give it again, so its
// commit needs no disk sync of its own: the log keeps the commits in order, and the cycle's timestamp,
// stored after it, never survives a power cut that this unit does not.
bool storeFetchedObjects(CacheDatabase &cache, const qtObjectsInfo &objects, int &fresh)
{
    if (!cache.beginTransaction(CacheDatabase::Unit::Mirror))
        return false;
    if (cache.deleteObjectList(objects.removed) && cache.storeObjects(objects, fresh) &&
        cache.forgetClaimed(objects) && cache.commitTransaction())
        return true;
    cache.rollbackTransaction();
    return false;
}

// A record created offline takes the service's id in the views and in every task still to run that refers
// to it, queued or parked, and in their rows with the settle; the record is stored with it.
template <typename Record, typename Stored>
void adoptServiceId(Record &record, int objectType, WaitingTasks &waiting, TaskSettle &settle,
                    SettledChanges &shown, bool (CacheDatabase::*store)(const Stored *))
{
    if (record.localid > 0) {
        shown.takenIds.append({objectType, -record.localid, record.id});
        waiting.replaceLocalId(-record.localid, record.id, settle);
        record.localid = 0;
    }
    settle.write([record, store](CacheDatabase &cache) { return (cache.*store)(&record); });
}

// A creation the service refused answers no id: nothing is stored and no reference is rewritten. The
// refusal is the task's outcome all the same, so its persisted rows go.
template <typename Record, typename Stored>
void settleMade(Record &record, int objectType, WaitingTasks &waiting, TaskSettle &settle,
                SettledChanges &shown, bool (CacheDatabase::*store)(const Stored *))
{
    if (record.id > 0)
        adoptServiceId(record, objectType, waiting, settle, shown, store);
    settle.remove(record.taskid);
}

} // namespace

TaskSettler::TaskSettler(CacheDatabase &cache, TaskQueue &tasks)
    : m_cache(cache), m_tasks(tasks), m_lookup(cache)
{
}

bool TaskSettler::settle(TaskOutcome &outcome, WaitingTasks &waiting, SettledChanges &shown, bool &written)
{
    const TaskKind *kind = TaskKind::of(outcome.task.type);
    m_settle = TaskSettle();
    const bool applied = settleOutcome(outcome, waiting, shown);
    // What it made is claimed in the same unit: no lookup of another creation takes it for its own.
    if (applied && kind && kind->createsAtService)
        m_lookup.claimAnswered(outcome.task, m_settle);
    // Each creation's attempt would otherwise be kept until the session ends: thousands after an import.
    if (applied)
        m_lookup.resultApplied(outcome.task);
    written = m_settle.isEmpty() || m_tasks.settle(std::exchange(m_settle, TaskSettle()));
    return applied;
}

TaskSettler::Answer TaskSettler::settleAnswer(int sequence, bool again, int namedCopy)
{
    Answer answer;
    // The answer with all it changes (the notes of the questions it pairs again, a drop and its claim) is one
    // unit: a later start finds every part of it or asks again as if it had not been given.
    TaskSettle unit;
    LikeSendQuestions::Answered answered = m_lookup.settleAsked(sequence, again, namedCopy, unit);
    answer.task = answered.task;
    if (!answer.task)
        return answer;
    if (!again) {
        answer.dependants = takeDependants(*answer.task);
        drop(*answer.task, answered.taken, answer.dependants, unit);
    }
    // An item the user took for a send's own is no other's: the rest are paired again.
    answer.released = std::move(answered.released);
    answer.renamed = std::move(answered.renamed);
    answer.written = unit.isEmpty() || m_tasks.settle(unit);
    return answer;
}

void TaskSettler::drop(const TaskItem &task, const std::optional<QPair<int, int>> &taken,
                       const QList<TaskItem> &dependants, TaskSettle &unit)
{
    // A dependant left alone would name a record that nothing makes any more.
    unit.remove(taskIdOf(task));
    // The item the user took for its own is no later lookup's candidate.
    if (taken)
        m_lookup.claim(taken->first, taken->second, unit);
    for (const TaskItem &dependant : dependants)
        unit.remove(taskIdOf(dependant));
}

QList<TaskItem> TaskSettler::takeDependants(const TaskItem &creation)
{
    QList<TaskItem> taken;
    QSet<int> gone{localIdOf(creation)};
    QSet<int> seen;
    gone.remove(0);
    while (!gone.isEmpty()) {
        seen += gone;
        const auto names = [&gone](const TaskItem &task) { return namedLocalIds(task).intersects(gone); };
        const QList<TaskItem> more = m_lookup.takeBehind(names) + m_tasks.take(names);
        taken += more;
        gone.clear();
        for (const TaskItem &task : more)
            gone.insert(localIdOf(task));
        gone.remove(0);
        gone -= seen;
    }
    return taken;
}

bool TaskSettler::settleOutcome(TaskOutcome &outcome, WaitingTasks &waiting, SettledChanges &shown)
{
    const TaskItem &task = outcome.task;
    switch (TaskType::Code(task.type)) {
    case TaskType::SEND_SMS:
        if (auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument))
            settleSend(sms->taskid, sms->remoteid, sms->sentstatus, shown);
        break;
    case TaskType::SEND_FAX:
        if (auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument))
            settleSend(fax->taskid, fax->remoteid, fax->sentstatus, shown);
        break;
    case TaskType::SEND_FORWARD:
        if (auto *entry = taskRecord<ForwardEntry>(task.type, task.argument))
            settleSend(entry->taskid, entry->remoteid, entry->sentstatus, shown);
        break;
    case TaskType::CHANGE_GROUP:
    case TaskType::CHANGE_CONTACT:
    case TaskType::CHANGE_FOLDER:
        settleChangedRecord(task, waiting, shown);
        break;
    case TaskType::DELETE_OBJECT:
        if (auto *request = taskRecord<ObjectsRequest>(task.type, task.argument)) {
            m_settle.write([deleted = *request](CacheDatabase &cache) { return cache.deleteObjects(deleted); });
            m_settle.remove(request->taskid);
            shown.deleted += deletedItems(*request);
            shown.syncAgain = true;
        }
        break;
    case TaskType::MARK_READ:
    case TaskType::MARK_UNREAD:
        if (auto *request = taskRecord<ObjectsRequest>(task.type, task.argument)) {
            m_settle.remove(request->taskid);
            shown.syncAgain = true;
        }
        break;
    case TaskType::MOVE_TO_FOLDER:
        if (auto *move = taskRecord<MoveToFolderRequest>(task.type, task.argument)) {
            settleMove(*move);
            m_settle.remove(move->taskid);
        }
        break;
    case TaskType::GET_OBJECTS:
        return !outcome.objects || settleObjects(outcome, waiting, shown);
    // Nothing of theirs is kept in the cache's items: what they leave is the pump's to apply.
    case TaskType::LOGIN:
    case TaskType::IMPORT_OUTLOOK_CONTACTS:
    case TaskType::REGISTER_APP:
    case TaskType::GET_SHIFT_TIME:
    case TaskType::GET_INBOX_OUTBOX_ID:
    case TaskType::REVIEW_OBJECTS:
    case TaskType::CHECK_APP_VERSION:
    case TaskType::GET_FAX_RECEIVED:
    case TaskType::GET_VOICE_RECEIVED:
    case TaskType::GET_SMS_SENT:
    case TaskType::GET_FAX_SENT:
    case TaskType::GET_CONTACT_GROUP:
    case TaskType::GET_CONTACT:
    case TaskType::SET_TIMESTAMP:
    case TaskType::GET_MODIFIED_OBJECTS:
        break;
    }
    return true;
}

void TaskSettler::settleSend(int taskId, int serviceId, int status, SettledChanges &shown)
{
    shown.sends.append({taskId, serviceId, status});
    m_settle.remove(taskId);
}

void TaskSettler::settleMove(const MoveToFolderRequest &move)
{
    // The request owns its objects: the settle keeps a copy of its own.
    auto moved = std::make_shared<MoveToFolderRequest>();
    moved->from_folderid = move.from_folderid;
    moved->to_folderid = move.to_folderid;
    if (move.objects)
        moved->objects = new ObjectsRequest(*move.objects);
    m_settle.write([moved](CacheDatabase &cache) { return cache.moveObjects(*moved); });
}

void TaskSettler::settleChangedRecord(const TaskItem &task, WaitingTasks &waiting, SettledChanges &shown)
{
    switch (TaskRecords::madeTypeOf(task)) {
    case ObjectType::ContactGroup:
        settleMade(*taskRecord<qtContactGroupInfo>(task.type, task.argument), ObjectType::ContactGroup,
                   waiting, m_settle, shown, &CacheDatabase::storeContactGroup);
        shown.syncAgain = true;
        break;
    case ObjectType::Contact:
        settleMade(*taskRecord<qtContactInfo>(task.type, task.argument), ObjectType::Contact, waiting,
                   m_settle, shown, &CacheDatabase::storeContact);
        shown.syncAgain = true;
        break;
    case ObjectType::Folder:
        settleMade(*taskRecord<QelFolderInfo>(task.type, task.argument), ObjectType::Folder, waiting,
                   m_settle, shown, &CacheDatabase::storeFolder);
        break;
    default:
        break;
    }
}

bool TaskSettler::settleObjects(TaskOutcome &outcome, WaitingTasks &waiting, SettledChanges &shown)
{
    qtObjectsInfo &objects = *outcome.objects;
    if (!storeFetchedObjects(m_cache, objects, shown.fresh))
        return false;
    outcome.batchStored = true;
    shown.deleted += deletedItems(objects.removed);
    // The creations the batch brings the results of are settled after it, in the task's settle: their
    // objects, stored now, are found again by a lookup after a restart that comes first.
    for (const auto &[task, object] : std::as_const(outcome.lookedUp))
        settleLookedUp(task, *object, waiting, shown);
    // Fetched objects carry no time shift of their own: they are shown with the lists' current one.
    objects.shifttime = outcome.timeShift;
    shown.objects = &objects;
    return true;
}

// The object is claimed in the unit that settles the task: no later lookup takes it for another's.
void TaskSettler::settleLookedUp(const TaskItem &task, const BaseObject &made, WaitingTasks &waiting,
                                 SettledChanges &shown)
{
    TaskRecords::takeServiceId(task, made.id);
    m_lookup.claim(made.type, made.id, m_settle);
    if (CreationMatch::isDated(made.type))
        settleSend(taskIdOf(task), made.id, static_cast<const BaseRecipients &>(made).sentstatus, shown);
    else
        settleChangedRecord(task, waiting, shown);
    m_tasks.finish(task);
}
