// Log-in completion: the customer's cache opened, the start-up tasks queued, the persisted tasks restored.
#include "ContactTransfers.h"
#include "EntitiesView.h"
#include "ItemCommands.h"
#include "LoginDlg.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "MoveToFolderRequest.h"
#include "ObjectsRequest.h"
#include "QelFolderInfo.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "TaskType.h"
#include "TraySendActions.h"
#include "UpdateCheck.h"
#include "qtContactGroupInfo.h"
#include "qtContactInfo.h"

#include <QDir>

// The customer id goes into the settings first: the cache path that endSessionWithoutCache reports
// comes from the customer directory read after it.
void MainWindow::completeLogIn(int customerid, bool autoconnect)
{
    SettingsStore::instance().setCustomerId(customerid);
    // On failure nothing of the session has been started, so returning here leaves no task, pump
    // or tray state to undo.
    if (!m_cache.open()) {
        endSessionWithoutCache();
        return;
    }
    m_heldChanges.checkAtLogIn();
    // The cycle's session is opened before the tasks are restored, and the restored ones reach the
    // lost-answer side in restoreLocalTasks ahead of startSession.
    m_pump.cycle().openSession();
    restoreLocalTasks();
    m_traySends->setEnabled(true);
    eventUpdateToolTip();
    // State 0 shows the main window; an automatic connection skips it, while
    // endSessionWithoutCache uses state 1 to go back to the log-in form.
    if (!autoconnect)
        showMainState(0);
    m_pump.startSession();
    m_updateCheck->checkAtLogIn();
    // Only now, and without waiting for an answer: the start-up tasks and the pending changes go out while
    // the user reads.
    m_heldChanges.tellAtLogIn();
}

void MainWindow::endSessionWithoutCache()
{
    const QString folder = SettingsStore::instance().customerDirectory();
    QString text = tr("The account's local data cannot be opened: %1")
                       .arg(QDir::toNativeSeparators(folder + QStringLiteral("/cache.db")));
    // The cache's reason for not being writable, when there is one, goes on its own line below the
    // path.
    const QString why = m_heldChanges.whyNotWritable();
    if (!why.isEmpty())
        text += QLatin1Char('\n') + why;
    // Nobody is logged in without a cache: the log-in form comes back, and the window stays hidden.
    SettingsStore::instance().setLoggedIn(false);
    showMainState(1);
    tellMessage(MessageKind::Error, text, m_login);
}

void MainWindow::showCachedAccount(bool synchronisedBefore)
{
    // An account never synchronised has nothing in its cache to show, so only the Outlook setup
    // runs.
    if (synchronisedBefore)
        loadLocalObjects();
    // With the Outlook option on, its import goes after the start-up's queries, before the cycle's first.
    m_contactTransfers->eventSetupOutlookContacts();
}

// Each restored task is first shown in the views; the ones showRestored turns down have their
// argument released and go no further, and only the rest reach restoreSession.
void MainWindow::restoreLocalTasks()
{
    QList<TaskItem> restored;
    m_tasks.restore(restored);
    QList<TaskItem> kept;
    for (const TaskItem &task : std::as_const(restored)) {
        if (showRestored(task))
            kept.append(task);
        else
            releaseTaskArgument(task.type, task.argument);
    }
    m_pump.lostAnswers().restoreSession(kept);
}

// Returns whether the task stays queued: sends take showPendingSend's answer, and the change kinds
// stay even when taskRecord yields no record, which only skips the row update.
bool MainWindow::showRestored(const TaskItem &task)
{
    const int type = task.type;
    const QVariant &argument = task.argument;
    switch (TaskType::Code(type)) {
    case TaskType::SEND_SMS:
    case TaskType::SEND_FAX:
    case TaskType::SEND_FORWARD:
        return m_items->showPendingSend(task);
    case TaskType::CHANGE_GROUP:
        if (auto *group = taskRecord<qtContactGroupInfo>(type, argument))
            m_entities->addGroupRow(*group);
        return true;
    case TaskType::CHANGE_CONTACT:
        if (auto *contact = taskRecord<qtContactInfo>(type, argument))
            m_entities->addContactRow(*contact);
        return true;
    case TaskType::DELETE_OBJECT:
        if (auto *objects = taskRecord<ObjectsRequest>(type, argument))
            m_entities->removeObjects(*objects);
        return true;
    case TaskType::MARK_READ:
    case TaskType::MARK_UNREAD:
        if (auto *objects = taskRecord<ObjectsRequest>(type, argument))
            m_entities->markRows(*objects, type == TaskType::MARK_READ);
        return true;
    case TaskType::CHANGE_FOLDER:
        if (auto *folder = taskRecord<QelFolderInfo>(type, argument))
            m_entities->renameFolder(*folder);
        return true;
    case TaskType::MOVE_TO_FOLDER:
        if (auto *move = taskRecord<MoveToFolderRequest>(type, argument))
            m_entities->moveItems(*move);
        return true;
    // Never persisted: the restore gives none of these back.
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
    case TaskType::GET_OBJECTS:
    case TaskType::SET_TIMESTAMP:
    case TaskType::GET_MODIFIED_OBJECTS:
        break;
    }
    // Reached by the never-persisted kinds and by any value outside the listed codes, so such a
    // task's argument is released.
    return false;
}
