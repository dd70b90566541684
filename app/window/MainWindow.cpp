#include "MainWindow.h"

#include "AccountDlg.h"
#include "ContactEditors.h"
#include "ContactTransfers.h"
#include "DocumentOpener.h"
#include "EntitiesView.h"
#include "FilterBox.h"
#include "ItemCommands.h"
#include "LanguageCatalogues.h"
#include "LoginDlg.h"
#include "LostAnswerQuestion.h"
#include "QelvoxAPI.h"
#include "RefusedProxyCredentials.h"
#include "SettingsDlg.h"
#include "SettingsStore.h"
#include "TaskExecuter.h"
#include "TrayPresence.h"
#include "TraySendActions.h"
#include "UpdateCheck.h"
#include "UserChanges.h"
#include "UserFolderCommands.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <utility>

namespace {

const int filterBoxMaxWidth = 150;

} // namespace

MainWindow::MainWindow(LanguageCatalogues *languages)
    : m_tasks(&m_cache),
      m_settler(m_cache, m_tasks),
      m_pump(m_tasks, m_settler, m_cache, new TaskExecuter, this),
      m_heldChanges(m_cache, m_tasks, m_pump, this),
      m_unfetchedNotice(this),
      m_languages(languages),
      m_login(new LoginDlg(this)),
      m_settings(new SettingsDlg(this)),
      m_account(new AccountDlg(this)),
      m_contactMenu(this),
      m_folderMenu(this),
      m_folderTreeMenu(this)
{
    setupUi(this);
    eventTranslate();

    m_filter = new FilterBox(toolBar, true, filterBoxMaxWidth);
    toolBar->addWidget(m_filter);

    setupCentralWidget();
    setupConcerns();
    connectActions();
    setupTray();
    actionOutlookContacts->setVisible(false);
    actionAddToContacts->setVisible(false);
    eventViewActivated(0);
}

void MainWindow::setupConcerns()
{
    // Each concern is a child of the window, which owns it.
    m_traySends = std::make_unique<TraySendActions>(*actionTrayFax, *actionTraySMS);
    m_changes = new UserChanges(m_tasks, m_pump, m_heldChanges, *m_entities, this);
    connect(m_changes, &UserChanges::queued, this, &MainWindow::showChangesLeft);
    connect(&m_pump.parked(), &ParkedTasks::withdrawn, m_changes, &UserChanges::tellWithdrawn);
    m_contactEditors = new ContactEditors(m_cache, *m_entities, *this, *m_changes, *m_traySends, this);
    m_items = new ItemCommands(
        *this,
        {m_cache, m_pump, *m_entities, *m_filter, *m_changes, *m_traySends, m_heldChanges, *m_contactEditors},
        this);
    m_documents = new DocumentOpener(*m_entities, actionItemPreview, *m_items, this);
    new UserFolderCommands(*this, m_cache, *m_entities, *m_filter, *m_items, *m_changes, *m_traySends, this);
    m_lostAnswers = new LostAnswerQuestion({m_cache, *m_entities, m_pump, *actionItemPreview}, this);
    connect(m_lostAnswers, &LostAnswerQuestion::windowWanted, this, [this] {
        m_keepHidden = false;
        showMainState(2);
    });
    m_questionWaits = new QLabel(statusbar);
    m_questionWaits->setObjectName(QStringLiteral("questionWaits"));
    m_questionWaits->hide();
    statusbar->addPermanentWidget(m_questionWaits);
    connect(m_lostAnswers, &LostAnswerQuestion::waitingChanged, this, &MainWindow::showQuestionWaiting);
    m_updateCheck = new UpdateCheck({m_tasks, m_heldChanges, *m_traySends}, actionUpdate, this);
    connect(m_updateCheck, &UpdateCheck::endingForInstaller, this, &MainWindow::leaveWorkInFlight);
    m_contactTransfers =
        new ContactTransfers(m_tasks, *m_entities, *this, this, *m_contactEditors, *m_changes);
}

MainWindow::~MainWindow()
{
    m_pump.endSession();
    // The cut of an end goes with the window that made it: the program ends here anyway.
    if (m_exchangesCut)
        QelvoxAPI::allowExchanges();
}

