#pragma once

#include "Downloader.h"

#include <QObject>
#include <QTimer>

class HeldChanges;
class QAction;
class QUrl;
class QWidget;
class ServiceResult;
class TaskQueue;
class TraySendActions;

// The update check: asked at log-in, daily while up to date, hourly while unanswered or declined, and on
// demand; a newer version's installer is downloaded and handed to the desktop's launcher. GUI thread only;
// a child of the window.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    // What the check uses of the window: its modal dialogs run with the tray's send actions off.
    struct Parts
    {
        TaskQueue &tasks;
        HeldChanges &heldChanges;
        TraySendActions &traySends;
    };

    // update: the action that checks on demand.
    UpdateCheck(Parts parts, QAction *update, QWidget *window);

    // A session starts: the checks are automatic and silent again, and the first is queued.
    void checkAtLogIn();
    // The session ends: no check until the next log-in.
    void stop();
    // The check's answer, as the pump hands it over; the user sees it once the event loop runs again.
    void answer(const QByteArray &latest, const QString &address, const ServiceResult &status);

signals:
    // The program ends for the installer that is starting: the work in flight is to be left before this
    // returns, as a quit leaves it.
    void endingForInstaller();

private slots:
    void eventUpdate();
    void eventUpdateManual();
    void eventDownloadDone(const QString &filename, bool error);

private:
    // The question or the up-to-date message, the download, and the next check.
    void answerUpdateCheck(const QByteArray &latest, const QString &address, const ServiceResult &status);
    void offerDownload(const QUrl &address);
    // The proxy named when it refused.
    void showDownloadFailure(const ServiceResult &result);
    // Starts the downloaded installer where one can start, after asking when that would lose a change; true
    // when the program ends for it. Otherwise the user learns where the file is.
    bool startInstaller(const QString &filename);
    // Only while somebody is logged in.
    void restartUpdateTimer(int intervalMs);

    QWidget *m_window;
    TaskQueue &m_tasks;
    HeldChanges &m_heldChanges;
    TraySendActions &m_traySends;
    QTimer m_updateTimer;
    Downloader m_downloader;
    bool m_automaticUpdate = true;
};
