// What a task's success changes in the cache and the views.
#include "MainWindow.h"

#include "CreationMatch.h"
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
#include "TaskType.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"
#include "qtObjectsInfo.h"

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
// and can recognise its own result, or it is gone and its result is stored.
bool MainWindow::applyTaskResult(TaskOutcome &outcome)
{
    const TaskKind *kind = TaskKind::of(outcome.task.type);
    const bool unit = kind && kind->persistedName && m_cache.beginTransaction(CacheDatabase::Unit::Task);
    const int taskId = taskIdOf(outcome.task);
    const bool applied = applyOutcome(outcome);
    // What it made is claimed in the same unit: no lookup of another creation takes it for its own.
    if (applied && kind && kind->createsAtService)
        m_lookup.claimAnswered(outcome.task);
    // Not committed, the change is made at the service all the same: its rows go with its claim, and the
    // next cycle fetches what the cache did not keep.
    endSettleUnit(unit, {taskId});
    return applied;
}

bool MainWindow::endSettleUnit(bool unit, const QList<int> &settled)
{
    if (!unit || m_cache.commitTransaction()) {
        m_lookup.unitEnded(true);
        return true;
    }
    m_cache.rollbackTransaction();
    m_lookup.unitEnded(false);
    const auto removeRows = [&] {
        bool removed = true;
        for (int taskId : settled)
            removed = (taskId <= 0 || m_tasks.complete(taskId)) && removed;
        return removed;
    };
    // The rows and the claims once more, as a unit of their own: were the rows gone and a claim not stored,
    // a later start's lookup of a creation noted before would take that result for its own.
    const bool again = m_cache.beginTransaction(CacheDatabase::Unit::Task);
    if (again && m_lookup.saveClaims() && removeRows() && m_cache.commitTransaction()) {
        m_lookup.unitEnded(true);
        return false;
    }
    if (again) {
        m_cache.rollbackTransaction();
        m_lookup.unitEnded(false);
    }
    // The rows go as they would alone, and the claims are stored before the next creation is noted.
    removeRows();
    return false;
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
            m_cache.deleteObjects(*request);
            removeDocuments(deletedItems(*request));
            m_tasks.complete(request->taskid);
            eventSyncGenerate();
        }
        break;
    case TaskType::MARK_READ:
    case TaskType::MARK_UNREAD:
        if (auto *request = taskRecord<ObjectsRequest>(task.type, task.argument)) {
            m_tasks.complete(request->taskid);
            eventSyncGenerate();
        }
        break;
    case TaskType::MOVE_TO_FOLDER:
        if (auto *move = taskRecord<MoveToFolderRequest>(task.type, task.argument)) {
            m_cache.moveObjects(*move);
            m_tasks.complete(move->taskid);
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
    // When the rows cannot go now, the queue tries again before the next task, and the send is never
    // restored in this run meanwhile.
    m_tasks.complete(taskId);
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
// to it, queued or parked.
template <typename Record>
void adoptServiceId(Record &record, EntitiesView &views, void (EntitiesView::*replaceInViews)(int, int),
                    TaskPump &pump)
{
    if (record.localid <= 0)
        return;
    (views.*replaceInViews)(-record.localid, record.id);
    // When the rows cannot follow, the creation's own rows stay until they do: a restart then makes the
    // record again for the rows that still name it by its local id.
    pump.replaceLocalId(-record.localid, record.id, record.taskid);
    record.localid = 0;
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
    if (group.id > 0) {
        adoptServiceId(group, *m_entities, &EntitiesView::replaceGroupId, m_pump);
        // The change query that follows lists it: one the cache did not take is fetched then.
        if (!m_cache.storeContactGroup(&group))
            qWarning("A new contact group could not be stored: it is fetched with the next synchronisation");
    }
    m_tasks.complete(group.taskid);
    eventSyncGenerate();
}

void MainWindow::applyCreatedContact(qtContactInfo &contact)
{
    if (contact.id > 0) {
        adoptServiceId(contact, *m_entities, &EntitiesView::replaceContactId, m_pump);
        // The change query that follows lists it: one the cache did not take is fetched then.
        if (!m_cache.storeContact(&contact))
            qWarning("A new contact could not be stored: it is fetched with the next synchronisation");
    }
    m_tasks.complete(contact.taskid);
    eventSyncGenerate();
}

void MainWindow::applyCreatedFolder(QelFolderInfo &folder)
{
    if (folder.id > 0) {
        adoptServiceId(folder, *m_entities, &EntitiesView::replaceFolderId, m_pump);
        // The change query that follows lists it: one the cache did not take is fetched then.
        if (!m_cache.storeFolder(&folder))
            qWarning("A new folder could not be stored: it is fetched with the next synchronisation");
    }
    m_tasks.complete(folder.taskid);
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
    // A batch that brings a lost creation's result settles it: the batch and the task's rows go in one unit.
    const bool unit = !outcome.lookedUp.isEmpty() && m_cache.beginTransaction(CacheDatabase::Unit::Task);
    int fresh = 0;
    if (!storeFetchedObjects(m_cache, objects, fresh)) {
        if (unit)
            m_cache.rollbackTransaction();
        return false;
    }
    outcome.batchStored = true;
    removeDocuments(deletedItems(objects.removed));
    // Before the views take the objects, so that each pending row becomes its object's row.
    // Their ids first: a settled task's record goes with it.
    QList<int> settled;
    for (const auto &[task, object] : std::as_const(outcome.lookedUp)) {
        settled.append(taskIdOf(task));
        applyLookedUp(task, *object);
    }
    // Their objects stay claimed for this run: the batch fetched again settles nothing twice.
    if (!endSettleUnit(unit, settled))
        return false;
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
    m_lookup.claim(made.type, made.id);
    if (CreationMatch::isDated(made.type))
        applySendResult(taskIdOf(task), made.id, static_cast<const BaseRecipients &>(made).sentstatus);
    else
        applyChangedRecord(task);
    m_tasks.finish(task);
}