void MainWindow::connectActions()
{
    connect(actionAccount, &QAction::triggered, this, &MainWindow::eventAccount);
    connect(actionLogout, &QAction::triggered, this, &MainWindow::eventLogout);
    connect(actionPreferences, &QAction::triggered, this, &MainWindow::showSettings);
    connect(actionTrayQuit, &QAction::triggered, this, &MainWindow::eventQuit);
    connect(this, &MainWindow::signalRefreshOnline, this, &MainWindow::eventRefreshOnline);
    connect(m_login, &LoginDlg::signalShowSettings, this, &MainWindow::showSettings);
    connect(m_login, &LoginDlg::signalUnreached, this, &MainWindow::noteUnreached);
    // Direct: the log-in dialog's acceptance completes the log-in before it returns.
    connect(m_login, &LoginDlg::signalClose, this, &MainWindow::completeLogIn, Qt::DirectConnection);
    connect(m_settings, &SettingsDlg::signalSyncInterval, this, &MainWindow::eventSyncGenerate);
    connectPump();
    connect(m_settings, &SettingsDlg::signalClose, this, &MainWindow::eventSettingsClose);
    connect(m_settings, &SettingsDlg::signalTranslate, this, &MainWindow::eventTranslate);
    connect(m_settings, &SettingsDlg::signalOutlook, m_contactTransfers,
            &ContactTransfers::eventSetupOutlookContacts);
    connect(m_entities, &EntitiesView::signalViewActivated, this, &MainWindow::eventViewActivated);
    connect(m_account, &AccountDlg::signalEmailChanged, this, &MainWindow::eventUpdateToolTip);
    connect(actionAbout, &QAction::triggered, this, &MainWindow::eventAbout);
}

void MainWindow::setVisible(bool visible)
{
    QMainWindow::setVisible(visible && !m_keepHidden);
}

void MainWindow::setKeepHidden(bool keepHidden)
{
    m_keepHidden = keepHidden && m_tray->isAvailable();
    setVisible(false);
    // A log-in completed during start-up leaves the window to the tray; without one nothing would open it.
    if (!m_tray->isAvailable() && SettingsStore::instance().isLoggedIn())
        showMainState(0);
}

void MainWindow::showMainState(int state)
{
    const bool loggedIn = SettingsStore::instance().isLoggedIn();
    if (state == 1 || (state == 0 && !loggedIn)) {
        setVisible(false);
        m_traySends->setEnabled(false);
        eventUpdateToolTip();
        m_login->showLogin();
    } else if (state == 0 || state == 2) {
        if (!loggedIn) {
            m_login->resetForm(true);
            return;
        }
        raise();
        showNormal();
        activateWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void MainWindow::showFromTray()
{
    m_keepHidden = false;
    m_tray->clearNewItems();
    showMainState(2);
}

void MainWindow::eventQuit()
{
    if (!m_heldChanges.confirmEnding(HeldChanges::Ending::Quit))
        return;
    leaveWorkInFlight();
    QCoreApplication::quit();
}

void MainWindow::endUnasked()
{
    leaveWorkInFlight();
    m_heldChanges.endUnasked();
    // Not quit(), which closes every window first: a question closed so would count as its "No".
    QCoreApplication::exit(0);
}

void MainWindow::leaveWorkInFlight()
{
    // The exchanges in flight are cut and no other begins: their answers are lost, and looked up at the next
    // start, as after a kill.
    if (!std::exchange(m_exchangesCut, true))
        QelvoxAPI::cutExchanges();
    m_documents->cancelDocumentDownload();
    m_contactTransfers->stopContactsImport();
}

void MainWindow::showSettings()
{
    m_traySends->setEnabled(false);
    m_proxyBeforeSettings = SettingsStore::instance().proxy();
    m_settings->loadAndShow();
}

void MainWindow::eventSettingsClose(bool saved)
{
    // A save, changed or not, is the user's word to offer credentials the proxy refused once more.
    if (saved)
        RefusedProxyCredentials::offerAgain();
    // The reason named a proxy that the settings may have just put right.
    m_offlineReason.clear();
    eventUpdateToolTip();
    m_login->retryAfterSettings();
    m_traySends->setEnabled(true);
    // The way to the service may be open now: what failed or was refused is tried at once, not after the
    // back-off or at the next cycle.
    if (saved && SettingsStore::instance().proxy() != m_proxyBeforeSettings)
        m_pump.retryNow();
}

void MainWindow::eventAccount()
{
    m_traySends->runModal([this] {
        if (m_account->loadAccount())
            m_account->exec();
    });
}

void MainWindow::eventLogout()
{
    if (!m_heldChanges.confirmEnding(HeldChanges::Ending::LogOut))
        return;
    m_contactTransfers->stopContactsImport();
    m_documents->cancelDocumentDownload();
    m_updateCheck->stop();
    m_pump.endSession();
    m_heldChanges.endSession();
    m_tasks.clear();
    showChangesLeft();
    m_entities->clearAll();
    SettingsStore::instance().setLoggedIn(false);
    m_traySends->setEnabled(false);
    eventUpdateToolTip();
    emit signalRefreshOnline(false);
    m_login->resetForm(true);
    showMainState(0);
    setVisible(false);
}

void MainWindow::eventTranslate()
{
    if (!m_languages->load(SettingsStore::instance().effectiveLanguage()))
        qWarning("no translation could be loaded");
    retranslateUi(this);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi(this);
    m_login->retranslate();
    m_settings->retranslateUi(m_settings);
    m_account->retranslateUi(m_account);
    m_entities->retranslate();
    showChangesLeft();
    // The form's title is the bare product name; the version and the user come back here, with the tooltip.
    showQuestionWaiting();
}
