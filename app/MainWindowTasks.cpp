// The window's side of the task pump: what the pump tells it, and the slots that drive the pump.
#include "MainWindow.h"

#include "ConnectionProblem.h"
#include "EntitiesView.h"
#include "MessageBoxes.h"
#include "ServiceResult.h"
#include "SettingsStore.h"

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
    connect(&m_heldChanges, &HeldChanges::cacheRebuilt, this, &MainWindow::refillRebuiltCache);
    connect(&m_pump, &TaskPump::serviceReached, this, &MainWindow::signalRefreshOnline);
    connect(&m_pump, &TaskPump::sendParked, this, [this](int taskId, const QString &reason) {
        m_entities->setPendingRefusal(taskId, true, reason);
    });
    connect(&m_pump, &TaskPump::parkedSendResumed, this,
            [this](int taskId) { m_entities->setPendingRefusal(taskId, false); });
    connect(&m_pump, &TaskPump::creationParked, this, [this](int localId, const QString &reason) {
        m_entities->setCreationRefusal(localId, true, reason);
    });
    connect(&m_pump, &TaskPump::parkedCreationResumed, this,
            [this](int localId) { m_entities->setCreationRefusal(localId, false); });
    connect(&m_pump, &TaskPump::withdrawn, this, &MainWindow::tellWithdrawn);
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

void MainWindow::showChangesLeft()
{
    // A language change may come before the status bar has its label.
    if (!m_changesLeft)
        return;
    const int left = m_tasks.queuedChangeCount();
    m_changesLeft->setVisible(left > 0);
    if (left > 0)
        m_changesLeft->setText(tr("Changes left to send: %1").arg(QLocale().toString(left)));
}

void MainWindow::tellProxyRefused()
{
    // A session that ended meanwhile has the log-in dialog tell it.
    if (SettingsStore::instance().isLoggedIn())
        showError(ConnectionProblem::proxyText(ServiceResult::proxyRefused(407)), this);
}

void MainWindow::eventTaskExecuterStart()
{
    m_pump.startNext();
}

void MainWindow::eventTaskExecuterEnd()
{
    m_pump.endTask();
}
