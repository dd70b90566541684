// The window's side of the task pump: what the pump tells it, and the slots that drive the pump.
#include "MainWindow.h"

#include "ConnectionProblem.h"
#include "EntitiesView.h"
#include "MessageBoxes.h"
#include "ServiceResult.h"
#include "SettingsStore.h"

void MainWindow::connectPump()
{
    connect(&m_pump, &TaskPump::aboutToTakeTask, &m_heldChanges, &HeldChanges::beforeTask);
    connect(&m_heldChanges, &HeldChanges::cacheRebuilt, this, &MainWindow::refillRebuiltCache);
    connect(&m_pump, &TaskPump::serviceReached, this, &MainWindow::signalRefreshOnline);
    connect(&m_pump, &TaskPump::sendParked, this, [this](int taskId, const QString &reason) {
        m_entities->setPendingRefusal(taskId, true, reason);
    });
    connect(&m_pump, &TaskPump::parkedSendResumed, this,
            [this](int taskId) { m_entities->setPendingRefusal(taskId, false); });
    connect(&m_pump, &TaskPump::serviceUnreached, this, &MainWindow::noteUnreached);
    // Queued: the pump goes on while the message is shown.
    connect(&m_pump, &TaskPump::proxyCredentialsRefused, this, &MainWindow::tellProxyRefused, Qt::QueuedConnection);
    // The words now, while the task's record is there; the question once the pump has gone on.
    connect(&m_pump, &TaskPump::resendAsked, this, [this](const TaskItem &task) {
        QMetaObject::invokeMethod(
            this, [this, sequence = task.sequence, question = resendQuestion(task)] { askResend(sequence, question); },
            Qt::QueuedConnection);
    });
    connect(&m_pump, &TaskPump::takenAsDone, this, &MainWindow::dropAsDone);
}

void MainWindow::tellProxyRefused()
{
    // A session that ended meanwhile has the log-in dialog tell it.
    if (SettingsStore::instance().isLoggedIn())
        showError(ConnectionProblem::proxyText(proxyRefusedCredentials), this);
}

void MainWindow::eventTaskExecuterStart()
{
    m_pump.startNext();
}

void MainWindow::eventTaskExecuterEnd()
{
    m_pump.endTask();
}
