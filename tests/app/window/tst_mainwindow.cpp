/*
 * Tests the main window's frame through a session fixture. It checks which of the window and the
 * log-in dialog show for each main state, and that the keep-hidden flag yields only to the tray.
 * It checks that logging out or closing clears the views, labels and task pump while persisted
 * tasks stay, and that a call held by the service is cut within seconds. It switches languages
 * through the settings dialog's signal and reads back the frame texts, checks that no two actions
 * share a shortcut in any language, and checks which actions each view shows and the order of
 * entries in the tool bar, menus and context menus. Helpers turn containers and actions into
 * comparable strings, and setUp turns auto-connect off before each test.
 */
#include "CacheDatabase.h"
#include "ContactMenu.h"
#include "EntitiesView.h"
#include "FolderMenu.h"
#include "FolderView.h"
#include "LanguageCatalogues.h"
#include "Languages.h"
#include "LoginDlg.h"
#include "MainWindow.h"
#include "MainWindowTestCase.h"
#include "QelFolderMenu.h"
#include "SettingsDlg.h"
#include "SettingsStore.h"
#include "StandinWaits.h"
#include "TrayPresence.h"
#include "qtObjectsInfo.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>
#include <chrono>

namespace {

// The entries of a tool bar or menu by object name, a separator as "|", a widget by its class.
QString entries(const QWidget *container)
{
    QStringList names;
    // Entries come in the order of container->actions(). A submenu is named by its menu's object
    // name, so the menu bar lists "menuFile" rather than the action's own name. For example, a
    // tool bar holding the fax action, a separator and a FilterBox widget gives "actionFax |
    // FilterBox".
    for (QAction *action : container->actions()) {
        // Separators are tested first, so any separator becomes "|" whatever else the action
        // carries.
        if (action->isSeparator())
            names << QStringLiteral("|");
        else if (action->menu())
            names << action->menu()->objectName();
        else if (auto *widgetAction = qobject_cast<QWidgetAction *>(action))
            names << QString::fromLatin1(widgetAction->defaultWidget()->metaObject()->className());
        else
            names << action->objectName();
    }
    // The names are joined by single spaces, the same format as the expected strings in
    // entriesFollowTheForm_data.
    return names.join(QLatin1Char(' '));
}

QStringList names(const char *list)
{
    // Empty parts are skipped, so doubled or trailing spaces in a literal add no empty names: "a
    // b " gives the list a, b.
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList visibleActions(const MainWindow &window)
{
    // Only visible actions that are direct children of the window and whose object names start
    // with "action" are collected. Actions owned by menus or other widgets are left out.
    QStringList visible;
    for (QAction *action : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->objectName().startsWith(QLatin1String("action")) && action->isVisible())
            visible << action->objectName();
    }
    // Sorting makes the comparison with the expected list independent of the order in which the
    // window created its actions.
    visible.sort();
    return visible;
}

// What the user reads in the window's frame, the tree and the log-in dialog.
QStringList frameTexts(MainWindow &window)
{
    // The order of the texts is fixed and must match the German and English lists in
    // languageSwitch: the fax text, the account tool tip, the File menu title, the tree header,
    // each top-level tree item, the log-in button and the window title.
    auto *tree = window.findChild<EntitiesView *>();
    QStringList texts{window.form().actionFax->text(), window.form().actionAccount->toolTip(),
                      window.findChild<QMenu *>("menuFile")->title(), tree->headerItem()->text(0)};
    // Every top-level item is read, so a tree with more top-level items yields a longer list.
    for (int top = 0; top < tree->topLevelItemCount(); ++top)
        texts << tree->topLevelItem(top)->text(0);
    texts << window.findChild<LoginDlg *>()->ui_btnAction->text() << window.windowTitle();
    return texts;
}

// A main window whose language catalogues are installed, as the application installs its own, so that
// loading a language reaches every window.
// A language chosen in the settings, as their dialog tells the window.
void translate(MainWindow &window)
{
    // Emitting the dialog's signal makes the window reload its language as the dialog would. The
    // tests set the language in SettingsStore before calling this.
    emit window.findChild<SettingsDlg *>()->signalTranslate();
}

class TranslatedWindow
{
public:
    // The catalogues are installed before the window is built, and the window receives a pointer
    // to them.
    TranslatedWindow()
    {
        m_languages.install();
        window = std::make_unique<MainWindow>(&m_languages);
    }
    // Members are destroyed in reverse order of declaration, so m_languages would go first.
    // Resetting the window here destroys it while the catalogues it points to still exist.
    ~TranslatedWindow() { window.reset(); }

