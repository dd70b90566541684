// The update check: asked at log-in, daily while up to date, hourly while unanswered or declined, and on
// demand; a newer version's installer is downloaded and handed to the desktop's launcher.
#include "UpdateCheck.h"

#include "ConnectionProblem.h"
#include "DesktopOpen.h"
#include "FolderInstallerLauncher.h"
#include "HeldChanges.h"
#include "InstallerFile.h"
#include "MessageBoxes.h"
#include "Prompts.h"
#include "RefusedProxyCredentials.h"
#include "ServiceResult.h"
#include "SettingsStore.h"
#include "TaskQueue.h"
#include "TaskType.h"
#include "TraySendActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace {

const int retryMs = 3600000;
const int upToDateMs = 86400000;

} // namespace

UpdateCheck::UpdateCheck(Parts parts, QAction *update, QWidget *window)
    : QObject(window), m_window(window), m_tasks(parts.tasks), m_heldChanges(parts.heldChanges),
      m_traySends(parts.traySends), m_updateTimer(this), m_downloader(this)
{
    m_updateTimer.setObjectName(QStringLiteral("updateTimer"));
    connect(update, &QAction::triggered, this, &UpdateCheck::eventUpdateManual);
    connect(&m_updateTimer, &QTimer::timeout, this, &UpdateCheck::eventUpdate);
    connect(&m_downloader, &Downloader::signalDone, this, &UpdateCheck::eventDownloadDone);
}

void UpdateCheck::checkAtLogIn()
{
    m_automaticUpdate = true;
    eventUpdate();
}

void UpdateCheck::stop()
{
    m_updateTimer.stop();
}

void UpdateCheck::eventUpdate()
{
    m_updateTimer.stop();
    m_tasks.addProgramTask(TaskType::CHECK_APP_VERSION, 0);
}

void UpdateCheck::eventUpdateManual()
{
    // The check would wait, unseen, behind the tasks held for the refused credentials.
    if (RefusedProxyCredentials::inUse()) {
        showError(ConnectionProblem::explain(tr("Qelvoxdesk could not check for a newer version."),
                                             ServiceResult::proxyRefused(407)),
                  m_window);
        return;
    }
    m_automaticUpdate = false;
    eventUpdate();
}

void UpdateCheck::answer(const QByteArray &latest, const QString &address, const ServiceResult &status)
{
    // Log-out and exit apply a result that is still on its way; a question or message then would come up
    // in the middle of closing the session. The boxes wait for the event loop, where a closed session
    // drops them: the next log-in asks again.
    QMetaObject::invokeMethod(
        this,
        [this, latest, address, status] {
            if (SettingsStore::instance().isLoggedIn())
                answerUpdateCheck(latest, address, status);
        },
        Qt::QueuedConnection);
}

void UpdateCheck::answerUpdateCheck(const QByteArray &latest, const QString &address,
                                   const ServiceResult &status)
{
    // Whatever the answer, the checks after this one are automatic again and stay silent.
    const bool manual = !m_automaticUpdate;
    m_automaticUpdate = true;
    if (latest.isEmpty() || address.isEmpty()) {
        if (manual)
            showError(ConnectionProblem::explain(tr("Qelvoxdesk could not check for a newer version."), status),
                      m_window);
        restartUpdateTimer(retryMs);
        return;
    }
    if (isNewerVersion(latest)) {
        offerDownload(QUrl(address));
        return;
    }
    if (manual)
        showInformation(tr("Qelvoxdesk is up to date"), m_window);
    restartUpdateTimer(upToDateMs);
}

void UpdateCheck::offerDownload(const QUrl &address)
{
    MessageBoxRequest question;
    question.parent = m_window;
    question.icon = QMessageBox::Information;
    question.title = tr("Information");
    question.text = tr("A newer version is available");
    question.buttons = {{tr("Download"), QMessageBox::AcceptRole}, {tr("Cancel"), QMessageBox::RejectRole}};
    int answer = -1;
    m_traySends.runModal([&] { answer = Prompts::ask(question); });
    // The update timer stays stopped while the download runs; its end decides.
    if (answer != 0) {
        restartUpdateTimer(retryMs);
        return;
    }
    if (!m_downloader.download(installerDownloadPath(address), address)) {
        showDownloadFailure(ServiceResult::notReceived());
        restartUpdateTimer(retryMs);
    }
}

void UpdateCheck::showDownloadFailure(const ServiceResult &result)
{
    const QString what = tr("The new version could not be downloaded.");
    switch (result.kind()) {
    case ServiceResult::Kind::TooLarge: {
        const qint64 maximumMb = Downloader::maximumBytes / (1024 * 1024);
        const QString why =
            tr("The download was stopped: the file is larger than %1 MB, far more than an installer.");
        showError(what + u'\n' + why.arg(maximumMb), m_window);
        return;
    }
    case ServiceResult::Kind::TooSlow: {
        const QString why = tr("The download was stopped: it took too long. Check the internet connection.");
        showError(what + u'\n' + why, m_window);
        return;
    }
    default:
        showError(ConnectionProblem::explain(what, result), m_window);
    }
}

void UpdateCheck::eventDownloadDone(const QString &filename, bool error)
{
    if (error)
        showDownloadFailure(m_downloader.result());
    else if (startInstaller(filename))
        return;
    restartUpdateTimer(retryMs);
}

bool UpdateCheck::startInstaller(const QString &filename)
{
    const QString shown = QDir::toNativeSeparators(filename);
    const std::unique_ptr<InstallerLauncher> launcher = InstallerLauncherFactory::create();
    QString savedAs;
    // Only an installer that can start here ends the program, and only then is a change at stake.
    if (launcher->canLaunch()) {
        if (!m_heldChanges.confirmEnding(HeldChanges::Ending::Install)) {
            showInformation(tr("The installer of the new version was saved as:\n%1\nRun it once your changes "
                               "have been saved and sent.")
                                .arg(shown),
                            m_window);
            return false;
        }
        // Quitting is only for an installer that is about to replace the program: otherwise the user
        // would be left with neither the program nor the new version.
        if (launcher->launch(filename)) {
            emit endingForInstaller();
            QCoreApplication::quit();
            return true;
        }
        savedAs =
            tr("The installer of the new version was saved as:\n%1\nIt could not be started from here; run "
               "it yourself to install the new version.");
    } else {
        savedAs =
            tr("The installer of the new version was saved as:\n%1\nIt is a program for another operating "
               "system and does not run on this one: copy it to a computer with that system to install "
               "the new version there. The folder that holds it opens next.");
    }
    // Where the file is comes first: the folder's window, or the word that none opened it, follows.
    showInformation(savedAs.arg(shown), m_window);
    openLink(QUrl::fromLocalFile(QFileInfo(filename).absolutePath()), m_window,
             tr("The folder that holds the installer could not be opened."));
    return false;
}

void UpdateCheck::restartUpdateTimer(int intervalMs)
{
    // A download may end after the log-out, which stopped the checks until the next log-in.
    if (!SettingsStore::instance().isLoggedIn())
        return;
    m_updateTimer.setInterval(intervalMs);
    m_updateTimer.start();
}
