#include "DataFolderLock.h"
#include "FileLock.h"
#include "FolderFault.h"
#include "LearntClock.h"
#include "FolderView.h"
#include "MainWindowTestCase.h"
#include "ObjectType.h"
#include "QuitWatch.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "qtFAXReceivedInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <memory>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qsessionmanager_p.h>
#include <qpa/qplatformsessionmanager.h>

namespace {

// The desktop's session manager as Qt's platform layer presents it to the program, in place of the
// offscreen platform's own (which never lets the program ask) for the life of the object. A log-off goes
// through Qt's own path to commitDataRequest; an XSMP manager would need an X server and the xcb platform for
// the same signal, and could not say more than whether the program may ask and whether it cancelled.
class DesktopSessionManager : public QPlatformSessionManager
{
public:
    explicit DesktopSessionManager(bool letsAsk)
        : QPlatformSessionManager(QString(), QString()), m_letsAsk(letsAsk),
          m_replaced(std::exchange(qtManager()->platformSessionManager, this))
    {
    }
    ~DesktopSessionManager() override { qtManager()->platformSessionManager = m_replaced; }

    bool allowsInteraction() override { return m_letsAsk; }
    void cancel() override { ++cancels; }
    void logOff() { appCommitData(); }

    int cancels = 0;

private:
    static QSessionManagerPrivate *qtManager()
    {
        return static_cast<QSessionManagerPrivate *>(
            QObjectPrivate::get(QGuiApplicationPrivate::instance()->session_manager));
    }

    bool m_letsAsk;
    QPlatformSessionManager *m_replaced;
};

} // namespace

