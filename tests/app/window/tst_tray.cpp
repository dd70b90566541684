/*
 * Tests the main window's tray icon through a recording tray object: the balloons and sounds for
 * new faxes, the badge and online/offline look, the tool tip and window title, when the tray's
 * send actions are enabled, and what activation clicks do. The helpers in the anonymous namespace
 * turn icons into pixel images so that looks can be compared exactly, and build the expected title
 * text. Every test starts from setUp with auto-connect off, reads the window's new-item count
 * through its TrayPresence child, and reads the icon's recorded state.
 */
#include "AccountDlg.h"
#include "EntitiesView.h"
#include "MainWindow.h"
#include "MainWindowTestCase.h"
#include "ModalDriver.h"
#include "SettingsDlg.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "StarBadge.h"
#include "TrayPresence.h"

#include <QTest>

namespace {

// Rendering at one size and one pixel format makes QImage equality a pixel-for-pixel comparison,
// whatever the icon was built from.
QImage image(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The expected badge for a count, drawn by the same drawStarBadge the program uses and rendered
// through image() so it compares directly with the tray's icon.
QImage badge(int count)
{
    QPixmap pixmap;
    drawStarBadge(pixmap, count);
    return image(QIcon(pixmap));
}

QString titleFor(const QString &user)
{
    // An empty user gives the product string alone, "Qelvoxdesk <version>"; the user "a@b" gives
    // "Qelvoxdesk <version> (a@b)".
    const QString product = QStringLiteral("Qelvoxdesk ") + QString::fromLatin1(appVersion());
    return user.isEmpty() ? product : product + QStringLiteral(" (") + user + QLatin1Char(')');
}

} // namespace

// The tray: its looks, the announcements of new faxes, its tool tip, its send actions and its clicks.
class TrayTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    MainWindow &window() { return *m_session.window(); }
    RecordingTrayIcon &icon()
    {
        // Asks for the window first, discarding the result, so that the tray exists before its
        // pointer is dereferenced.
        m_session.window();
        return *m_session.tray();
    }
    // The count lives in the window's TrayPresence child, not in the recording icon.
    int newItems() { return window().findChild<TrayPresence *>()->newItems(); }
    // True only when both the fax and the SMS actions are enabled, so a single enabled action
    // counts as disabled.
    bool traySendEnabled()
    {
        const bool fax = window().form().actionTrayFax->isEnabled();
        const bool sms = window().form().actionTraySMS->isEnabled();
        return fax && sms;
    }

protected:
    void setUp() override
    {
        MainWindowTestCase::setUp();
        // With auto-connect off, a log-in dialog that comes up does not log in by itself.
        SettingsStore::instance().setAutoConnect(false);
    }

private slots:

    // Each batch is one notifyNewItem call. For example, {5, 7} gives a total of 12, two balloons
    // and two sounds, and the last balloon tells the total.
    void newFaxesAreAnnounced_data()
    {
        QTest::addColumn<QList<int>>("batches");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("text");
        QTest::newRow("one fax") << QList<int>{1} << true << "You have a new fax";
        QTest::newRow("three in one batch") << QList<int>{3} << true << "You have 3 new faxes";
        QTest::newRow("twelve in two batches") << QList<int>{5, 7} << true << "You have 12 new faxes";
        QTest::newRow("three, sound off") << QList<int>{3} << false << "You have 3 new faxes";
    }

