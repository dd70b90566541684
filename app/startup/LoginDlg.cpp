/*
 * The log-in dialog either accepts a stored session at once or sends the credentials through a
 * TaskExecuter worker and reacts when its runEnded arrives. eventLogin starts an attempt,
 * disabling the inputs and blinking the logo. eventTaskLoginDone then either accepts the account,
 * waits for proxy settings, retries each minute, or shows an error and gives the form back.
 * m_loginRunning keeps a second attempt from starting while one runs, and m_busy turns the action
 * button into a cancel button. A cancelled attempt's worker is detached and replaced by a fresh
 * one. acceptLogin sets the credentials later calls carry and emits signalClose with the customer
 * id.
 */
#include "LoginDlg.h"

#include "BusyCursor.h"
#include "ConnectionProblem.h"
#include "DesktopOpen.h"
#include "MessageBoxes.h"
#include "QelRegister.h"
#include "QelvoxAPI.h"
#include "RefusedProxyCredentials.h"
#include "ServiceEndpoints.h"
#include "SettingsStore.h"
#include "TaskExecuter.h"
#include "TextHelpers.h"
#include "WelcomeQelvox.h"

#include <QTimer>

namespace {

// Interval of the repeated automatic log-in while the service cannot be reached;
// eventTaskLoginDone starts it after each unreached result of an automatic attempt.
constexpr int reloginIntervalMs = 60000;
// The logo's enabled state is toggled at this interval while an attempt runs, which makes it
// blink.
constexpr int blinkIntervalMs = 1000;
// How soon the end of the pause of refused proxy credentials is noticed, as the task pump notices it.
constexpr int proxyPausePollMs = 1000;

} // namespace

LoginDlg::LoginDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_reloginTimer(new QTimer(this)), m_blinkTimer(new QTimer(this)), m_proxyPauseTimer(new QTimer(this))
{
    // The worker and its runEnded connection exist before the UI is set up; the worker is replaced
    // each time a running attempt is cancelled.
    newWorker();
    setupUi(this);
    openLinksWithDesktop(ui_forgotPassLabel_2);
    m_reloginTimer->setObjectName(QStringLiteral("reloginTimer"));
    m_blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    m_reloginTimer->setInterval(reloginIntervalMs);
    m_blinkTimer->setInterval(blinkIntervalMs);
    m_proxyPauseTimer->setObjectName(QStringLiteral("proxyPauseTimer"));
    m_proxyPauseTimer->setInterval(proxyPausePollMs);
    const SettingsStore &settings = SettingsStore::instance();
    // m_automatic marks an attempt made with the stored password rather than the typed one; a
    // click on the action button and the end of an attempt clear it.
    m_automatic = settings.autoConnect();
    ui_userName->setText(settings.userName());
    ui_checkSave->setChecked(m_automatic);
    showForgotPasswordLink();

    connect(m_blinkTimer, &QTimer::timeout, this, &LoginDlg::eventAnimate);
    connect(m_reloginTimer, &QTimer::timeout, this, &LoginDlg::eventLogin);
    connect(m_proxyPauseTimer, &QTimer::timeout, this, &LoginDlg::eventProxyPause);
    connect(ui_btnAction, &QPushButton::clicked, this, &LoginDlg::eventAction);
    connect(ui_userName, &QLineEdit::textChanged, this, &LoginDlg::eventTextChanged);
    connect(ui_password, &QLineEdit::textChanged, this, &LoginDlg::eventTextChanged);
    connect(ui_appSettingsToolButton, &QToolButton::clicked, this, &LoginDlg::signalShowSettings);
    connect(registerAccount, &QPushButton::clicked, this, &LoginDlg::eventRegisterAccount);
    ui_autostart->setChecked(SettingsStore::isAutostart());
    connect(ui_autostart, &QCheckBox::toggled, this, &LoginDlg::event_autostart);
    connect(ui_checkSave, &QCheckBox::toggled, this, &LoginDlg::event_checkSave);
}

LoginDlg::~LoginDlg()
{
    // A running worker is detached and stopped rather than destroyed along with the dialog.
    if (m_loginRunning)
        abandonWorker();
}

void LoginDlg::newWorker()
{
    m_worker = new TaskExecuter(this);
    connect(m_worker, &TaskExecuter::runEnded, this, &LoginDlg::eventTaskLoginDone);
}

void LoginDlg::abandonWorker()
{
    // Without a parent, so that neither this dialog's deletion nor the process's exit waits for the thread.
    m_worker->setParent(nullptr);
    m_worker->stop();
    m_worker = nullptr;
    m_loginRunning = false;
}

