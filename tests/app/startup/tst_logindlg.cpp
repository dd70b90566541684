#include "DesktopFixture.h"
#include "LoginDlg.h"
#include "ModalDriver.h"
#include "QelRegister.h"
#include "QelvoxAPI.h"
#include "QelvoxTestCase.h"
#include "ServiceEndpoints.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TaskExecuter.h"
#include "WelcomeQelvox.h"

#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTranslator>

// The dialog's owner as the main window will be: it opens the settings and completes an accepted log-in.
class LoginOwner : public QWidget
{
    Q_OBJECT

public:
    // The dialog is created as a child of the owner, so resetting m_owner also destroys the
    // dialog.
    LoginOwner() : login(new LoginDlg(this))
    {
        connect(login, &LoginDlg::signalShowSettings, this, &LoginOwner::showSettings);
        // signalClose carries the customer id and the autoconnect flag of an accepted log-in.
        connect(login, &LoginDlg::signalClose, this, &LoginOwner::completeLogIn);
    }

    LoginDlg *login;
    int settingsShown = 0;
    // One customer id per completed log-in, in order; tests compare it with one-element lists, so
    // a second acceptance shows up as a mismatch.
    QList<int> accepted;

public slots:
    void showSettings() { ++settingsShown; }
    // Checks the state at the moment of acceptance: the dialog is already hidden, the store says
    // logged in and autoconnect is false; if a check fails, the id is not appended and the later
    // comparison on accepted fails as well.
    void completeLogIn(int customerid, bool autoconnect)
    {
        QVERIFY(!autoconnect);
        QVERIFY(SettingsStore::instance().isLoggedIn());
        QVERIFY(!login->isVisible());
        accepted += customerid;
    }
};

// The log-in dialog against the stand-in service: the stored account, the service's answers, and the
// attempts that are cancelled, repeated or left running at exit.
class LoginDlgTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    // Created once in initTestCase and shared by every test.
    std::unique_ptr<DesktopFixture> m_fixture;
    // Recreated in setUp and dropped last in tearDown.
    std::unique_ptr<TestHome> m_home;
    // Created lazily by dialog(), so each test can store settings before the dialog exists.
    std::unique_ptr<LoginOwner> m_owner;
    // Attempts left running on purpose; each must have ended before the next test.
    QList<QPointer<TaskExecuter>> m_abandoned;

    FacadeFixture &service() { return m_fixture->service(); }
    SettingsStore &settings() { return SettingsStore::instance(); }

    // Writes the password as its digest, the same form the service request carries. A customer id
    // of 0 means none is stored; a nonzero id with matching credentials lets the dialog accept
    // without asking the service (5001 in storedAccountIsAcceptedWithoutTheService).
    static void storeAccount(const char *email, const char *password, int customerId, bool autoConnect)
    {
        SettingsStore &store = SettingsStore::instance();
        store.setUserName(QString::fromLatin1(email));
        store.setPassword(QString::fromLatin1(Accounts::digest(password)));
        store.setCustomerId(customerId);
        store.setAutoConnect(autoConnect);
        store.load();
    }

    // Built after the settings it starts from are stored.
    LoginDlg *dialog()
    {
        // Only the first call in a test builds the owner; later calls return the same dialog.
        if (!m_owner)
            m_owner = std::make_unique<LoginOwner>();
        return m_owner->login;
    }

    // The action button starts a log-in when the form is idle and cancels when it is busy, so a
    // second click through this helper cancels.
    LoginDlg *typeAndLogIn(const QString &user, const QString &password)
    {
        LoginDlg *login = dialog();
        login->showLogin();
        login->ui_userName->setText(user);
        login->ui_password->setText(password);
        QTest::mouseClick(login->ui_btnAction, Qt::LeftButton);
        return login;
    }

    // Ann's log-in with the password: typed, or automatic with it stored and no customer id.
    LoginDlg *startLogIn(bool automatic, const QString &password)
    {
        // The typed path ignores whatever account is stored; the automatic path stores the
        // password with customer id 0 and autoconnect on, so showLogin starts a service request
        // without showing the form.
        if (!automatic)
            return typeAndLogIn(QString::fromLatin1(Accounts::annEmail), password);
        storeAccount(Accounts::annEmail, qPrintable(password), 0, true);
        dialog()->showLogin();
        return dialog();
    }

    // A held reply may reach the stand-in after an earlier release.
    bool releasedAndEnded(const QPointer<TaskExecuter> &attempt)
    {
        m_fixture->standin().control("release");
        return attempt.isNull();
    }

    // Only the next authenticate request is held, until a release control is sent.
    void holdNextLogIn() { service().injectOnce("authenticate", {{"kind", "hold"}}); }
    // Counts authenticate entries among the operations recorded since the last reset.
    int logInRequests() { return service().operations().count("authenticate"); }
    TaskExecuter *worker() { return dialog()->findChild<TaskExecuter *>(); }
    // Timers are found by object name, so renaming them in the dialog breaks these lookups.
    QTimer *timer(const char *name) { return dialog()->findChild<QTimer *>(QLatin1String(name)); }

    // While busy, the action button reads Cancel and stays enabled so the attempt can be
    // cancelled, while the name field and the sign-up link are locked.
    void verifyBusy(LoginDlg *login)
    {
        QCOMPARE(login->ui_btnAction->text(), QStringLiteral("Cancel"));
        QVERIFY(login->ui_btnAction->isEnabled());
        QVERIFY(!login->ui_userName->isEnabled());
        QVERIFY(!login->registerAccount->isEnabled());
        QVERIFY(timer("blinkTimer")->isActive());
    }

    // Idle means the form is visible with every input enabled and neither the blink nor the
    // relogin timer running.
    void verifyIdle(LoginDlg *login)
    {
        QVERIFY(login->isVisible());
        QCOMPARE(login->ui_btnAction->text(), QStringLiteral("Login"));
        QVERIFY(login->ui_userName->isEnabled());
        QVERIFY(login->ui_password->isEnabled());
        QVERIFY(login->registerAccount->isEnabled());
        QVERIFY(login->ui_logoImage->isEnabled());
        QVERIFY(!timer("blinkTimer")->isActive());
        QVERIFY(!timer("reloginTimer")->isActive());
    }

    // Collects the captured boxes' texts in order, for comparisons and for the tearDown failure
    // message.
    QStringList boxTexts()
    {
        QStringList texts;
        for (const MessageBoxRequest &box : m_fixture->prompts.boxes)
            texts << box.text;
        return texts;
    }