    // This is a public field, so tests reach the window directly.
    std::unique_ptr<MainWindow> window;

private:
    // This field is owned here and must outlive the window, which the destructor ensures.
    LanguageCatalogues m_languages;
};

} // namespace

// The main window's frame: when it shows, its log-out and language switch, its actions by view and the
// order of its tool bar and menus.
class MainWindowTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    // This dereferences the session's window without a null check, so every test needs the session
    // to have one.
    MainWindow &window() { return *m_session.window(); }
    // The log-in dialog and the tray are found as children of the window, not kept as fields.
    LoginDlg *login() { return window().findChild<LoginDlg *>(); }
    TrayPresence *tray() { return window().findChild<TrayPresence *>(); }

protected:
    // The base setUp runs first. Auto-connect is then turned off so that no test starts from an
    // automatic connect, and a session only logs in when the test calls logIn.
    void setUp() override
    {
        MainWindowTestCase::setUp();
        SettingsStore::instance().setAutoConnect(false);
    }

private slots:

    void showMainState_data()
    {
        // In each row, state is passed to showMainState, loggedIn is the stored log-in flag and
        // startsShown is the window's visibility beforehand. The last three columns are the
        // expected outcomes; traySendOff means both tray send actions end up disabled.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("startsShown");
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<bool>("loginShown");
        QTest::addColumn<bool>("traySendOff");
        // When logged in, state 0 shows the window and leaves the tray send actions on. With
        // nobody logged in, state 0 shows the log-in form instead and turns them off.
        QTest::newRow("0, logged in") << 0 << true << false << true << false << false;
        QTest::newRow("0, nobody") << 0 << false << true << false << true << true;
        // State 1 hides a shown window and shows the log-in form whether or not someone is logged
        // in.
        QTest::newRow("1, logged in") << 1 << true << true << false << true << true;
        QTest::newRow("1, nobody") << 1 << false << true << false << true << true;
        QTest::newRow("2, logged in") << 2 << true << false << true << false << false;
        // State 2 with nobody logged in shows the log-in form but, unlike states 0 and 1, leaves
        // the tray send actions enabled.
        QTest::newRow("2, nobody") << 2 << false << false << false << true << false;
        QTest::newRow("3, logged in") << 3 << true << true << true << false << false;
        // State -1 changes nothing: the hidden window stays hidden and no log-in form appears.
        QTest::newRow("-1, nobody") << -1 << false << false << false << false << false;
    }

    void showMainState()
    {
        QFETCH(int, state);
        QFETCH(bool, loggedIn);
        QFETCH(bool, startsShown);
        QFETCH(bool, windowShown);
        QFETCH(bool, loginShown);
        QFETCH(bool, traySendOff);
        SettingsStore::instance().setLoggedIn(loggedIn);
        // Keep-hidden is cleared so that showMainState is free to show the window.
        window().setKeepHidden(false);
        window().setVisible(startsShown);
        // The tray send actions are enabled first, so a disabled result can only come from
        // showMainState.
        window().form().actionTrayFax->setEnabled(true);
        window().form().actionTraySMS->setEnabled(true);
        // A password is typed so that an empty field afterwards proves the form was cleared when
        // it was shown.
        login()->ui_password->setText(QStringLiteral("typed"));

        window().showMainState(state);
        QCOMPARE(window().isVisible(), windowShown);
        QCOMPARE(login()->isVisible(), loginShown);
        // Every log-in form that shows starts with an empty password.
        QCOMPARE(login()->ui_password->text().isEmpty(), loginShown);
        QCOMPARE(window().form().actionTrayFax->isEnabled(), !traySendOff);
        QCOMPARE(window().form().actionTraySMS->isEnabled(), !traySendOff);
    }

    void keepHiddenHoldsUntilTheTrayOpensTheWindow_data()
    {
        QTest::addColumn<bool>("trayAvailable");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("tray, logged in") << true << true;
        QTest::newRow("tray, nobody logged in") << true << false;
        QTest::newRow("no tray, logged in") << false << true;
        QTest::newRow("no tray, nobody logged in") << false << false;
    }

    void keepHiddenHoldsUntilTheTrayOpensTheWindow()
    {
        QFETCH(bool, trayAvailable);
        QFETCH(bool, loggedIn);
        SettingsStore::instance().setLoggedIn(loggedIn);
        m_session.window();
        m_session.tray()->available = trayAvailable;
        // Without a tray nothing else could ever bring a hidden window back.
        const bool alwaysShown = !trayAvailable && loggedIn;

        // The end of the start-up: a log-in completed meanwhile leaves the window to the tray.
        window().setKeepHidden(false);
        QCOMPARE(window().isVisible(), alwaysShown);
        window().show();
        QVERIFY(window().isVisible());
        // "-silent": hidden at once, and nothing but the tray brings the window back.
        window().setKeepHidden(true);
        QCOMPARE(window().isVisible(), alwaysShown);
        window().show();
        // State 0 would show a logged-in window, as in showMainState's first row, but keep-hidden
        // still holds here.
        window().showMainState(0);
        QCOMPARE(window().isVisible(), alwaysShown);

        window().hide();
        // Two new items are announced so that showFromTray can be seen resetting the tray's count
        // to zero.
        window().notifyNewItem(2);
        login()->ui_password->setText(QStringLiteral("typed"));
        window().showFromTray();
        QCOMPARE(tray()->newItems(), 0);
        // Opening from the tray shows the window when logged in. Otherwise it shows the log-in
        // form with an empty password.
        QCOMPARE(window().isVisible(), loggedIn);
        QCOMPARE(login()->isVisible(), !loggedIn);
        QCOMPARE(login()->ui_password->text().isEmpty(), !loggedIn);
        // The flag is gone: an ordinary show works again.
        window().hide();
        window().show();
        QVERIFY(window().isVisible());
    }

    void logOutClearsTheSessionAndKeepsPersistedTasks()
    {
        // The account has one user folder, Invoices, and two received faxes, one of them filed in
        // Invoices. The cached data therefore gives Inbox(1) and Invoices(1).
        const MainWindowSession::Account account = m_session.addAccount(
            {{"folders", QJsonArray{QJsonObject{{"name", "Invoices"}}}},
             {"receivedFaxes", QJsonArray{QJsonObject{{"sender", "+3314"}, {"pages", 1}},
                                          QJsonObject{{"sender", "+3315"}, {"folder", "Invoices"}}}}});
        QVERIFY(m_session.fillCache(account));
        // The persisted SMS stays queued while offline, which gives Outbox(1) and must survive the
        // log-out.
        const int kept = m_session.persistSms("Kept for the next log-in");
        // Out of reach, so the send stays queued while the cache fills the views.
        m_session.setReachable(false);
        m_session.logIn(account);
        window().showMainState(0);
        QCOMPARE(m_session.label("Inbox"), QStringLiteral("Inbox(1)"));
        QCOMPARE(m_session.label("Outbox"), QStringLiteral("Outbox(1)"));
        QCOMPARE(m_session.label("Invoices"), QStringLiteral("Invoices(1)"));
        QVERIFY(window().windowTitle().contains(account.email));

        m_session.logOut();
        QVERIFY(!SettingsStore::instance().isLoggedIn());
        QCOMPARE(m_session.inbox()->topLevelItemCount(), 0);
        QCOMPARE(m_session.outbox()->topLevelItemCount(), 0);
        QCOMPARE(m_session.contacts()->topLevelItemCount(), 0);
        QCOMPARE(m_session.label("Inbox"), QStringLiteral("Inbox(0)"));
        QCOMPARE(m_session.label("Outbox"), QStringLiteral("Outbox(0)"));
        // A user folder's label is gone entirely after log-out, not reset to a zero count.
        QCOMPARE(m_session.label("Invoices"), QString());
        QVERIFY(!window().windowTitle().contains(account.email));
        // The pump has no next turn and no cycle interval, so nothing runs until the next log-in.
        QCOMPARE(m_session.pump().nextTurn(), TaskPump::NextTurn::None);
        QCOMPARE(m_session.pump().cycle().intervalMs(), 0);
        QVERIFY(!window().form().actionTrayFax->isEnabled());
        QVERIFY(!m_session.showsOnline());
        QVERIFY(!window().isVisible());
        QVERIFY(login()->isVisible());
        QVERIFY(login()->ui_password->text().isEmpty());
        // The persisted task list holds exactly the SMS persisted before the log-in.
        QCOMPARE(m_session.persistedTasks(), QList<int>{kept});
    }

    // The log-out or the exit cuts a call the service holds rather than waiting for its reply: over within
    // seconds, with no thread destroyed while it runs, the cursor as it was, and nothing of the call applied;
    // the next session fetches what it was fetching.
    void logOutOrExitWhileTheWorkerHoldsACall_data()
    {
        QTest::addColumn<bool>("exit");
        QTest::newRow("log-out") << false;
        QTest::newRow("exit") << true;
    }

    void logOutOrExitWhileTheWorkerHoldsACall()
    {
        QFETCH(bool, exit);
        const MainWindowSession::Account account = m_session.addAccount(
            {{"receivedFaxes", QJsonArray{QJsonObject{{"sender", "+3314"}}, QJsonObject{{"sender", "+3315"}}}}});
        // The next getObjects call is made to hold, so the worker is blocked inside it once the
        // log-in starts.
        m_session.service().injectOnce("getObjects", {{"kind", "hold"}});
        m_session.logIn(account);
        // The test waits until the held call has actually been made and the pump reports a running
        // task.
        QTRY_COMPARE_WITH_TIMEOUT(m_session.count("getObjects"), 1, standinTimeoutMs);
        QVERIFY(m_session.pump().isRunningTask());

        QElapsedTimer ending;
        ending.start();
        if (exit) {
            m_session.closeWindow();
        } else {
            m_session.logOut();
            QVERIFY(!m_session.pump().isRunningTask());
            QCOMPARE(m_session.inbox()->topLevelItemCount(), 0);
            QCOMPARE(m_session.label("Inbox"), QStringLiteral("Inbox(0)"));
            QCOMPARE(m_session.pump().nextTurn(), TaskPump::NextTurn::None);
            QCOMPARE(m_session.pump().cycle().intervalMs(), 0);
        }
        // Ending must not wait for the held reply. The elapsed milliseconds are printed if ten
        // seconds are reached.
        QVERIFY2(ending.elapsed() < 10000, qPrintable(QString::number(ending.elapsed())));
        // The held call is released only after the log-out or exit. Its late reply must leave the
        // override cursor unset and write no received faxes to the cache.
        m_session.standin().control("release");
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        qtObjectsInfo cached;
        m_session.openCache()->loadAll(cached);
        QCOMPARE(cached.faxesreceived.size(), 0);

        // A new log-in fetches what the cut call was fetching, so both faxes reach the cache once
        // the session settles.
        m_session.logIn(account);
        QVERIFY(m_session.settle());
        cached = qtObjectsInfo();
        m_session.openCache()->loadAll(cached);
        QCOMPARE(cached.faxesreceived.size(), 2);
    }

    void languageSwitch()
    {
        TranslatedWindow translated;
        MainWindow &window = *translated.window;
        const QString title = SettingsStore::instance().windowTitle();
        QCOMPARE(window.form().actionFax->text(), QStringLiteral("Send &Fax"));

        // The last entry is the stored window title, which stays the same in every language.
        const QStringList german{"&Fax senden", "Qelvox-Konto", "&Datei", "Ordner", "Posteingang(0)",
                                 "Postausgang(0)", "Kontakte", "Anmelden", title};
        const QStringList english{"Send &Fax", "Qelvox account", "&File", "Folders", "Inbox(0)",
                                  "Outbox(0)", "Contacts", "Login", title};
        // Qt's own texts (here a standard button's) follow the language, and go back to English with an
        // unknown language as with English.
        const std::tuple<const char *, QStringList, QString> switches[] = {
            {"de", german, "Abbrechen"},
            {"xx", english, "Cancel"},
            {"de", german, "Abbrechen"},
            {"en", english, "Cancel"}};
        // The order de, xx, de, en checks that both an unknown code and English return the texts
        // from German to English.
        for (const auto &[code, expected, cancel] : switches) {
            SettingsStore::instance().setLanguage(QString::fromLatin1(code));
            translate(window);
            // The texts are retried until they match or the timeout ends, so a reload that
            // completes after the signal still passes.
            QTRY_COMPARE(frameTexts(window), expected);
            // A fresh button box is built on each pass so that it picks up Qt's current
            // translation of the standard Cancel text.
            QDialogButtonBox buttons(QDialogButtonBox::Cancel);
            QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        }
    }

    void shortcutsAreUnambiguous_data()
    {
        QTest::addColumn<QString>("language");
        // There is one row per language code, all of them checked for shortcut clashes.
        for (const QString &code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyLanguageSwitchShowsInTheFrame_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : languageCodes()) {
            // English is left out because switching to it would not change the English baseline,
            // so the inequality check could not pass.
            if (code != QLatin1String("en"))
                QTest::newRow(qPrintable(code)) << code;
        }
    }

    void everyLanguageSwitchShowsInTheFrame()
    {
        QFETCH(QString, language);
        TranslatedWindow translated;
        MainWindow &window = *translated.window;
        // The baseline is read before any switch, while the window is still in English.
        const QStringList english = frameTexts(window);
        SettingsStore::instance().setLanguage(language);
        translate(window);
        QTRY_VERIFY(frameTexts(window) != english);
        SettingsStore::instance().setLanguage(QStringLiteral("en"));
        translate(window);
        // Switching back to "en" must restore every frame text exactly, including the tree's
        // top-level items.
        QTRY_COMPARE(frameTexts(window), english);
    }

    // Qt triggers neither of two actions that share a key.
    void shortcutsAreUnambiguous()
    {
        QFETCH(QString, language);
        // The language is set before the window is built, so its actions get their shortcuts in
        // that language from the start.
        SettingsStore::instance().setLanguage(language);
        TranslatedWindow translated;
        QMap<QKeySequence, QString> owners;
        // All descendant actions are checked, not only direct children. The first owner of each
        // shortcut is remembered, so a clash names both actions.
        for (QAction *action : translated.window->findChildren<QAction *>()) {
            if (action->shortcut().isEmpty())
                continue;
            QVERIFY2(!owners.contains(action->shortcut()),
                     qPrintable(owners.value(action->shortcut()) + " and " + action->objectName()));
            owners.insert(action->shortcut(), action->objectName());
        }
        QCOMPARE(owners.value(QKeySequence(QStringLiteral("Ctrl+I"))), QStringLiteral("actionAccount"));
    }

    void actionsFollowTheView_data()
    {
        const QStringList always = names("actionAbout actionAccount actionDelete actionDeleteAll actionFax "
                                         "actionLogout actionPreferences actionSMS actionTrayFax actionTrayQuit "
                                         "actionTraySMS actionUpdate");
        // These item actions show in the inbox, the outbox and user folders.
        const QStringList items = names("actionForward actionItemDetails actionItemMarkAsRead "
                                        "actionItemMarkAsUnread actionItemPreview actionItemsMarkAllAsRead "
                                        "actionItemsMarkAllAsUnread actionMovetoFolder");
        const QStringList contacts =
            names("actionAddContact actionAddContactGroup actionEditContacts actionExport actionImport");
        // Index 0 is the Inbox, 1 the Outbox, 2 Contacts and 3 a user folder. Only Contacts with
        // setOutlook on also shows actionAddToContacts.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("outlook");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("Inbox") << 0 << false << always + items;
        QTest::newRow("Outbox, Outlook on") << 1 << true << always + items;
        QTest::newRow("Contacts") << 2 << false << always + contacts;
        QTest::newRow("Contacts, Outlook on") << 2 << true << always + contacts + names("actionAddToContacts");
        QTest::newRow("a user folder, Outlook on") << 3 << true << always + items;
    }

    void actionsFollowTheView()
    {
        QFETCH(int, index);
        QFETCH(bool, outlook);
        QFETCH(QStringList, visible);
        SettingsStore::instance().setOutlook(outlook);
        // From another view first, so that every action has to change.
        emit m_session.entities()->signalViewActivated(index == 2 ? 0 : 2);
        // For index 2 the view comes from index 0, and for any other index it comes from Contacts.
        emit m_session.entities()->signalViewActivated(index);
        visible.sort();
        QCOMPARE(visibleActions(window()), visible);
    }

    void entriesFollowTheForm_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("expected");
        // Each expected string uses the format produced by entries(): object names in action
        // order, "|" for separators and a widget's class name.
        QTest::newRow("tool bar")
            << "toolBar"
            << "actionFax actionSMS | actionAddContactGroup actionAddContact actionItemPreview actionItemDetails "
               "actionEditContacts actionDelete actionImport actionExport actionItemMarkAsRead "
               "actionItemMarkAsUnread | actionAccount actionPreferences actionOutlookContacts | actionLogout "
               "FilterBox";
        QTest::newRow("menu bar") << "menubar" << "menuFile menuEdit menuAbout";
        // The File menu ends with a separator.
        QTest::newRow("File") << "menuFile" << "actionFax actionSMS | actionImport actionExport | actionLogout |";
        QTest::newRow("Edit")
            << "menuEdit"
            << "actionAccount actionPreferences actionOutlookContacts | actionForward actionItemPreview "
               "actionItemDetails actionAddContactGroup actionAddContact actionAddToContacts actionEditContacts "
               "actionMovetoFolder actionDelete actionItemMarkAsRead actionItemMarkAsUnread actionSelectAll "
               "actionDeleteFolder actionRenameFolder actionCreateFolder";
        QTest::newRow("Help") << "menuAbout" << "actionUpdate actionAbout | actionTrayQuit";
        QTest::newRow("tray") << "tray" << "actionTrayFax actionTraySMS | actionTrayQuit";
        QTest::newRow("item lists")
            << "FolderMenu"
            << "actionFax actionSMS actionForward actionItemPreview actionItemDetails | actionMovetoFolder "
               "actionDelete actionItemMarkAsRead actionItemMarkAsUnread";
        QTest::newRow("contacts list")
            << "ContactMenu"
            << "actionFax actionSMS | actionAddContactGroup actionAddContact actionEditContacts actionDelete | "
               "actionImport actionExport actionAddToContacts";
        QTest::newRow("entity tree") << "QelFolderMenu" << "actionRenameFolder actionCreateFolder actionDeleteFolder";
    }

    void entriesFollowTheForm()
    {
        QFETCH(QString, container);
        QFETCH(QString, expected);
        // The tray menu is reached through the session's tray, and the three context menus are
        // found by type. Every other container is found by object name.
        const QWidget *widget = nullptr;
        if (container == QLatin1String("tray"))
            widget = m_session.window() ? m_session.tray()->menu.data() : nullptr;
        else if (container == QLatin1String("FolderMenu"))
            widget = window().findChild<FolderMenu *>();
        else if (container == QLatin1String("ContactMenu"))
            widget = window().findChild<ContactMenu *>();
        else if (container == QLatin1String("QelFolderMenu"))
            widget = window().findChild<QelFolderMenu *>();
        else
            widget = window().findChild<QWidget *>(container);
        // This check stops the row before entries() would dereference a missing widget.
        QVERIFY(widget);
        QCOMPARE(entries(widget), expected);
    }
};

// This builds the application object and runs every private slot, including each data row.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
