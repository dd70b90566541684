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

void MainWindow::eventLogoutClose(int customerid, bool autoconnect)
{
    SettingsStore::instance().setCustomerId(customerid);
    if (!m_cache.open()) {
        endSessionWithoutCache();
        return;
    }
    m_heldChanges.checkAtLogIn();
    queueStartupTasks();
    restoreLocalTasks();
    m_traySends->setEnabled(true);
    eventUpdateToolTip();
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
    const QString why = m_heldChanges.whyNotWritable();
    if (!why.isEmpty())
        text += QLatin1Char('\n') + why;
    // Nobody is logged in without a cache: the log-in form comes back, and the window stays hidden.
    SettingsStore::instance().setLoggedIn(false);
    showMainState(1);
    tellMessage(MessageKind::Error, text, m_login);
}

void MainWindow::queueStartupTasks()
{
    const int timestamp = m_cache.timestamp();
    const int timeShift = m_cache.timeShift();
    m_pump.setSyncTimestamp(timestamp);
    m_pump.setTimeShift(timeShift);
    m_entities->setTimeShift(timeShift);
    m_tasks.addProgramTask(TaskType::GET_SHIFT_TIME, 0);
    int inboxId = 0;
    int outboxId = 0;
    if (!m_cache.loadInboxOutboxIds(inboxId, outboxId) || inboxId == 0)
        m_tasks.addProgramTask(TaskType::GET_INBOX_OUTBOX_ID, 0);
    else
        m_entities->setInboxOutboxIds(inboxId, outboxId);
    m_tasks.addProgramTask(TaskType::REGISTER_APP, 0);
    if (timestamp < 1) {
        m_contactTransfers->eventSetupOutlookContacts();
        m_tasks.addProgramTask(TaskType::REVIEW_OBJECTS, 0);
    } else {
        loadLocalObjects();
    }
}

void MainWindow::refillRebuiltCache()
{
    // The fresh cache holds neither objects nor ids nor a timestamp. Queries are never persisted, so adding
    // them cannot fail.
    m_pump.setSyncTimestamp(0);
    m_tasks.addProgramTask(TaskType::GET_SHIFT_TIME, 0);
    m_tasks.addProgramTask(TaskType::GET_INBOX_OUTBOX_ID, 0);
    m_tasks.addProgramTask(TaskType::REVIEW_OBJECTS, 0);
}

void MainWindow::restoreLocalTasks()
{
    QList<TaskItem> restored;
    m_tasks.restore(restored);
    QList<TaskItem> kept;
    for (const TaskItem &task : std::as_const(restored)) {
        const int type = task.type;
        const QVariant &argument = task.argument;
        if (auto *group = taskRecord<qtContactGroupInfo>(type, argument)) {
            m_entities->addGroupRow(*group);
        } else if (auto *contact = taskRecord<qtContactInfo>(type, argument)) {
            m_entities->addContactRow(*contact);
        } else if (auto *objects = taskRecord<ObjectsRequest>(type, argument)) {
            if (type == TaskType::DELETE_OBJECT)
                m_entities->removeObjects(*objects);
            else
                m_entities->markRows(*objects, type == TaskType::MARK_READ);
        } else if (auto *folder = taskRecord<QelFolderInfo>(type, argument)) {
            m_entities->renameFolder(*folder);
        } else if (auto *move = taskRecord<MoveToFolderRequest>(type, argument)) {
            m_entities->moveItems(*move);
        } else if (!m_items->showPendingSend(task)) {
            releaseTaskArgument(type, argument);
            continue;
        }
        kept.append(task);
    }
    m_pump.restoreSession(kept);
}
