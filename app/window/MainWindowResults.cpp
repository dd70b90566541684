// What a task's success changes in the cache and the views.
#include "MainWindow.h"

#include "CreationMatch.h"
#include "DocumentOpener.h"
#include "EntitiesView.h"
#include "ForwardEntry.h"
#include "MoveToFolderRequest.h"
#include "ObjectRef.h"
#include "ObjectType.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "TaskKind.h"
#include "TaskOutcome.h"
#include "TaskRecords.h"
#include "TaskSettle.h"
#include "TaskType.h"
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

} // namespace

// What settles a change (its result stored, its claim, the service's id taken over by what waits behind it)
// and the removal of its rows are one unit: after a crash at any instant, either the task is still there
// and can recognise its own result, or it is gone and its result is stored. A unit the cache cannot write
// is tried again as a whole before the next task; this run counts the change as done meanwhile.
bool MainWindow::applyTaskResult(TaskOutcome &outcome)
{
    const TaskKind *kind = TaskKind::of(outcome.task.type);
    m_settle = TaskSettle();
    const bool applied = applyOutcome(outcome);
    // What it made is claimed in the same unit: no lookup of another creation takes it for its own.
    if (applied && kind && kind->createsAtService)
        m_lookup.claimAnswered(outcome.task, m_settle);
    writeSettle();
    return applied;
}

void MainWindow::writeSettle()
{
    // One the cache cannot write now is tried again before the next task, and counted among what a way out
    // of the session asks about meanwhile; the changes wait until it is written.
    if (!m_settle.isEmpty() && !m_tasks.settle(std::exchange(m_settle, TaskSettle())))
        m_heldChanges.notSettled();
}

bool MainWindow::applyOutcome(TaskOutcome &outcome)
{
    const TaskItem &task = outcome.task;
    switch (task.type) {
    case TaskType::IMPORT_OUTLOOK_CONTACTS:
        if (outcome.exporterStopped) {
            tellImportFailed();
            break;
        }
        m_entities->removeOutlookContacts();
        importContactsCsv(outcome.csvPath, true);
        break;
    // A value the cache could not keep is asked again after the back-off, as a failed query would be.
    case TaskType::GET_SHIFT_TIME:
        if (!m_cache.setTimeShift(outcome.timeShift))
            return false;
        m_entities->setTimeShift(outcome.timeShift);
        break;
    case TaskType::GET_INBOX_OUTBOX_ID:
        if (!m_cache.setInboxOutboxIds(outcome.inboxId, outcome.outboxId))
            return false;
        m_entities->setInboxOutboxIds(outcome.inboxId, outcome.outboxId);
        break;
    case TaskType::REVIEW_OBJECTS:
        m_cache.collectRemoved(outcome.changes);
        m_entities->removeChanged(outcome.changes.entries);
        processChangeList(outcome.changes);
        break;
    case TaskType::SEND_SMS:
        if (auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument))
            applySendResult(sms->taskid, sms->remoteid, sms->sentstatus);
        break;
    case TaskType::SEND_FAX:
        if (auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument))
            applySendResult(fax->taskid, fax->remoteid, fax->sentstatus);
        break;
    case TaskType::SEND_FORWARD:
        if (auto *entry = taskRecord<ForwardEntry>(task.type, task.argument))
            applySendResult(entry->taskid, entry->remoteid, entry->sentstatus);
        break;
    case TaskType::CHECK_APP_VERSION:
        handleUpdateCheck(outcome);
        break;
    case TaskType::CHANGE_GROUP:
    case TaskType::CHANGE_CONTACT:
    case TaskType::CHANGE_FOLDER:
        applyChangedRecord(task);
        break;
    case TaskType::DELETE_OBJECT:
        if (auto *request = taskRecord<ObjectsRequest>(task.type, task.argument)) {
            m_settle.write(
                [deleted = *request](CacheDatabase &cache) { return cache.deleteObjects(deleted); });
            m_settle.remove(request->taskid);
            m_documents->removeDocuments(deletedItems(*request));
            eventSyncGenerate();
        }
        break;
    case TaskType::MARK_READ:
    case TaskType::MARK_UNREAD:
        if (auto *request = taskRecord<ObjectsRequest>(task.type, task.argument)) {
            m_settle.remove(request->taskid);
            eventSyncGenerate();
        }
        break;
    case TaskType::MOVE_TO_FOLDER:
        if (auto *move = taskRecord<MoveToFolderRequest>(task.type, task.argument)) {
            settleMove(*move);
            m_settle.remove(move->taskid);
        }
        break;
    case TaskType::GET_OBJECTS:
        if (!outcome.objects)
            break;
        if (!applyObjects(outcome))
            return false;
        forgetFetched(task);
        break;
    case TaskType::SET_TIMESTAMP:
        // The cycle is done only once its timestamp is stored.
        if (!m_cache.setTimestamp(task.argument.toInt()))
            return false;
        // A full review leaves the change query's start where it was; the cycle's end moves it.
        m_pump.setSyncTimestamp(task.argument.toInt());
        m_pump.endCycle();
        // No batch follows to share a painting with.
        m_entities->showHeldChanges();
        break;
    case TaskType::GET_MODIFIED_OBJECTS:
        applyChangeQuery(outcome.changes);
        break;
    default:
        break;
    }
    return true;
}