protected:
    void setUp() override
    {
        m_home = std::make_unique<TestHome>();
        settings().load();
        // Clearing the flag makes completeLogIn's isLoggedIn check prove that this test's log-in
        // set it.
        settings().setLoggedIn(false);
        service().reset();
        m_fixture->prompts.boxes.clear();
        m_fixture->urls.opened.clear();
    }

    void tearDown() override
    {
        // The owner and its dialog go first, so a late reply released below finds no dialog to
        // report to.
        m_owner.reset();
        m_fixture->standin().control("release");
        for (const QPointer<TaskExecuter> &attempt : std::as_const(m_abandoned))
            QTRY_VERIFY_WITH_TIMEOUT(releasedAndEnded(attempt), 20000);
        m_abandoned.clear();
        // Any box a test did not check and clear fails here, listing the texts joined by " | ".
        QVERIFY2(m_fixture->prompts.boxes.isEmpty(), qPrintable(boxTexts().join(" | ")));
        m_home.reset();
    }

private slots:
    void initTestCase()
    {
        m_fixture = std::make_unique<DesktopFixture>();
        // Every test needs the service running; a failed start fails the whole case.
        QVERIFY(m_fixture->startService());
    }

    void cleanupTestCase() { m_fixture.reset(); }

    // The button needs a name and a password that are not blank after trimming; blanks around a
    // name (first row) are allowed.
    void buttonNeedsNameAndPassword_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both") << " ann@example.test " << "x" << true;
        QTest::newRow("no password") << "ann@example.test" << "" << false;
        QTest::newRow("blank password") << "ann@example.test" << "   " << false;
        QTest::newRow("blank name") << "  " << "secret" << false;
        QTest::newRow("neither") << "" << "" << false;
    }

    void buttonNeedsNameAndPassword()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        // Autoconnect off, so the dialog shows the form prefilled with the stored name, an empty
        // password and remember unticked.
        storeAccount(Accounts::annEmail, "secret-a", 0, false);
        LoginDlg *login = dialog();
        login->showLogin();
        verifyIdle(login);
        QCOMPARE(login->ui_userName->text(), QString::fromLatin1(Accounts::annEmail));
        QVERIFY(login->ui_password->text().isEmpty());
        QVERIFY(!login->ui_checkSave->isChecked());

        login->ui_userName->setText(user);
        login->ui_password->setText(password);
        // QTEST compares against the row's enabled column.
        QTEST(login->ui_btnAction->isEnabled(), "enabled");
    }

    void storedAccountIsAcceptedWithoutTheService_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("cacheFile");
        // The typed row uses a differently cased, blank-padded name and a padded password that
        // must still match the stored account.
        QTest::newRow("typed in other letter case with blanks") << false << false;
        QTest::newRow("automatic with a local cache") << true << true;
        QTest::newRow("automatic without a cache file") << true << false;
    }

    void storedAccountIsAcceptedWithoutTheService()
    {
        QFETCH(bool, automatic);
        QFETCH(bool, cacheFile);
        // Customer id 5001 is stored, so a match is accepted locally; operations() staying empty
        // proves the service was never asked.
        storeAccount(Accounts::annEmail, "secret-a", 5001, automatic);
        if (cacheFile) {
            QFile cache(settings().cacheDatabasePath());
            // Opening for writing creates an empty file at the cache path, which is all the second
            // row needs.
            QVERIFY(cache.open(QIODevice::WriteOnly));
        }
        LoginDlg *login = dialog();
        if (automatic)
            login->showLogin();
        else
            typeAndLogIn(QStringLiteral("  ANN@Example.TEST "), QStringLiteral(" secret-a "));

        QCOMPARE(m_owner->accepted, QList<int>{5001});
        QVERIFY(!login->isVisible());
        QVERIFY(!timer("blinkTimer")->isActive());
        QCOMPARE(service().operations(), QStringList());
        // The stored name keeps its stored form, not the typed casing.
        QCOMPARE(settings().userName(), QString::fromLatin1(Accounts::annEmail));
    }

    void serviceLogInStoresTheAccount_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("not remembered") << false;
    }

    // Nothing is stored in the fresh home, so the log-in must go through the service; the remember
    // box decides autoconnect.
    void serviceLogInStoresTheAccount()
    {
        QFETCH(bool, remember);
        LoginDlg *login = dialog();
        login->showLogin();
        login->ui_checkSave->setChecked(remember);
        login->ui_userName->setText(QStringLiteral("  ann@example.test "));
        login->ui_password->setText(QStringLiteral("secret-a"));
        QTest::mouseClick(login->ui_btnAction, Qt::LeftButton);
        verifyBusy(login);

        // The id 5001 comes from the service's answer; the request must carry the trimmed email
        // and the password digest, exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(m_owner->accepted, QList<int>{5001}, standinTimeoutMs);
        QCOMPARE(settings().userName(), QString::fromLatin1(Accounts::annEmail));
        QCOMPARE(settings().password(), QString::fromLatin1(Accounts::digest("secret-a")));
        QCOMPARE(settings().autoConnect(), remember);
        const QJsonObject request = m_fixture->standin().lastRequest("authenticate");
        QCOMPARE(request.value("email").toString(), QString::fromLatin1(Accounts::annEmail));
        QCOMPARE(request.value("password").toString(), QString::fromLatin1(Accounts::digest("secret-a")));
        QCOMPARE(logInRequests(), 1);
    }

    void failedLogInShowsTheForm_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("passwordLeft");
        // An empty fault means no injection: the service itself refuses the wrong password. The
        // close fault stands for a lost connection, which keeps the typed password; an automatic
        // refusal shows no box and leaves the field empty.
        QTest::newRow("typed, refused") << false << "wrong" << "" << "Authentication fails ..." << "";
        QTest::newRow("typed, no connection")
            << false << "secret-a" << "close" << "The service could not be reached. Check the internet connection."
            << "secret-a";
        QTest::newRow("automatic, refused") << true << "wrong" << "" << "" << "";
    }

    void failedLogInShowsTheForm()
    {
        QFETCH(bool, automatic);
        QFETCH(QString, password);
        QFETCH(QString, fault);
        QFETCH(QString, box);
        if (!fault.isEmpty())
            service().injectOnce("authenticate", {{"kind", fault}});
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/lang/lang_en.qm")));
        // The English translation is active during the attempt so the box text can be compared; it
        // is removed once the form is back.
        QCoreApplication::installTranslator(&english);

        LoginDlg *login = startLogIn(automatic, password);
        // An automatic log-in keeps the form hidden until it fails.
        QCOMPARE(login->isVisible(), !automatic);

        // The name field being enabled again marks the end of the attempt.
        QTRY_VERIFY_WITH_TIMEOUT(login->ui_userName->isEnabled(), standinTimeoutMs);
        QCoreApplication::removeTranslator(&english);
        verifyIdle(login);
        QTEST(login->ui_password->text(), "passwordLeft");
        QCOMPARE(boxTexts(), box.isEmpty() ? QStringList() : QStringList{box});
        if (!box.isEmpty())
            QCOMPARE(m_fixture->prompts.boxes[0].parent, login);
        // Cleared here so tearDown does not fail on a box already checked.
        m_fixture->prompts.boxes.clear();
        QVERIFY(m_owner->accepted.isEmpty());
        QVERIFY(!settings().isLoggedIn());
        QCOMPARE(logInRequests(), 1);
        // The automatic log-in is over: showing the dialog again shows the form.
        login->showLogin();
        // Showing again after the failure does not send a second request.
        QCOMPARE(logInRequests(), 1);
    }

    void automaticLogInRetriesUntilTheServiceAnswers()
    {
        // Unlike injectOnce, this injection closes every authenticate request until cleared, so
        // each retry fails.
        QVERIFY(m_fixture->standin().inject("authenticate", {{"kind", "close"}}).value("ok").toBool());
        storeAccount(Accounts::annEmail, "secret-a", 0, true);
        LoginDlg *login = dialog();
        login->showLogin();
        QTRY_VERIFY_WITH_TIMEOUT(timer("reloginTimer")->isActive(), standinTimeoutMs);
        // Retries are spaced 60000 ms apart while the dialog stays hidden and busy.
        QCOMPARE(timer("reloginTimer")->interval(), 60000);
        QVERIFY(!login->isVisible());
        verifyBusy(login);
        QCOMPARE(logInRequests(), 1);

        // The service is back; a shorter wait restarts the running timer.
        m_fixture->standin().control("clear-injections");
        timer("reloginTimer")->setInterval(1);
        QTRY_COMPARE_WITH_TIMEOUT(m_owner->accepted, QList<int>{5001}, standinTimeoutMs);
        // Two requests: the failed first one and the retry the timer fired.
        QCOMPARE(logInRequests(), 2);
        QVERIFY(!timer("reloginTimer")->isActive());
    }

    void cancelAbandonsTheAttempt_data()
    {
        QTest::addColumn<int>("storedCustomer");
        // With 5002 stored, the second log-in is accepted offline; with 0, it needs a service
        // round trip; both rows end with id 5002.
        QTest::newRow("then the stored account, offline") << 5002;
        QTest::newRow("then a service log-in") << 0;
    }

    void cancelAbandonsTheAttempt()
    {
        QFETCH(int, storedCustomer);
        storeAccount(Accounts::bobEmail, "secret-b", storedCustomer, false);
        // The stored account is the second one; the first log-in is held so it can be cancelled
        // mid-request.
        holdNextLogIn();
        LoginDlg *login = startLogIn(false, QStringLiteral("secret-a"));
        QTRY_COMPARE_WITH_TIMEOUT(logInRequests(), 1, standinTimeoutMs);
        QPointer<TaskExecuter> first = worker();
        m_abandoned << first;

        // Cancelling restores the idle form and clears the password, but the worker thread keeps
        // running.
        QTest::mouseClick(login->ui_btnAction, Qt::LeftButton);
        verifyIdle(login);
        QVERIFY(login->ui_password->text().isEmpty());
        QVERIFY(first && first->isRunning());

        login->ui_userName->setText(QString::fromLatin1(Accounts::bobEmail));
        login->ui_password->setText(QStringLiteral("secret-b"));
        QTest::mouseClick(login->ui_btnAction, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_owner->accepted, QList<int>{5002}, standinTimeoutMs);

        // The abandoned attempt succeeds late: nothing of it is taken, not even its credentials.
        m_fixture->standin().control("release");
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 20000);
        // Lets pending queued signals from the ended worker be delivered before checking that
        // nothing changed.
        QTest::qWait(0);
        QCOMPARE(m_owner->accepted, QList<int>{5002});
        QCOMPARE(settings().userName(), QString::fromLatin1(Accounts::bobEmail));
        int shift = 0;
        // A service call made after the late success must still carry the second account's email,
        // showing the abandoned attempt left the API credentials untouched.
        QCOMPARE(QelvoxAPI::getShiftTime(&shift).status(), 0);
        QCOMPARE(m_fixture->standin().lastRequest("getShiftTime").value("email").toString(),
                 QString::fromLatin1(Accounts::bobEmail));
    }

    void showingDuringALogInOnlyBringsItUp_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("reset");
        QTest::newRow("typed, shown again") << false << false;
        QTest::newRow("typed, form reset") << false << true;
        QTest::newRow("automatic, shown") << true << false;
    }

    void showingDuringALogInOnlyBringsItUp()
    {
        QFETCH(bool, automatic);
        QFETCH(bool, reset);
        holdNextLogIn();
        LoginDlg *login = startLogIn(automatic, QStringLiteral("secret-a"));
        QTRY_COMPARE_WITH_TIMEOUT(logInRequests(), 1, standinTimeoutMs);
        const QString typed = login->ui_password->text();

        // While the request is held, both a form reset and showing again only bring the dialog up:
        // it stays busy and the typed password is kept.
        if (reset)
            login->resetForm(true);
        else
            login->showLogin();
        QVERIFY(login->isVisible());
        verifyBusy(login);
        QCOMPARE(login->ui_password->text(), typed);
        // A further show still sends no request; the final count stays 1.
        login->showLogin();

        m_fixture->standin().control("release");
        QTRY_COMPARE_WITH_TIMEOUT(m_owner->accepted, QList<int>{5001}, standinTimeoutMs);
        QCOMPARE(logInRequests(), 1);
    }

    void quittingDuringALogInLeavesTheThreadRunning()
    {
        holdNextLogIn();
        startLogIn(false, QStringLiteral("secret-a"));
        QTRY_COMPARE_WITH_TIMEOUT(logInRequests(), 1, standinTimeoutMs);
        QPointer<TaskExecuter> running = worker();
        m_abandoned << running;

        // Destroying the owner destroys the dialog, yet the worker must survive it and end only
        // after its reply.
        m_owner.reset();
        QVERIFY(running && running->isRunning());
        m_fixture->standin().control("release");
        QTRY_VERIFY_WITH_TIMEOUT(running.isNull(), 20000);
        // A reply that arrives with no dialog stores nothing: no log-in state and no user name in
        // the fresh home.
        QVERIFY(!settings().isLoggedIn());
        QVERIFY(settings().userName().isEmpty());
    }

    void boxesWriteTheirSettingAtOnce()
    {
        storeAccount(Accounts::annEmail, "secret-a", 0, false);
        LoginDlg *login = dialog();
        login->showLogin();
        QVERIFY(!login->ui_autostart->isChecked());

        // Each box writes its setting on the click itself, before any log-in: remember to
        // autoconnect, autostart to the autostart setting.
        login->ui_checkSave->click();
        login->ui_autostart->click();
        QVERIFY(settings().autoConnect());
        QVERIFY(SettingsStore::isAutostart());
        // A cancelled log-in leaves them as set.
        login->ui_password->setText(QStringLiteral("secret-a"));
        QTest::mouseClick(login->ui_btnAction, Qt::LeftButton);
        // The first click starts an attempt and the second cancels it; the worker is listed so
        // tearDown waits for it.
        m_abandoned << worker();
        QTest::mouseClick(login->ui_btnAction, Qt::LeftButton);
        QVERIFY(login->ui_checkSave->isChecked());
        QVERIFY(login->ui_autostart->isChecked());

        login->ui_autostart->click();
        // Unticking removes the autostart setting at once.
        QVERIFY(!SettingsStore::isAutostart());
    }

    void linksReachTheOwnerAndTheProvider()
    {
        LoginDlg *login = dialog();
        login->showLogin();
        QTest::mouseClick(login->ui_appSettingsToolButton, Qt::LeftButton);
        QCOMPARE(m_owner->settingsShown, 1);

        QLabel *link = login->ui_forgotPassLabel_2;
        // Clicked at the label's centre so the link text is hit; the fixture records the URL that
        // would be opened.
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QCOMPARE(m_fixture->urls.opened,
                 QList<QUrl>{QUrl(ServiceEndpoints::webPage("/index.php?qel=forgot_password"))});
    }

    // Before any sign-up of this process: the lists stay cached once loaded.
    void signUpNeedsItsLists()
    {
        LoginDlg *login = dialog();
        login->showLogin();
        // Points the API at port 1 so fetching the sign-up lists fails; the service is set back to
        // its own HTTPS origin right after the click.
        QelvoxAPI::setServiceOrigin("https://127.0.0.1:1", m_fixture->standin().caFile().toUtf8());
        QTest::mouseClick(login->registerAccount, Qt::LeftButton);
        service().useHttps();

        QCOMPARE(boxTexts(), QStringList{"An error occured while processing a request to server.\n"
                                         "Please check your internet connection."});
        // This error box has no parent widget, unlike the log-in failure box.
        QCOMPARE(m_fixture->prompts.boxes[0].parent, nullptr);
        m_fixture->prompts.boxes.clear();
        verifyIdle(login);
    }

    void signUpEndsWithTheNewAccountInTheForm_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("account opened") << true;
        QTest::newRow("sign-up closed") << false;
    }

    void signUpEndsWithTheNewAccountInTheForm()
    {
        QFETCH(bool, registered);
        const QString email = QStringLiteral("carol@example.test");
        LoginDlg *login = dialog();
        login->showLogin();
        QString generated;
        ModalDriver signup;
        ModalDriver welcome;
        // Each ModalDriver runs its callback when a modal of the named class appears within 10000
        // ms; the welcome driver is armed only after submitting, since that window follows the
        // sign-up form.
        signup.whenShown([&](QWidget *modal) {
            auto *form = qobject_cast<QelRegister *>(modal);
            QVERIFY(form);
            QVERIFY(!login->isVisible());
            // Without filling the form the callback leaves the sign-up form open as it is; the
            // test then expects the idle form and no log-in request.
            if (!registered)
                return;
            form->leFirstName->setText(QStringLiteral("Carol"));
            form->leLastName->setText(QStringLiteral("Diaz"));
            form->leEmail->setText(email);
            form->leConfirmEmail->setText(email);
            QTest::mouseClick(form->pushButtonOk, Qt::LeftButton);
            QVERIFY(!form->isVisible());
            welcome.whenShown([&](QWidget *next) {
                auto *credentials = qobject_cast<WelcomeQelvox *>(next);
                QVERIFY(credentials);
                generated = credentials->ui_password->text();
                QTest::mouseClick(credentials->okButton, Qt::LeftButton);
            }, 10000, "WelcomeQelvox");
        }, 10000, "QelRegister");
        QTest::mouseClick(login->registerAccount, Qt::LeftButton);
        QVERIFY(signup.shown());

        if (!registered) {
            verifyIdle(login);
            QCOMPARE(logInRequests(), 0);
            return;
        }
        QVERIFY(welcome.shown());
        // The welcome window shows an 8-character generated password, which is put into the form
        // and used for a service log-in that follows without another click.
        QCOMPARE(generated.size(), 8);
        QCOMPARE(login->ui_userName->text(), email);
        QCOMPARE(login->ui_password->text(), generated);
        QTRY_COMPARE_WITH_TIMEOUT(m_owner->accepted.size(), 1, standinTimeoutMs);
        QVERIFY(m_owner->accepted[0] > 4000);
        QCOMPARE(settings().userName(), email);
        QCOMPARE(settings().password(), QString::fromLatin1(Accounts::digest(qPrintable(generated))));
        QCOMPARE(m_fixture->standin().lastRequest("authenticate").value("email").toString(), email);
    }

    void retranslateKeepsTheStateAndTheLink()
    {
        holdNextLogIn();
        LoginDlg *login = startLogIn(false, QStringLiteral("secret-a"));
        m_abandoned << worker();
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/lang/lang_de.qm")));
        // German is active only while retranslate runs; the labels must keep their busy state and
        // the link its URL.
        QCoreApplication::installTranslator(&german);
        login->retranslate();
        QCoreApplication::removeTranslator(&german);

        QCOMPARE(login->ui_btnAction->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(login->ui_labelPassword->text(), QStringLiteral("Passwort:"));
        QVERIFY(login->ui_forgotPassLabel_2->text().contains(ServiceEndpoints::webPage("/index.php?qel=forgot_password")));
        QVERIFY(login->ui_forgotPassLabel_2->text().contains(QStringLiteral("Passwort vergessen")));
        // Cancels the held attempt; its worker is already listed for tearDown.
        QTest::mouseClick(login->ui_btnAction, Qt::LeftButton);
    }
};

// QTEST_MAIN supplies main and the application object; the moc include is needed because both
// Q_OBJECT classes are defined in this file.
QTEST_MAIN(LoginDlgTest)
#include "tst_logindlg.moc"