void LoginDlg::showForgotPasswordLink()
{
    ui_forgotPassLabel_2->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                      .arg(ServiceEndpoints::webPage("/index.php?qel=forgot_password"),
                                           tr("Forgot password ?").toHtmlEscaped()));
}

void LoginDlg::setInputsEnabled(bool enabled)
{
    // m_busy is the inverse of the inputs' state; eventTextChanged and retranslate read it to
    // choose the button's enabling and label.
    m_busy = !enabled;
    for (QWidget *input : std::initializer_list<QWidget *>{registerAccount, ui_appSettingsToolButton, ui_logoImage,
                                                           ui_userName, ui_password, ui_checkSave, ui_autostart})
        input->setEnabled(enabled);
    // Called after m_busy changes, so that the button stays enabled as Cancel even when the fields
    // are empty.
    eventTextChanged();
    ui_btnAction->setText(enabled ? tr("Login") : tr("Cancel"));
}

void LoginDlg::eventTextChanged()
{
    // While busy the button cancels, whatever the fields hold.
    ui_btnAction->setEnabled(m_busy ||
                             (!ui_userName->text().trimmed().isEmpty() && !ui_password->text().trimmed().isEmpty()));
}

void LoginDlg::eventAnimate()
{
    ui_logoImage->setEnabled(!ui_logoImage->isEnabled());
}

void LoginDlg::bringUp()
{
    raise();
    showNormal();
    activateWindow();
}

void LoginDlg::showLogin()
{
    // Another start of the program while the service is asked: the attempt under way stands.
    if (m_loginRunning) {
        bringUp();
        return;
    }
    // An automatic log-in goes only with a saved password; otherwise the form is shown cleared and
    // enabled.
    if (m_automatic && !SettingsStore::instance().password().isEmpty()) {
        eventLogin();
        return;
    }
    m_blinkTimer->stop();
    m_reloginTimer->stop();
    m_automatic = false;
    resetForm(true);
    setInputsEnabled(true);
}

void LoginDlg::resetForm(bool clearPassword)
{
    // The fields belong to the attempt under way until it ends.
    if (!m_loginRunning) {
        const SettingsStore &settings = SettingsStore::instance();
        ui_checkSave->setChecked(settings.autoConnect());
        ui_autostart->setChecked(SettingsStore::isAutostart());
        if (clearPassword)
            ui_password->clear();
    }
    bringUp();
}

void LoginDlg::retranslate()
{
    retranslateUi(this);
    showForgotPasswordLink();
    ui_btnAction->setText(m_busy ? tr("Cancel") : tr("Login"));
}

void LoginDlg::retryAfterSettings()
{
    // A retry goes only while the dialog waits for proxy settings, is not busy, and the refused
    // proxy credentials are no longer in use.
    if (!m_awaitingProxy || m_busy || RefusedProxyCredentials::inUse())
        return;
    m_automatic = true;
    eventLogin();
}

void LoginDlg::eventProxyPause()
{
    // A password typed since makes the form the user's: his own log-in goes when he says so.
    if (ui_password->text().isEmpty())
        retryAfterSettings();
}

void LoginDlg::eventLogin()
{
    if (m_loginRunning)
        return;
    m_awaitingProxy = false;
    m_proxyPauseTimer->stop();
    m_reloginTimer->stop();
    setInputsEnabled(false);
    m_blinkTimer->start();

    const SettingsStore &settings = SettingsStore::instance();
    qtAuthenticateInfo login;
    login.username = ui_userName->text().trimmed();
    // A typed password is trimmed and hashed with md5Hex; the stored one is what a successful
    // log-in saved, already hashed, so it is sent as it is.
    login.password = m_automatic ? settings.password() : md5Hex(ui_password->text().trimmed());

    // An automatic start with a local cache opens the stored customer's data without a call to the
    // service.
    if (m_automatic && settings.hasLocalCache()) {
        acceptLogin(settings.customerId());
        return;
    }
    QString user = login.username;
    QString password = login.password;
    // When isSameAccount accepts the user and the hashed password, the stored customer is opened,
    // again without a call.
    if (settings.isSameAccount(user, password)) {
        acceptLogin(settings.customerId());
        return;
    }
    // Credentials the proxy refused are not offered again on the log-in's own initiative.
    if (m_automatic && RefusedProxyCredentials::inUse()) {
        waitForProxySettings();
        return;
    }
    // The result arrives in eventTaskLoginDone through the worker's runEnded.
    m_loginRunning = m_worker->logIn(login);
}