    void newFaxesAreAnnounced()
    {
        QFETCH(QList<int>, batches);
        QFETCH(bool, sound);
        QFETCH(QString, text);
        SettingsStore::instance().setSound(sound);
        // A baseline, so that sounds played before this test do not count.
        const int plays = m_session.desktop().seams.soundPlays;
        int total = 0;
        for (int count : std::as_const(batches)) {
            window().notifyNewItem(count);
            total += count;
        }
        QCOMPARE(newItems(), total);
        // One play per batch when sound is on; with {5, 7} that is 2.
        QCOMPARE(m_session.desktop().seams.soundPlays - plays, sound ? int(batches.size()) : 0);
        QCOMPARE(icon().messages.size(), batches.size());
        const RecordingTrayIcon::Message &balloon = icon().messages.last();
        QCOMPARE(balloon.title, QStringLiteral("Information"));
        QCOMPARE(balloon.text, text);
        QCOMPARE(balloon.icon, QSystemTrayIcon::Information);
        QCOMPARE(balloon.timeoutMs, 10000);
        // The badge is drawn for the running total, not for the last batch.
        QCOMPARE(image(icon().icon), badge(total));
        // Above nine the badge shows "#", whatever the count.
        if (total > 9)
            QCOMPARE(image(icon().icon), badge(10));
    }

    void lookFollowsTheServiceCalls()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        QVERIFY(!m_session.showsOnline());
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        // Logged in with nothing new, the icon is the plain logo.
        QCOMPARE(image(icon().icon), image(QIcon(QStringLiteral(":/images/logo-extra.png"))));

        window().notifyNewItem(2);
        // Losing the service must add no balloon to the ones already shown.
        const qsizetype balloons = icon().messages.size();
        m_session.setReachable(false);
        m_session.syncNow();
        // The failed sync ends asynchronously, so the test polls until the offline look shows.
        QTRY_VERIFY_WITH_TIMEOUT(!m_session.showsOnline(), standinTimeoutMs);
        QCOMPARE(icon().messages.size(), balloons);
        // The tool tip says why the icon is grey, until a call gets through again.
        QCOMPARE(icon().toolTip, titleFor(account.email) +
                                     "\nThe service could not be reached. Check the internet connection.");

        // The next call that works shows the count again; the balloon told it already.
        m_session.setReachable(true);
        m_session.runPump();
        QTRY_COMPARE_WITH_TIMEOUT(image(icon().icon), badge(2), standinTimeoutMs);
        QVERIFY(m_session.settle());
        QCOMPARE(icon().messages.size(), balloons);
        QCOMPARE(icon().toolTip, titleFor(account.email));

        // Looking at the Inbox resets the count; the plain look waits for the next refresh.
        emit m_session.entities()->signalViewActivated(1);
        // View 1 is not the Inbox, so the count stays at 2.
        QCOMPARE(newItems(), 2);
        emit m_session.entities()->signalViewActivated(0);
        QCOMPARE(newItems(), 0);
        // The reset alone does not redraw the icon; it keeps the badge until the sync below.
        QCOMPARE(image(icon().icon), badge(2));
        m_session.syncNow();
        QTRY_COMPARE_WITH_TIMEOUT(image(icon().icon), image(QIcon(QStringLiteral(":/images/logo-extra.png"))),
                                  standinTimeoutMs);

