// What a task's success shows: the settler settles it in the cache, the lists show what it settled, and the
// results that are the window's own (the synchronisation's values, the update check, the Outlook import)
// are applied here.
#include "MainWindow.h"

#include "ContactTransfers.h"
#include "DocumentOpener.h"
#include "EntitiesView.h"
#include "ObjectType.h"
#include "SettledChanges.h"
#include "TaskOutcome.h"
#include "TaskType.h"
#include "UpdateCheck.h"

namespace {

// Where a record made here takes the service's id in the lists, by its kind.
using IdReplacer = void (EntitiesView::*)(int localId, int serviceId);
IdReplacer idReplacerOf(int objectType)
{
    switch (objectType) {
    case ObjectType::ContactGroup:
        return &EntitiesView::replaceGroupId;
    case ObjectType::Contact:
        return &EntitiesView::replaceContactId;
    default:
        return &EntitiesView::replaceFolderId;
    }
}

} // namespace

bool MainWindow::applyTaskResult(TaskOutcome &outcome)
{
    SettledChanges settled;
    bool written = true;
    const bool applied = m_settler.settle(outcome, settled, written);
    // One the cache cannot write now is tried again before the next task, and counted among what a way out
    // of the session asks about meanwhile; the changes wait until it is written.
    if (!written)
        m_heldChanges.notSettled();
    if (applied) {
        showSettled(settled);
        if (settled.objects)
            m_unfetched.forget(outcome.task);
        if (applyOwnOutcome(outcome))
            return true;
    }
    // The result comes again after the back-off; until the data takes it, the changes wait and the user
    // knows why the lists stay as they are.
    m_heldChanges.notStored();
    return false;
}

void MainWindow::showSettled(const SettledChanges &settled)
{
    // Before the views take fetched objects, so that each pending row becomes its object's row.
    for (const SettledChanges::Sent &sent : settled.sends)
        m_entities->updatePendingSent(sent.taskId, sent.serviceId, sent.status);
    for (const SettledChanges::TakenId &taken : settled.takenIds)
        (m_entities->*idReplacerOf(taken.objectType))(taken.localId, taken.serviceId);
    m_documents->removeDocuments(settled.deleted);
    if (settled.objects) {
        m_entities->fillViews(*settled.objects);
        if (settled.fresh != 0)
            notifyNewItem(settled.fresh);
    }
    if (settled.syncAgain)
        eventSyncGenerate();
}

bool MainWindow::applyOwnOutcome(TaskOutcome &outcome)
{
    const TaskItem &task = outcome.task;
    switch (TaskType::Code(task.type)) {
    case TaskType::IMPORT_OUTLOOK_CONTACTS:
        if (outcome.exporterStopped) {
            m_contactTransfers->tellImportFailed();
            break;
        }
        m_entities->removeOutlookContacts();
        m_contactTransfers->importContactsCsv(outcome.csvPath, true);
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
    case TaskType::CHECK_APP_VERSION:
        m_updateCheck->answer(outcome);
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
    // Settled in the cache, and shown from what the settle says.
    case TaskType::SEND_SMS:
    case TaskType::SEND_FAX:
    case TaskType::SEND_FORWARD:
    case TaskType::CHANGE_GROUP:
    case TaskType::CHANGE_CONTACT:
    case TaskType::DELETE_OBJECT:
    case TaskType::MARK_READ:
    case TaskType::MARK_UNREAD:
    case TaskType::CHANGE_FOLDER:
    case TaskType::MOVE_TO_FOLDER:
    case TaskType::GET_OBJECTS:
    // Run by the log-in dialog alone, or answered with nothing to show.
    case TaskType::LOGIN:
    case TaskType::REGISTER_APP:
    // Never queued: the synchronisation fetches in batches.
    case TaskType::GET_FAX_RECEIVED:
    case TaskType::GET_VOICE_RECEIVED:
    case TaskType::GET_SMS_SENT:
    case TaskType::GET_FAX_SENT:
    case TaskType::GET_CONTACT_GROUP:
    case TaskType::GET_CONTACT:
        break;
    }
    return true;
}

void MainWindow::applyChangeQuery(ChangeList &changes)
{
    if (changes.entries.isEmpty()) {
        // Nothing changed, but the objects given up before are asked for all the same; the timestamp
        // stays where it is.
        if (m_unfetched.askAgain({}))
            m_tasks.add(TaskType::SET_TIMESTAMP, m_cache.timestamp());
        else
            m_pump.endCycle();
        return;
    }
    m_pump.setSyncTimestamp(changes.timestamp);
    changes.markUnknownAsChanged();
    processChangeList(changes);
}