void LoginDlg::eventAction()
{
    // A click always ends automatic mode: when idle it starts a log-in with the typed password,
    // when busy it cancels the attempt.
    m_automatic = false;
    if (!m_busy) {
        eventLogin();
        return;
    }
    m_reloginTimer->stop();
    m_blinkTimer->stop();
    if (m_loginRunning) {
        abandonWorker();
        newWorker();
    }
    setInputsEnabled(true);
    resetForm(true);
}

void LoginDlg::eventTaskLoginDone(const TaskRun &run)
{
    // Outcomes are checked in order: success, refused proxy credentials, unreached during an
    // automatic attempt, unreached during a manual one, then any other failure.
    m_loginRunning = false;
    const qtAuthenticateInfo &login = run.login;
    if (login.result.isDone()) {
        SettingsStore &settings = SettingsStore::instance();
        settings.setUserName(login.username);
        // The saved password is the hashed one that was sent, which later automatic log-ins send
        // unchanged.
        settings.setPassword(login.password);
        settings.setAutoConnect(ui_checkSave->isChecked());
        acceptLogin(login.customerid);
        return;
    }
    if (login.result.kind() == ServiceResult::Kind::ProxyCredentialsRefused) {
        if (m_automatic) {
            waitForProxySettings();
            return;
        }
        m_blinkTimer->stop();
        setInputsEnabled(true);
        resetForm(false);
        showUnreached(login.result);
        return;
    }
    // The attempt stays busy here: the logo keeps blinking, the inputs stay disabled, and the
    // relogin timer tries again in a minute.
    if (login.result.isUnreached() && m_automatic) {
        emit signalUnreached(login.result);
        m_reloginTimer->start();
        return;
    }
    m_blinkTimer->stop();
    setInputsEnabled(true);
    if (login.result.isUnreached()) {
        m_automatic = false;
        resetForm(false);
        showUnreached(login.result);
        return;
    }
    resetForm(true);
    // A failed automatic attempt shows no message, only the cleared form.
    if (!m_automatic)
        showError(tr("Authentication fails ..."), this);
    m_automatic = false;
}

void LoginDlg::waitForProxySettings()
{
    m_reloginTimer->stop();
    m_blinkTimer->stop();
    m_automatic = false;
    m_awaitingProxy = true;
    // The pause timer calls eventProxyPause every second until a retry can go.
    m_proxyPauseTimer->start();
    setInputsEnabled(true);
    resetForm(true);
    // 407 is the HTTP status for proxy authentication required, so the user sees the same message
    // as for a refusal the service reported.
    showUnreached(ServiceResult::proxyRefused(407));
}

void LoginDlg::showUnreached(const ServiceResult &result)
{
    emit signalUnreached(result);
    showError(ConnectionProblem::unreachedText(result), this);
}

void LoginDlg::acceptLogin(int customerid)
{
    m_blinkTimer->stop();
    m_automatic = false;
    SettingsStore &settings = SettingsStore::instance();
    settings.setLoggedIn(true);
    // The accepted account's credentials are the ones every later call carries, even when an abandoned
    // log-in of another account succeeds after this.
    QelvoxAPI::setCredentials(settings.userName().toStdString(), settings.password().toStdString());
    // The dialog closes before autostart is stored from its checkbox and signalClose is emitted.
    close();
    SettingsStore::setAutostart(ui_autostart->isChecked());
    emit signalClose(customerid, false);
}

void LoginDlg::event_checkSave()
{
    SettingsStore::instance().setAutoConnect(ui_checkSave->isChecked());
}

void LoginDlg::event_autostart()
{
    SettingsStore::setAutostart(ui_autostart->isChecked());
}

void LoginDlg::eventRegisterAccount()
{
    {
        BusyCursor busy(this);
        if (!QelvoxAPI::loadSignupLists()) {
            showError(tr("An error occured while processing a request to server.\n"
                         "Please check your internet connection."),
                      nullptr);
            return;
        }
    }
    // The dialog stays hidden while the sign-up dialogs run modally.
    hide();
    QString email;
    QString password;
    signUp(&email, &password);
    // Shown before the log-in, which may close it again at once.
    show();
    // An empty password means no account was made; the form is left as it was.
    if (password.isEmpty())
        return;
    ui_userName->setText(email);
    ui_password->setText(password);
    eventLogin();
}

void LoginDlg::signUp(QString *email, QString *password)
{
    {
        QelRegister signup(email, password, this);
        // The sign-up form is shown only when its lists loaded, and it is destroyed before the
        // welcome dialog opens.
        if (signup.listsLoaded)
            signup.exec();
    }
    if (password->isEmpty())
        return;
    // Where the new password may be changed before the first log-in.
    WelcomeQelvox welcome(email, password, this);
    welcome.exec();
}
