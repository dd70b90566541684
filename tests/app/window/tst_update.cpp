#include "CacheDatabase.h"
#include "DesktopFixture.h"
#include "Downloader.h"
#include "LanguageCatalogues.h"
#include "LoginDlg.h"
#include "MainWindow.h"
#include "ProcessMemory.h"
#include "QelvoxAPI.h"
#include "QelvoxTestCase.h"
#include "QuitWatch.h"
#include "RateFloor.h"
#include "SettingsStore.h"
#include "TaskExecuter.h"
#include "TaskType.h"
#include "TestHome.h"
#include "UpdateCheck.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const int hourMs = 3600000;
const int dayMs = 86400000;

} // namespace

// The update check of a main window logged in to Ann's account on the stand-in, whose file server offers the
// installer: the answers, the question, the download into the data directory and the installer's launch.
class UpdateTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> m_fixture;
    std::unique_ptr<TestHome> m_home;
    LanguageCatalogues m_languages;
    std::unique_ptr<MainWindow> m_window;

    StandinProcess &standin() { return m_fixture->standin(); }
    PromptRecorder &prompts() { return m_fixture->prompts; }
    QTimer &updateTimer() { return *m_window->findChild<QTimer *>(QStringLiteral("updateTimer")); }
    QString fileUrl(const QString &encodedName)
    {
        return QStringLiteral("http://127.0.0.1:%1/files/%2").arg(standin().httpPort()).arg(encodedName);
    }
    static QString downloadFolder() { return SettingsStore::dataPath() + QStringLiteral("download"); }
    static QStringList downloadedFiles()
    {
        return QDir(downloadFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    void announce(const QString &version, const QString &link)
    {
        QVERIFY(standin().control("app-version", {{"version", version}, {"link", link}}).value("ok").toBool());
    }
    // With a location, the file is a redirect there whose body is the content.
    void serve(const QString &name, const QByteArray &content, const char *mode, int intervalMs = 1000,
               const QString &location = {})
    {
        const QJsonObject body{{"name", name},
                               {"base64", QString::fromLatin1(content.toBase64())},
                               {"mode", mode},
                               {"intervalMs", intervalMs},
                               {"location", location}};
        QVERIFY(standin().control("file", body).value("ok").toBool());
    }
    // This process's connections to the stand-in's file server, as `ss` lists them; false when ss did not run.
    bool connectionsToStandin(QStringList *lines)
    {
        QProcess ss;
        ss.start(QStringLiteral("ss"), {"-Htnp", "state", "established", "(", "dport", "=",
                                        QStringLiteral(":%1").arg(standin().httpPort()), ")"});
        if (!ss.waitForFinished(10000) || ss.exitStatus() != QProcess::NormalExit || ss.exitCode() != 0)
            return false;
        const QString ours = QStringLiteral("pid=%1,").arg(QCoreApplication::applicationPid());
        lines->clear();
        for (const QString &line : QString::fromLocal8Bit(ss.readAllStandardOutput()).split(u'\n'))
            if (line.contains(ours))
                *lines << line.simplified();
        return true;
    }
    // The automatic check, as the log-in and the check's timer start it; or the user's, from the menu.
    void check(bool manual = false)
    {
        if (manual)
            m_window->form().actionUpdate->trigger();
        else
            m_window->findChild<UpdateCheck *>()->checkAtLogIn();
    }
    bool nextCheckIn(int intervalMs)
    {
        return updateTimer().isActive() && updateTimer().interval() == intervalMs;
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const MessageBoxRequest &box : std::as_const(m_fixture->prompts.boxes))
            texts << box.text;
        return texts;
    }
    // The boxes shown so far, which the test has looked at.
    QStringList takeBoxTexts()
    {
        const QStringList texts = boxTexts();
        prompts().boxes.clear();
        return texts;
    }

    void verifyQuestion(const MessageBoxRequest &box)
    {
        QCOMPARE(box.parent, m_window.get());
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QStringLiteral("Information"));
        QCOMPARE(box.text, QStringLiteral("A newer version is available"));
        QCOMPARE(box.buttons.size(), 2);
        QCOMPARE(box.buttons[0].text, QStringLiteral("Download"));
        QCOMPARE(box.buttons[0].role, QMessageBox::AcceptRole);
        QCOMPARE(box.buttons[1].text, QStringLiteral("Cancel"));
        QCOMPARE(box.buttons[1].role, QMessageBox::RejectRole);
    }

