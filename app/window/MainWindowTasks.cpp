// The window's side of the task pump: what the pump tells it to show.
#include "MainWindow.h"

#include "ConnectionProblem.h"
#include "EntitiesView.h"
#include "LostAnswerQuestion.h"
#include "MessageBoxes.h"
#include "ServiceResult.h"
#include "SettingsStore.h"
#include "TaskKind.h"
#include "UpdateCheck.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>

void MainWindow::connectPump()
{
    m_changesLeft = new QLabel(statusbar);
    m_changesLeft->setObjectName(QStringLiteral("changesLeft"));
    m_changesLeft->hide();
    statusbar->addPermanentWidget(m_changesLeft);
    connect(&m_pump, &TaskPump::aboutToTakeTask, &m_heldChanges, &HeldChanges::beforeTask);
    // Before each task, the next one among them.
    connect(&m_pump, &TaskPump::aboutToTakeTask, this, &MainWindow::showChangesLeft);
    connect(&m_heldChanges, &HeldChanges::cacheRebuilt, &m_pump.cycle(), &SyncCycle::refillRebuiltCache);
    connect(&m_pump.cycle(), &SyncCycle::startingFromCache, this, &MainWindow::showCachedAccount);
    connect(&m_pump, &TaskPump::serviceReached, this, &MainWindow::signalRefreshOnline);
    connect(&m_pump.parked(), &ParkedTasks::sendParked, this, [this](int taskId, const QString &reason) {
        m_entities->setPendingRefusal(taskId, true, reason);
    });
    connect(&m_pump.parked(), &ParkedTasks::parkedSendResumed, this,
            [this](int taskId) { m_entities->setPendingRefusal(taskId, false); });
    connect(&m_pump.parked(), &ParkedTasks::creationParked, this, [this](int localId, const QString &reason) {
        m_entities->setCreationRefusal(localId, true, reason);
    });
    connect(&m_pump.parked(), &ParkedTasks::parkedCreationResumed, this,
            [this](int localId) { m_entities->setCreationRefusal(localId, false); });
    connect(&m_pump, &TaskPump::serviceUnreached, this, &MainWindow::noteUnreached);
    // Queued: the pump goes on while the message is shown.
    connect(&m_pump, &TaskPump::proxyCredentialsRefused, this, &MainWindow::tellProxyRefused, Qt::QueuedConnection);
    connect(&m_pump, &TaskPump::settled, this, &MainWindow::showSettled);
    connect(&m_pump, &TaskPump::settleNotWritten, &m_heldChanges, &HeldChanges::notSettled);
    connect(&m_pump, &TaskPump::resultNotStored, &m_heldChanges, &HeldChanges::notStored);
    connect(&m_pump.cycle(), &SyncCycle::timeShiftLearnt, m_entities, &EntitiesView::setTimeShift);
    connect(&m_pump.cycle(), &SyncCycle::mailboxIdsLearnt, m_entities, &EntitiesView::setInboxOutboxIds);
    connect(&m_pump.cycle(), &SyncCycle::versionAnswered, m_updateCheck, &UpdateCheck::answer);
    connect(&m_pump.cycle(), &SyncCycle::contactsExported, this, &MainWindow::showExportedContacts);
    connect(&m_pump.cycle(), &SyncCycle::removalsListed, m_entities, &EntitiesView::removeChanged);
    connect(&m_pump.cycle(), &SyncCycle::sendProgressed, m_entities, &EntitiesView::updatePendingProgress);
    connect(&m_pump.cycle(), &SyncCycle::sendStatusListed, m_entities, [this](int pendingId, int status) {
        m_entities->updatePendingStatus(pendingId, PendingKey::ServiceId, status);
    });
    connect(&m_pump.cycle(), &SyncCycle::cycleEnded, this, &MainWindow::showCycleEnded);
    connect(&m_pump, &TaskPump::objectGivenUp, &m_unfetchedNotice, &UnfetchedNotice::givenUp);
    // The cursor changes without an event loop pass, as the pump waits.
    connect(&m_pump, &TaskPump::workerAwaitStarted, this, [] { QGuiApplication::setOverrideCursor(Qt::BusyCursor); });
    connect(&m_pump, &TaskPump::workerAwaitEnded, this, [] { QGuiApplication::restoreOverrideCursor(); });
}

void MainWindow::showChangesLeft()
{
    // A language change may come before the status bar has its label.
    if (!m_changesLeft)
        return;
    // Those refused or waiting for a lookup of their outcome are still to go.
    int left = m_tasks.queuedChangeCount();
    for (const TaskItem &task : m_pump.tasksOutsideQueue()) {
        const TaskKind *kind = TaskKind::of(task.type);
        left += kind && kind->persistedName ? 1 : 0;
    }
    // The synchronisation that the changes asked for goes on after the last of them.
    const bool working = left > 0 || !m_tasks.isIdle();
    m_changesLeft->setVisible(working);
    if (left > 0)
        m_changesLeft->setText(tr("Changes left to send: %1").arg(QLocale().toString(left)));
    else if (working)
        m_changesLeft->setText(tr("Synchronising…"));
}

void MainWindow::showQuestionWaiting()
{
    // A language change may come before the status bar has its label.
    if (m_questionWaits) {
        const QString text = m_lostAnswers->waitingText();
        m_questionWaits->setText(text);
        m_questionWaits->setVisible(!text.isEmpty());
    }
    // Where the window is hidden in the tray, its icon says it.
    eventUpdateToolTip();
}

void MainWindow::tellProxyRefused()
{
    // A session that ended meanwhile has the log-in dialog tell it.
    if (SettingsStore::instance().isLoggedIn())
        showError(ConnectionProblem::proxyText(ServiceResult::proxyRefused(407)), this);
}