        m_session.logOut();
        QVERIFY(!m_session.showsOnline());
    }

    // Every task of a first synchronisation succeeds and refreshes the look: the three unread faxes of a
    // few hundred objects are announced by one balloon, replaced when the count grows and never shown
    // again for a count already told.
    void oneBalloonForASynchronisation()
    {
        QJsonArray contacts;
        // 300 contacts give the first synchronisation many objects, of which only the three faxes
        // are new.
        for (int i = 0; i < 300; ++i)
            contacts.append(QJsonObject{{"name", QStringLiteral("Contact %1").arg(i)},
                                        {"number", QStringLiteral("+3310%1").arg(i)}});
        QJsonArray faxes;
        for (const char *sender : {"+3391", "+3392", "+3393"})
            faxes.append(QJsonObject{{"sender", sender}});
        QVERIFY(m_session.logInSeeded({{"contacts", contacts}, {"receivedFaxes", faxes}}));
        QVERIFY(m_session.settle());
        QCOMPARE(newItems(), 3);
        QCOMPARE(icon().messages.size(), 1);
        QCOMPARE(icon().messages.last().text, QStringLiteral("You have 3 new faxes"));

        window().notifyNewItem(1);
        QCOMPARE(icon().messages.size(), 2);
        QCOMPARE(icon().messages.last().text, QStringLiteral("You have 4 new faxes"));
        // A synchronisation that brings nothing new must not repeat the balloon for 4.
        QVERIFY(m_session.syncToService());
        QVERIFY(m_session.settle());
        QCOMPARE(icon().messages.size(), 2);
    }

    void toolTipNamesTheUser()
    {
        const MainWindowSession::Account account = m_session.addAccount();
        // Before any log-in, the tool tip and the title carry the product name alone.
        window().showMainState(1);
        QCOMPARE(icon().toolTip, titleFor(QString()));
        QCOMPARE(window().windowTitle(), titleFor(QString()));

        m_session.logIn(account);
        QCOMPARE(icon().toolTip, titleFor(account.email));
        QCOMPARE(window().windowTitle(), titleFor(account.email));

        SettingsStore::instance().setUserName(QStringLiteral("renamed@example.test"));
        // Emitted by hand so that the window reads the changed user name from the settings.
        emit window().findChild<AccountDlg *>()->signalEmailChanged();
        QCOMPARE(icon().toolTip, titleFor(QStringLiteral("renamed@example.test")));

        m_session.logOut();
        QCOMPARE(icon().toolTip, titleFor(QString()));
        QCOMPARE(window().windowTitle(), titleFor(QString()));
    }

    // Each dialog is tried both with and without a logged-in user.
    void sendActionsWaitForLogInAndDialogs_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("about box, logged in") << true << "about";
        QTest::newRow("about box, nobody logged in") << false << "about";
        QTest::newRow("settings, logged in") << true << "settings";
        QTest::newRow("settings, nobody logged in") << false << "settings";
    }

    void sendActionsWaitForLogInAndDialogs()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, dialog);
        const MainWindowSession::Account account = m_session.addAccount();
        window().showMainState(1);
        QVERIFY(!traySendEnabled());
        if (loggedIn) {
            // The service is unreachable, yet the log-in still enables the send actions, as
            // checked below.
            m_session.setReachable(false);
            m_session.logIn(account);
        }
        QCOMPARE(traySendEnabled(), loggedIn);

        if (dialog == QLatin1String("about")) {
            ModalDriver driver;
            // Starts true, so if the callback never ran, the check below fails.
            bool enabledMeanwhile = true;
            // The log-in dialog may be up, modal too.
            driver.whenShown([&](QWidget *) { enabledMeanwhile = traySendEnabled(); }, 10000, "AboutDlg");
            m_session.trigger(&Ui_MainWindow::actionAbout);
            QVERIFY(driver.shown());
            QVERIFY(!enabledMeanwhile);
        } else {
            window().showSettings();
            auto *settings = window().findChild<SettingsDlg *>();
            QVERIFY(settings->isVisible());
            QVERIFY(!traySendEnabled());
            // Once the dialog is closed, the actions must return to what the log-in state allows.
            settings->reject();
        }
        QCOMPARE(traySendEnabled(), loggedIn);
    }

    void clickOnTheTrayOpensTheWindow_data()
    {
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<bool>("opens");
        QTest::newRow("double click") << QSystemTrayIcon::DoubleClick << true;
        // Some desktops report every click as Trigger and never a double click.
        QTest::newRow("trigger") << QSystemTrayIcon::Trigger << true;
        QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << false;
        QTest::newRow("context menu") << QSystemTrayIcon::Context << false;
    }

    void clickOnTheTrayOpensTheWindow()
    {
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(bool, opens);
        SettingsStore::instance().setLoggedIn(true);
        // The window starts hidden, so its visibility afterwards comes from the activation alone.
        window().setKeepHidden(true);
        window().notifyNewItem(1);

        icon().activate(reason);
        QCOMPARE(window().isVisible(), opens);
        // Opening the window clears the count; a click that does not open it leaves the 1.
        QCOMPARE(newItems(), opens ? 0 : 1);
    }
};

// QTEST_MAIN supplies main() for the test. The .moc include is required because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TrayTest)
#include "tst_tray.moc"