protected:
    void setUp() override
    {
        m_home = std::make_unique<TestHome>();
        m_fixture->service().reset();
        SettingsStore &settings = SettingsStore::instance();
        settings.load();
        settings.setUserName(QString::fromLatin1(Accounts::annEmail));
        settings.setPassword(QString::fromStdString(Accounts::annDigest()));
        settings.setCustomerId(5001);
        settings.setLoggedIn(true);
        // A log-out shows the log-in dialog, which must not log in again by itself.
        settings.setAutoConnect(false);
        QelvoxAPI::setCredentials(Accounts::annEmail, Accounts::annDigest());
        prompts().boxes.clear();
        prompts().boxAnswers.clear();
        m_fixture->seams.launchedInstallers.clear();
        m_fixture->seams.installerStarts = false;
        m_fixture->urls.opened.clear();
        announce(QString::fromLatin1(appVersion()), fileUrl(QStringLiteral("QelvoxdeskSetup.exe")));

        // The log-in queues the first check behind the start-up tasks; it finds the program up to date.
        m_window = std::make_unique<MainWindow>(&m_languages);
        emit m_window->findChild<LoginDlg *>()->signalClose(5001, false);
        // Its end: the full review's fetches have run as well, so no other task is left to touch the tray.
        CacheDatabase cache;
        QVERIFY(cache.open());
        QTRY_VERIFY_WITH_TIMEOUT(nextCheckIn(dayMs) && cache.timestamp() > 0, 20000);
        QCOMPARE(m_fixture->service().operations().count("getAppVersion"), 1);
        QVERIFY(prompts().boxes.isEmpty());
    }

    void tearDown() override
    {
        m_window.reset();
        SettingsStore::instance().setLoggedIn(false);
        QVERIFY2(prompts().boxes.isEmpty(), qPrintable(boxTexts().join(" | ")));
        m_home.reset();
    }