void MainWindow::applySendResult(int taskId, int serviceId, int status)
{
    m_entities->updatePendingSent(taskId, serviceId, status);
    m_settle.remove(taskId);
}

void MainWindow::settleMove(const MoveToFolderRequest &move)
{
    // The request owns its objects: the settle keeps a copy of its own.
    auto moved = std::make_shared<MoveToFolderRequest>();
    moved->from_folderid = move.from_folderid;
    moved->to_folderid = move.to_folderid;
    if (move.objects)
        moved->objects = new ObjectsRequest(*move.objects);
    m_settle.write([moved](CacheDatabase &cache) { return cache.moveObjects(*moved); });
}

namespace {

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
void adoptServiceId(Record &record, EntitiesView &views, void (EntitiesView::*replaceInViews)(int, int),
                    TaskPump &pump, TaskSettle &settle, bool (CacheDatabase::*store)(const Stored *))
{
    if (record.localid > 0) {
        (views.*replaceInViews)(-record.localid, record.id);
        pump.replaceLocalId(-record.localid, record.id, settle);
        record.localid = 0;
    }
    settle.write([record, store](CacheDatabase &cache) { return (cache.*store)(&record); });
}

} // namespace

void MainWindow::applyChangedRecord(const TaskItem &task)
{
    switch (TaskRecords::madeTypeOf(task)) {
    case ObjectType::ContactGroup:
        applyCreatedGroup(*taskRecord<qtContactGroupInfo>(task.type, task.argument));
        break;
    case ObjectType::Contact:
        applyCreatedContact(*taskRecord<qtContactInfo>(task.type, task.argument));
        break;
    case ObjectType::Folder:
        applyCreatedFolder(*taskRecord<QelFolderInfo>(task.type, task.argument));
        break;
    default:
        break;
    }
}

// A creation the service refused answers no id: nothing is stored and no reference is rewritten. The
// refusal is the task's outcome all the same, so its persisted rows go.
void MainWindow::applyCreatedGroup(qtContactGroupInfo &group)
{
    if (group.id > 0)
        adoptServiceId(group, *m_entities, &EntitiesView::replaceGroupId, m_pump, m_settle,
                       &CacheDatabase::storeContactGroup);
    m_settle.remove(group.taskid);
    eventSyncGenerate();
}

void MainWindow::applyCreatedContact(qtContactInfo &contact)
{
    if (contact.id > 0)
        adoptServiceId(contact, *m_entities, &EntitiesView::replaceContactId, m_pump, m_settle,
                       &CacheDatabase::storeContact);
    m_settle.remove(contact.taskid);
    eventSyncGenerate();
}

void MainWindow::applyCreatedFolder(QelFolderInfo &folder)
{
    if (folder.id > 0)
        adoptServiceId(folder, *m_entities, &EntitiesView::replaceFolderId, m_pump, m_settle,
                       &CacheDatabase::storeFolder);
    m_settle.remove(folder.taskid);
}

void MainWindow::applyChangeQuery(ChangeList &changes)
{
    if (changes.entries.isEmpty()) {
        // Nothing changed, but the objects given up before are asked for all the same; the timestamp
        // stays where it is.
        if (askUnfetchedAgain({}))
            m_tasks.add(TaskType::SET_TIMESTAMP, m_cache.timestamp());
        else
            m_pump.endCycle();
        return;
    }
    m_pump.setSyncTimestamp(changes.timestamp);
    changes.markUnknownAsChanged();
    processChangeList(changes);
}

bool MainWindow::applyObjects(TaskOutcome &outcome)
{
    qtObjectsInfo &objects = *outcome.objects;
    int fresh = 0;
    if (!storeFetchedObjects(m_cache, objects, fresh))
        return false;
    outcome.batchStored = true;
    m_documents->removeDocuments(deletedItems(objects.removed));
    // Before the views take the objects, so that each pending row becomes its object's row. The creations
    // the batch brings the results of are settled after it, in the task's settle: their objects, stored
    // now, are found again by a lookup after a restart that comes first.
    for (const auto &[task, object] : std::as_const(outcome.lookedUp))
        applyLookedUp(task, *object);
    // Fetched objects carry no time shift of their own: they are shown with the lists' current one.
    objects.shifttime = outcome.timeShift;
    m_entities->fillViews(objects);
    if (fresh != 0)
        notifyNewItem(fresh);
    return true;
}

// The object is claimed in the unit that settles the task: no later lookup takes it for another's.
void MainWindow::applyLookedUp(const TaskItem &task, const BaseObject &made)
{
    TaskRecords::takeServiceId(task, made.id);
    m_lookup.claim(made.type, made.id, m_settle);
    if (CreationMatch::isDated(made.type))
        applySendResult(taskIdOf(task), made.id, static_cast<const BaseRecipients &>(made).sentstatus);
    else
        applyChangedRecord(task);
    m_tasks.finish(task);
}
