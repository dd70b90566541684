#pragma once

#include "CacheDatabase.h"
#include "ContactMenu.h"
#include "FolderMenu.h"
#include "HeldChanges.h"
#include "ProxySettings.h"
#include "QelFolderMenu.h"
#include "TaskPump.h"
#include "TaskQueue.h"
#include "TaskSettler.h"
#include "UnfetchedNotice.h"
#include "ui_MainWindow.h"

#include <QMainWindow>
#include <QSystemTrayIcon>
#include <memory>

struct SettledChanges;

class AccountDlg;
class ContactEditors;
class ContactTransfers;
class DocumentOpener;
class EntitiesView;
class FilterBox;
class FolderView;
class ItemCommands;
class LoginDlg;
class LostAnswerQuestion;
class QLabel;
class LanguageCatalogues;
class SettingsDlg;
class TrayPresence;
class TraySendActions;
class UpdateCheck;
class UserChanges;

// The program's one main window and the owner of what lives while the program runs: the cache database,
// the task queue and its pump, the settler, the log-in, settings and account dialogs, the views and their
// menus, and the tray. The class is wiring: each concern is a class of its own beside it (contacts,
// documents, folders, lost answers, the objects the service would not give, the update check) or a
// MainWindowX.cpp of its own. A task's result is the pump's, which settles it through the settler and signals
// what the window is to show. GUI thread only.
class MainWindow : public QMainWindow, private Ui_MainWindow
{
    Q_OBJECT

public:
    // The catalogues are the application's, installed by it and not owned; the window loads the chosen
    // language into them.
    explicit MainWindow(LanguageCatalogues *languages);
    ~MainWindow() override;

    // 0: bring up the window, or the log-in while nobody is logged in; 1: hide it and show the log-in;
    // 2: as 0, but with an empty password field in the log-in.
    void showMainState(int state);
    // While set, the window cannot become visible; the window is hidden either way. Never set on a desktop
    // without a tray, where nothing could bring the window back: there the window shows while logged in.
    void setKeepHidden(bool keepHidden);
    // The lock of the data folder this copy runs under (see HeldChanges::setDataLock), not owned.
    void setDataLock(DataFolderLock *lock) { m_heldChanges.setDataLock(lock); }
    void showFromTray();
    // Ends the program as Quit does, with nobody to answer a question (a shut-down's SIGTERM, Ctrl+C): a
    // question open meanwhile stays unanswered, and what cannot be kept is noted for the next log-in.
    void endUnasked();
    void setVisible(bool visible) override;

    // The form's actions, which the menus, tool bars and tray entries trigger.
    const Ui_MainWindow &form() const { return *this; }

    // Received faxes and voice messages that are new and unread.
    void notifyNewItem(int count);

public slots:
    void showSettings();

signals:
    void signalRefreshOnline(bool online);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void eventTranslate();
    void eventSettingsClose(bool update);
    void eventQuit();
    void eventAccount();
    void eventLogout();

    void eventSyncGenerate();
    // The log-in form accepted the customer: the session opens on the account's cache.
    void completeLogIn(int customerid, bool autoconnect);

    // The user looked at the Inbox: the new items announced so far are told.
    void eventInboxAction();

    void eventUpdateToolTip();
    // The proxy refused its credentials to the pump: told once; the pump waits for a change of its settings.
    void tellProxyRefused();
    // The tray's tool tip says why the service was not reached while nothing has reached it since.
    void noteUnreached(const ServiceResult &result);
    void eventTray(QSystemTrayIcon::ActivationReason reason);
    void eventRefreshOnline(bool online);

    void eventViewActivated(int index = 0);
    void eventAbout();

private:
    void connectActions();
    void setupTray();
    void setupCentralWidget();
    // The window's concerns, once the views and the form's actions are there.
    void setupConcerns();

    // The program ends: the exchanges with the service are cut, not waited for; a document's download and
    // the import stop.
    void leaveWorkInFlight();

    // What the pump tells the window to show.
    void connectPump();
    // The status bar says how many of the user's changes are still to go out, wherever they wait, and that
    // the synchronisation goes on once none is left; nothing when the queue is idle.
    void showChangesLeft();
    // The status bar and the tray's tooltip say that questions the user closed wait for an answer.
    void showQuestionWaiting();
    // The lists show what a task's success settled.
    void showSettled(const SettledChanges &settled);
    // A cycle ended: the lists paint what it held back, and hold what another client did by then, which a
    // question up may speak of.
    void showCycleEnded();
    // The Outlook contacts the exporter wrote replace those shown.
    void showExportedContacts(const QString &csvPath, bool exporterStopped);

    // The lists show the cache's objects at log-in, where a synchronisation filled it before.
    void loadLocalObjects();
    // The cache the pump opens a session on: shown when synchronised before; the Outlook contacts set up.
    void showCachedAccount(bool synchronisedBefore);

    // The cache cannot be opened even read-only: nobody stays logged in, and the log-in form says why.
    void endSessionWithoutCache();
    // The lists show the tasks the cache kept from an earlier session, which the pump then takes up.
    void restoreLocalTasks();
    // The lists show what a restored task changes, as when the user made it; false for a task of a kind
    // that is never persisted, which is let go.
    bool showRestored(const TaskItem &task);

    CacheDatabase m_cache;
    TaskQueue m_tasks;
    TaskSettler m_settler;
    // Declared after the queue, the settler and the cache, which it is built on and ends before.
    TaskPump m_pump;
    HeldChanges m_heldChanges;
    UnfetchedNotice m_unfetchedNotice;
    LanguageCatalogues *m_languages;
    LoginDlg *m_login;
    SettingsDlg *m_settings;
    AccountDlg *m_account;
    TrayPresence *m_tray = nullptr;
    FilterBox *m_filter = nullptr;
    EntitiesView *m_entities = nullptr;
    ContactEditors *m_contactEditors = nullptr;
    ContactTransfers *m_contactTransfers = nullptr;
    ContactMenu m_contactMenu;
    FolderMenu m_folderMenu;
    QelFolderMenu m_folderTreeMenu;
    UpdateCheck *m_updateCheck = nullptr;
    UserChanges *m_changes = nullptr;
    ItemCommands *m_items = nullptr;
    std::unique_ptr<TraySendActions> m_traySends;
    DocumentOpener *m_documents = nullptr;
    LostAnswerQuestion *m_lostAnswers = nullptr;
    // The program is ending: the exchanges with the service are cut (leaveWorkInFlight()).
    bool m_exchangesCut = false;
    // In the status bar, beside its messages.
    QLabel *m_changesLeft = nullptr;
    QLabel *m_questionWaits = nullptr;
    // Why the last call did not reach the service; empty once a call did.
    QString m_offlineReason;
    bool m_keepHidden = true;
    // What the settings dialog opened with, to see whether its saving changed the way to the service.
    ProxySettings m_proxyBeforeSettings;
};