private slots:
    void initTestCase()
    {
        m_fixture = std::make_unique<DesktopFixture>();
        QVERIFY(m_fixture->startService());
    }

    void cleanupTestCase() { m_fixture.reset(); }

    // Version "" stands for a check the service does not answer.
    void answerDecidesTheNextCheck_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("nextCheckMs");
        const QString current = QString::fromLatin1(appVersion());
        const QStringList question{QStringLiteral("A newer version is available")};
        const QString unanswered = QStringLiteral("Qelvoxdesk could not check for a newer version.");
        QTest::newRow("up to date, manual") << current << true << -1 << QStringList{"Qelvoxdesk is up to date"} << dayMs;
        QTest::newRow("up to date, automatic") << current << false << -1 << QStringList() << dayMs;
        QTest::newRow("older, manual") << QStringLiteral("1.0") << true << -1 << QStringList{"Qelvoxdesk is up to date"} << dayMs;
        QTest::newRow("no answer, manual") << QString() << true << -1 << QStringList{unanswered} << hourMs;
        QTest::newRow("no answer, automatic") << QString() << false << -1 << QStringList() << hourMs;
        QTest::newRow("newer, Cancel") << QStringLiteral("99.0") << false << 1 << question << hourMs;
        QTest::newRow("newer, box closed") << QStringLiteral("99.0") << true << -1 << question << hourMs;
    }

    void answerDecidesTheNextCheck()
    {
        QFETCH(QString, version);
        QFETCH(bool, manual);
        QFETCH(int, answer);
        if (version.isEmpty())
            m_fixture->service().injectOnce("getAppVersion", {{"kind", "http-status"}, {"status", 503}});
        else
            announce(version, fileUrl(QStringLiteral("QelvoxdeskSetup.exe")));
        prompts().boxAnswers = {answer};

        check(manual);
        QVERIFY(!updateTimer().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(updateTimer().isActive(), 20000);
        QTEST(updateTimer().interval(), "nextCheckMs");
        if (!prompts().boxes.isEmpty() && prompts().boxes[0].buttons.size() == 2)
            verifyQuestion(prompts().boxes[0]);
        QTEST(takeBoxTexts(), "boxes");
        QVERIFY(downloadedFiles().isEmpty());
        QVERIFY(m_fixture->seams.launchedInstallers.isEmpty());
    }

    // A manual check that got no answer says so at once; the automatic check an hour later is silent again,
    // whatever it finds.
    void unansweredManualCheckIsToldOnce()
    {
        m_fixture->service().injectOnce("getAppVersion", {{"kind", "close"}, {"cutAfter", 0}});
        check(true);
        QTRY_VERIFY_WITH_TIMEOUT(nextCheckIn(hourMs), 20000);
        QCOMPARE(takeBoxTexts(), QStringList{"Qelvoxdesk could not check for a newer version."});

        updateTimer().setInterval(0);
        QTRY_VERIFY_WITH_TIMEOUT(!updateTimer().isActive(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(nextCheckIn(dayMs), 20000);
        QVERIFY(prompts().boxes.isEmpty());
    }

    // The installer lands under a safe name in the data directory's download folder; the program quits only
    // when the launcher started it. Otherwise (here the installer is a program for another system) the user
    // is told first where the file is and what to do with it, then the folder opens, and the check comes
    // again in an hour. Without a file manager (the offscreen platform opens nothing) a last box says that
    // the folder could not be opened.
    void downloadedInstallerIsLaunched_data()
    {
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("fileManager");
        QTest::newRow("installer started") << true << true;
        QTest::newRow("installer for another system") << false << true;
        QTest::newRow("no file manager") << false << false;
    }

    void downloadedInstallerIsLaunched()
    {
        QFETCH(bool, starts);
        QFETCH(bool, fileManager);
        m_fixture->seams.installerStarts = starts;
        if (!fileManager)
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qsizetype boxesWhenOpened = -1;
        m_fixture->urls.whenOpened = [&] { boxesWhenOpened = prompts().boxes.size(); };
        const auto restoreHandler = qScopeGuard([this] {
            m_fixture->urls.whenOpened = nullptr;
            QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_fixture->urls, "openUrl");
        });
        QByteArray content("MZ installer\r\n\0\x01\x02", 17);
        content += QByteArray(300000, '\x5a');
        serve(QStringLiteral("Qelvox Setup (2).exe"), content, "serve");
        announce(QStringLiteral("99.0"), fileUrl(QStringLiteral("Qelvox%20Setup%20(2).exe")));
        prompts().boxAnswers = {0};
        const QString path = downloadFolder() + QStringLiteral("/Qelvox_Setup__2_.exe");

        check(true);
        QuitWatch watch;
        // Where none can start, the launcher is not asked to; the user is told where the file is.
        QVERIFY(watch.runUntil([&] {
            return starts ? !m_fixture->seams.launchedInstallers.isEmpty()
                          : prompts().boxes.size() >= 2 && updateTimer().isActive();
        }));

        QCOMPARE(m_fixture->seams.launchedInstallers, starts ? QStringList{path} : QStringList());
        QCOMPARE(watch.quits, starts ? 1 : 0);
        QCOMPARE(downloadedFiles(), QStringList{"Qelvox_Setup__2_.exe"});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        verifyQuestion(prompts().boxes.takeFirst());
        if (starts) {
            QVERIFY(!updateTimer().isActive());
            QVERIFY(m_fixture->urls.opened.isEmpty());
            return;
        }
        QCOMPARE(updateTimer().interval(), hourMs);
        const QStringList texts = takeBoxTexts();
        QVERIFY(!texts.isEmpty());
        const QString savedAs = "The installer of the new version was saved as:\n" +
                                QDir::toNativeSeparators(path) + "\nIt is a program for another operating system";
        QVERIFY2(texts[0].startsWith(savedAs), qPrintable(texts[0]));
        if (fileManager) {
            QCOMPARE(m_fixture->urls.opened, QList<QUrl>{QUrl::fromLocalFile(downloadFolder())});
            // The question was taken off the list since: the box that says where the file is had been shown.
            QCOMPARE(boxesWhenOpened, 2);
            QCOMPARE(texts.size(), 1);
        } else {
            QCOMPARE(texts.size(), 2);
            QCOMPARE(texts[1], "The folder that holds the installer could not be opened.\n"
                               "No application could open " +
                                   QDir::toNativeSeparators(downloadFolder()) + '.');
        }
    }

    // An installer already downloaded under the name is replaced only by a complete one.
    void failedDownloadLeavesNoFile_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("not found") << QByteArray("404");
        QTest::newRow("connection cut halfway") << QByteArray("cut");
    }

    void failedDownloadLeavesNoFile()
    {
        QFETCH(QByteArray, mode);
        serve(QStringLiteral("QelvoxdeskSetup.exe"), QByteArray(200000, 'x'), mode.constData());
        announce(QStringLiteral("99.0"), fileUrl(QStringLiteral("QelvoxdeskSetup.exe")));
        QVERIFY(QDir().mkpath(downloadFolder()));
        QFile stale(downloadFolder() + QStringLiteral("/QelvoxdeskSetup.exe"));
        QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("old") == 3);
        stale.close();
        prompts().boxAnswers = {0};

        check();
        QuitWatch watch;
        QVERIFY(watch.runUntil([&] { return updateTimer().isActive(); }));

        QCOMPARE(updateTimer().interval(), hourMs);
        QCOMPARE(watch.quits, 0);
        QVERIFY(m_fixture->seams.launchedInstallers.isEmpty());
        QCOMPARE(downloadedFiles(), QStringList());
        QCOMPARE(takeBoxTexts(),
                 QStringList({"A newer version is available", "The new version could not be downloaded."}));
    }

    // A body without end, and one that comes a byte every 20 s, are stopped at their bounds, straight or
    // behind a redirect, and so is a redirect whose own body has no end; the trickle is let go at the floor
    // (its window shortened here), long before the three minutes its announced length would give. The user
    // is told why, the memory stays where it was, and nothing is left under the installer's name or beside it;
    // the connection goes at the stop, not once the box is closed.
    void boundlessDownloadIsStopped_data()
    {
        QTest::addColumn<QByteArray>("redirect"); // the redirect's mode; empty: none
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("reason");
        const QString tooLarge =
            "The download was stopped: the file is larger than 256 MB, far more than an installer.";
        const QString tooSlow = "The download was stopped: it took too long. Check the internet connection.";
        QTest::newRow("endless") << QByteArray() << QByteArray("endless") << tooLarge;
        QTest::newRow("a byte every 20 s") << QByteArray() << QByteArray("trickle") << tooSlow;
        QTest::newRow("a redirect's endless body") << QByteArray("endless") << QByteArray("serve") << tooLarge;
        QTest::newRow("endless behind a redirect") << QByteArray("serve") << QByteArray("endless") << tooLarge;
        QTest::newRow("a byte every 20 s behind a redirect")
            << QByteArray("serve") << QByteArray("trickle") << tooSlow;
    }

    void boundlessDownloadIsStopped()
    {
        QFETCH(QByteArray, redirect);
        QFETCH(QByteArray, mode);
        QFETCH(QString, reason);
        Downloader::setRateFloor(std::chrono::seconds(2), RateFloor::defaultRate);
        const auto restore =
            qScopeGuard([] { Downloader::setRateFloor(RateFloor::defaultWindow, RateFloor::defaultRate); });
        const QString installer = fileUrl(QStringLiteral("QelvoxdeskSetup.exe"));
        serve(QStringLiteral("QelvoxdeskSetup.exe"), QByteArray(1000, 'x'), mode.constData(), 20000);
        if (!redirect.isEmpty())
            serve(QStringLiteral("moved.exe"), "moved", redirect.constData(), 20000, installer);
        announce(QStringLiteral("99.0"), redirect.isEmpty() ? installer : fileUrl(QStringLiteral("moved.exe")));
        prompts().boxAnswers = {0};
        // While the failure's box is up (the question comes first), the event loop runs on under it: the
        // stopped download's connection is gone by then, taking no more bytes.
        int boxes = 0;
        bool listed = false;
        QStringList held;
        prompts().whileAsked = [&] {
            if (++boxes == 2)
                (void)QTest::qWaitFor([&] { return (listed = connectionsToStandin(&held)) && held.isEmpty(); }, 5000);
        };
        const auto quiet = qScopeGuard([this] { prompts().whileAsked = {}; });
        const qint64 before = ProcessMemory::residentMb();

        check();
        QuitWatch watch;
        QVERIFY(watch.runUntil([&] { return updateTimer().isActive(); }, 120000));
        QVERIFY2(listed, "ss did not run");
        QVERIFY2(held.isEmpty(), qPrintable(held.join(u'\n')));

        const qint64 peak = ProcessMemory::peakResidentMb();
        qInfo("%s: resident memory %lld MB before, at most %lld MB since", QTest::currentDataTag(), before,
              peak);
        QVERIFY2(peak - before < 100, qPrintable(QString::number(peak - before)));
        QCOMPARE(updateTimer().interval(), hourMs);
        QCOMPARE(watch.quits, 0);
        QCOMPARE(downloadedFiles(), QStringList());
        const QString told = "The new version could not be downloaded.\n" + reason;
        QCOMPARE(takeBoxTexts(), QStringList({"A newer version is available", told}));
    }

    // Log-out cuts the running check rather than waiting for its answer: no question then, and no check armed
    // for a session that is gone.
    void answerDuringLogOutIsDropped()
    {
        announce(QStringLiteral("99.0"), fileUrl(QStringLiteral("QelvoxdeskSetup.exe")));
        m_fixture->service().injectOnce("getAppVersion", {{"kind", "delay"}, {"delayMs", 500}});
        auto *worker = m_window->findChild<TaskExecuter *>();
        check();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isRunning() && worker->taskType() == TaskType::CHECK_APP_VERSION,
                                 20000);

        m_window->form().actionLogout->trigger();
        bool settled = false;
        QMetaObject::invokeMethod(m_window.get(), [&] { settled = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(settled);
        QVERIFY(prompts().boxes.isEmpty());
        QVERIFY(!updateTimer().isActive());
    }

    // The check reports no service status: neither its answer nor its failure touches the tray's look.
    void checkNeverChangesTheOnlineLook_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("answered");
        QTest::newRow("online, service gone") << true << false;
        QTest::newRow("offline, service answers") << false << true;
    }

    void checkNeverChangesTheOnlineLook()
    {
        QFETCH(bool, online);
        QFETCH(bool, answered);
        // Seen: the online look is the plain icon, not a badge drawn anew each time.
        m_window->showFromTray();
        emit m_window->signalRefreshOnline(online);
        const qint64 look = m_fixture->tray()->icon.cacheKey();
        emit m_window->signalRefreshOnline(!online);
        QVERIFY(m_fixture->tray()->icon.cacheKey() != look);
        emit m_window->signalRefreshOnline(online);
        QCOMPARE(m_fixture->tray()->icon.cacheKey(), look);
        if (!answered)
            m_fixture->service().injectOnce("getAppVersion", {{"kind", "close"}, {"cutAfter", 0}});

        check();
        QTRY_VERIFY_WITH_TIMEOUT(nextCheckIn(answered ? dayMs : hourMs), 20000);
        QCOMPARE(m_fixture->tray()->icon.cacheKey(), look);
    }
};

QTEST_MAIN(UpdateTest)
#include "tst_update.moc"