// A change that exists only in memory, because the disk that holds the account's data is full, when the
// desktop session ends.
class HeldChangesTest : public MainWindowTestCase
{
    Q_OBJECT

private slots:
    // Saved once there is room; where the desktop lets the program ask, asked about as at a quit ("No"
    // cancels the log-off and the change goes out later); where it does not, the next log-in tells what
    // was lost: the note is written on the full disk.
    void desktopSessionEndDropsNoChangeSilently_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        QTest::newRow("asked, kept: the log-off is cancelled") << "asked" << 1;
        QTest::newRow("asked, given up") << "asked" << 0;
        QTest::newRow("nobody may be asked: told at the next log-in") << "not asked" << -1;
        QTest::newRow("room made meanwhile: saved, nothing asked") << "room" << -1;
    }

    void desktopSessionEndDropsNoChangeSilently()
    {
        QFETCH(QString, way);
        QFETCH(int, answer);
        const MainWindowSession::Account account = session().addAccount();
        QVERIFY(session().fillCache(account));
        session().closeWindow();
        FolderFault fault(SettingsStore::instance().customerDirectory());
        if (!(fault.mountSmallDisk(4 << 20) && fault.fill(4096)))
            QSKIP(qPrintable(fault.error()));
        start(account);
        QStringList told = session().takeBoxTexts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("The disk that holds "), qPrintable(told.first()));
        QVERIFY(session().sendSms(QStringLiteral("Held")));
        told = session().takeBoxTexts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("This change could not be saved on this computer: New SMS\n"),
                 qPrintable(told.first()));

        // The last bytes go too: the note has only the blocks its file holds.
        QVERIFY(way == "room" ? fault.makeRoom() : fault.fill(0));
        {
            DesktopSessionManager desktop(way == "asked");
            if (answer >= 0)
                session().prompts().boxAnswers = {answer};
            desktop.logOff();
            QCOMPARE(desktop.cancels, answer == 1 ? 1 : 0);
        }
        QCOMPARE(session().takeBoxTexts(),
                 way == "asked" ? QStringList{"1 change could not be saved on this computer and is lost if the "
                                              "desktop session ends now. Log off anyway?"}
                                : QStringList());

        // The log-off cancelled, the session goes on; otherwise the program ends and starts again.
        if (answer != 1)
            session().closeWindow();
        if (way != "room")
            QVERIFY(fault.makeRoom());
        if (answer != 1)
            start(account);
        else
            session().runPump();
        const bool kept = way == "room" || answer == 1;
        if (kept)
            QTRY_COMPARE_WITH_TIMEOUT(session().count("sendSmsAsynchronous"), 1, standinTimeoutMs);
        QVERIFY(session().settle());
        QCOMPARE(session().count("sendSmsAsynchronous"), kept ? 1 : 0);
        QVERIFY(session().persistedTasks().isEmpty());
        told = session().takeBoxTexts();
        if (way == "not asked") {
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().startsWith("1 change could not be saved on this computer and was lost when the "
                                             "desktop session ended ("),
                     qPrintable(told.first()));
            // Told once.
            session().logOut();
            session().logIn(account);
            QVERIFY(session().settle());
            told = session().takeBoxTexts();
        }
        QCOMPARE(told, QStringList());
    }

    // A send the service carried out while the disk filled: its rows cannot be deleted, so a restart would
    // make it again. Every quit asks while it is so ("No" keeps the session), none once there is room. A
    // send restored so is looked up before it goes again, and found (a forward could not be).
    void quitAsksWhileADoneChangeCannotBeNoted_data()
    {
        QTest::addColumn<bool>("quitAnyway");
        QTest::newRow("kept until there is room") << false;
        QTest::newRow("quit on the full disk: restored, looked up, made once") << true;
    }

    void quitAsksWhileADoneChangeCannotBeNoted()
    {
        QFETCH(bool, quitAnyway);
        const MainWindowSession::Account account = session().addAccount();
        QVERIFY(session().fillCache(account));
        // As an earlier run learnt it: the restored send's item is then taken, not asked about.
        QVERIFY(learnUtcStamps(*session().openCache()));
        session().closeWindow();
        FolderFault fault(SettingsStore::instance().customerDirectory());
        if (!fault.mountSmallDisk(4 << 20))
            QSKIP(qPrintable(fault.error()));
        start(account);
        QVERIFY(session().settle());
        QCOMPARE(session().takeBoxTexts(), QStringList());
        session().service().injectOnce("sendSmsAsynchronous", {{"kind", "hold"}});
        QVERIFY(session().sendSms(QStringLiteral("Done, not noted")));
        QTRY_COMPARE_WITH_TIMEOUT(session().count("sendSmsAsynchronous"), 1, standinTimeoutMs);
        QVERIFY(fault.fill(0));
        session().standin().control("release");
        QVERIFY(session().settle());
        QVERIFY(!session().persistedTasks().isEmpty());
        session().takeBoxTexts();

        const auto quit = [&] {
            QuitWatch watch;
            watch.runInLoop([&] { session().trigger(&Ui_MainWindow::actionTrayQuit); });
            return watch.quits == 1;
        };
        const QStringList question{"1 change was made at the service, but this computer could not note it, so it "
                                   "may be made again at the next log-in.\nEnd the session anyway?"};
        session().prompts().boxAnswers = {1};
        QVERIFY(!quit());
        QCOMPARE(session().takeBoxTexts(), question);
        QVERIFY(SettingsStore::instance().isLoggedIn());
        if (quitAnyway) {
            session().prompts().boxAnswers = {0};
            QVERIFY(quit());
            QCOMPARE(session().takeBoxTexts(), question);
            session().closeWindow();
        }
        QVERIFY(fault.makeRoom());
        if (quitAnyway) {
            start(account);
            QTRY_VERIFY_WITH_TIMEOUT(session().persistedTasks().isEmpty(), standinTimeoutMs);
        } else {
            QVERIFY(quit());
        }
        QCOMPARE(session().takeBoxTexts(), QStringList());
        QVERIFY(session().settle());
        QVERIFY(session().persistedTasks().isEmpty());
        QCOMPARE(session().count("sendSmsAsynchronous"), 1);
    }

    // The disk fills while an incremental synchronisation runs: the fetched batch cannot be stored and comes
    // again after each back-off, the user is told once why the lists wait, and once there is room again the
    // next fetch stores it.
    void fetchOnAFullDiskIsStoredOnceThereIsRoom()
    {
        const MainWindowSession::Account account = session().addAccount();
        FolderFault fault(SettingsStore::instance().customerDirectory());
        if (!fault.mountSmallDisk(4 << 20))
            QSKIP(qPrintable(fault.error()));
        QVERIFY(session().fillCache(account));
        session().logIn(account);
        QVERIFY(session().settle());
        QCOMPARE(session().takeBoxTexts(), QStringList());
        QList<int> faxes;
        for (const char *sender : {"+3314", "+3315", "+3316"})
            faxes << session()
                         .standin()
                         .control("received-fax", {{"email", account.email}, {"sender", sender}})
                         .value("id")
                         .toInt();
        const auto stored = [&] {
            QList<int> ids;
            for (const qtFAXReceivedInfo &fax : session().cachedObjects().faxesreceived)
                ids << fax.id;
            return std::all_of(faxes.cbegin(), faxes.cend(), [&ids](int id) { return ids.contains(id); });
        };
        QVERIFY(fault.fill(0));

        session().syncNow();
        QTRY_VERIFY_WITH_TIMEOUT(session().count("getObjects") == 1 && session().isBackingOff(), standinTimeoutMs);
        QStringList told = session().takeBoxTexts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("The disk that holds ") &&
                     told.first().contains("\nThe account is shown as last stored."),
                 qPrintable(told.first()));
        // Still full at the next try: fetched again, not stored, not told again.
        session().passBackOff();
        QTRY_VERIFY_WITH_TIMEOUT(session().count("getObjects") == 2 && session().isBackingOff(), standinTimeoutMs);
        QCOMPARE(session().takeBoxTexts(), QStringList());
        QVERIFY(!stored());

        QVERIFY(fault.makeRoom());
        session().passBackOff();
        QTRY_VERIFY_WITH_TIMEOUT(stored(), standinTimeoutMs);
        QVERIFY(session().settle());
        QCOMPARE(session().count("getObjects"), 3);
        QCOMPARE(session().takeBoxTexts(), QStringList());
        for (int fax : faxes)
            QVERIFY(session().inbox()->findItem(fax, ObjectType::FaxReceived));
    }

    // The data's lock lost while the program runs: to another copy that locked the file put in its place, or
    // to a folder put in its place, which takes no lock. The change waits and the user is told why; once the
    // lock can be had again it goes, once.
    void changesWaitWhileTheDataLockIsNotHeld_data()
    {
        QTest::addColumn<bool>("otherCopy");
        QTest::addColumn<QString>("told");
        QTest::newRow("another copy") << true << "has been taken by another copy of the program";
        QTest::newRow("no lock to be had") << false << "is not a plain file of the program's own";
    }

    void changesWaitWhileTheDataLockIsNotHeld()
    {
        QFETCH(bool, otherCopy);
        QFETCH(QString, told);
        const MainWindowSession::Account account = session().addAccount();
        DataFolderLock lock(SettingsStore::dataDirectory());
        QCOMPARE(lock.claim(QString()), DataFolderLock::Claim::Owner);
        session().window()->setDataLock(&lock);
        const auto forget = qScopeGuard([this] { session().window()->setDataLock(nullptr); });
        start(account);
        QVERIFY(session().settle());
        QCOMPARE(session().takeBoxTexts(), QStringList());

        const QString path = SettingsStore::dataDirectory() + "qelvoxdesk.lock";
        QVERIFY(QFile::remove(path));
        FileLock other(path);
        QVERIFY(otherCopy ? other.tryLock() == FileLock::Result::Locked : QDir().mkdir(path));
        if (otherCopy)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("another copy of the program holds the new one"));
        QVERIFY(session().sendSms(QStringLiteral("Waits for the lock")));
        QStringList texts;
        QTRY_VERIFY_WITH_TIMEOUT(!(texts += session().takeBoxTexts()).filter(told).isEmpty(), standinTimeoutMs);
        QVERIFY(session().settle());
        QCOMPARE(session().count("sendSmsAsynchronous"), 0);
        QVERIFY(!session().persistedTasks().isEmpty());

        if (otherCopy)
            other.unlock();
        else
            QVERIFY(QDir().rmdir(path));
        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTasks().isEmpty(), standinTimeoutMs);
        QVERIFY(session().settle());
        QCOMPARE(session().count("sendSmsAsynchronous"), 1);
        session().takeBoxTexts();
    }

    // A start that meets a copy that is ending waits for it instead of asking it to show itself: it takes the
    // data once that copy lets go; where the copy does not let go within the wait, it says a copy is still
    // ending.
    void startWaitsForACopyThatIsEnding()
    {
        const QString folder = SettingsStore::dataDirectory();
        auto ending = std::make_unique<DataFolderLock>(folder);
        QCOMPARE(ending->claim(QStringLiteral("/nowhere/channel.socket")), DataFolderLock::Claim::Owner);
        ending->noteEnding();

        DataFolderLock refused(folder, 300);
        QCOMPARE(refused.claim(QString()), DataFolderLock::Claim::InUse);
        QCOMPARE(refused.errorText(),
                 QStringLiteral("Another copy of the program is still ending. Start the program again in a moment."));

        DataFolderLock waiting(folder);
        DataFolderLock::Claim claimed = DataFolderLock::Claim::InUse;
        std::unique_ptr<QThread> start(QThread::create([&] { claimed = waiting.claim(QString()); }));
        start->start();
        ending.reset();
        QVERIFY(start->wait(10000));
        QCOMPARE(claimed, DataFolderLock::Claim::Owner);
    }

    // "Yes" to the question on a lost SMS while the disk is full: no call goes out, and the user is told that
    // the answer could not be noted and what a program's end would mean; once the disk has room, the SMS goes.
    void yesTheDiskRefusesWaitsAndIsTold()
    {
        const MainWindowSession::Account account = session().addAccount();
        QVERIFY(session().fillCache(account));
        session().closeWindow();
        FolderFault fault(SettingsStore::instance().customerDirectory());
        if (!fault.mountSmallDisk(4 << 20))
            QSKIP(qPrintable(fault.error()));
        // The service dates its items two hours behind its replies, and nothing is learnt: the like SMS it
        // lists for the lost one is asked about.
        QVERIFY(session().standin().control("stamp-offset", {{"minutes", -120}}).value("ok").toBool());
        const auto offsetBack = qScopeGuard([this] { session().standin().control("stamp-offset", {{"minutes", 0}}); });
        start(account);
        QVERIFY(session().settle());
        session().takeBoxTexts();
        session().service().injectOnce("sendSmsAsynchronous", {{"kind", "close"}});
        session().prompts().whileAsked = [&fault] { QVERIFY(fault.fill(0)); };
        session().prompts().boxAnswers = {0};
        QVERIFY(session().sendSms(QStringLiteral("Yes on a full disk")));
        QTRY_VERIFY_WITH_TIMEOUT(session().prompts().boxes.size() >= 2, 3 * standinTimeoutMs);
        session().prompts().whileAsked = nullptr;
        const QStringList boxes = session().takeBoxTexts();
        QVERIFY2(boxes.size() == 2 && boxes.last().contains("Your answer to the question on a send could not be "
                                                            "noted on this computer"),
                 qPrintable(boxes.join('\n')));
        QVERIFY(session().settle());
        QCOMPARE(session().count("sendSmsAsynchronous"), 1);

        QVERIFY(fault.makeRoom());
        QTRY_COMPARE_WITH_TIMEOUT(session().count("sendSmsAsynchronous"), 2, 3 * standinTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(session().persistedTasks().isEmpty(), standinTimeoutMs);
    }

private:
    // As the program starts: the window with the language's texts, then the log-in.
    void start(const MainWindowSession::Account &account)
    {
        session().installTranslator();
        session().logIn(account);
    }
};

QTEST_MAIN(HeldChangesTest)
#include "tst_heldchanges.moc"
