/*
 * Tests the preferences dialog against a DesktopFixture that is created anew for each test
 * function and each data row. Most tests open the dialog through openDialog, which loads the
 * stored values and shows it. They then record its signals with recordSignals and drive its
 * widgets. Afterwards they read the settings INI file through QSettings to see which keys a Save
 * wrote and which it left out. cleanup fails any test that left a message box in the fixture's
 * prompt list, so a test that expects a box must take it out itself.
 */
#include "AutostartEntry.h"
#include "ConnectProxy.h"
#include "DesktopFixture.h"
#include "InstallerValues.h"
#include "Languages.h"
#include "QelvoxAPI.h"
#include "SettingsDlg.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

// The preferences window against the settings store of a fresh home per test: what it selects and shows,
// what Save writes and announces, and that every other way of closing stores nothing.
class SettingsDlgTest : public QObject
{
    Q_OBJECT

private:
    // Created in init and destroyed in cleanup, after m_parent, so every test starts from a fresh
    // home and fresh settings.
    std::unique_ptr<DesktopFixture> m_fixture;
    std::unique_ptr<QWidget> m_parent;

    // Every signal of the dialog, in the order it came.
    static std::shared_ptr<QStringList> recordSignals(SettingsDlg &dialog)
    {
        // The list sits behind a shared pointer that every lambda captures, so it outlives this
        // call and stays valid for as long as the dialog can still emit.
        auto names = std::make_shared<QStringList>();
        // The connections have no context object, so they last as long as the dialog; calling this
        // twice on one dialog would record every signal twice.
        connect(&dialog, &SettingsDlg::signalClose, [names](bool update) {
            *names << (update ? QStringLiteral("close(true)") : QStringLiteral("close(false)"));
        });
        connect(&dialog, &SettingsDlg::signalOutlook, [names] { *names << QStringLiteral("outlook"); });
        connect(&dialog, &SettingsDlg::signalTranslate, [names] { *names << QStringLiteral("translate"); });
        connect(&dialog, &SettingsDlg::signalSyncInterval, [names] { *names << QStringLiteral("interval"); });
        return names;
    }

    // The keys the settings file holds, as "GROUP/KEY".
    static QStringList storedKeys()
    {
        // Reads the file itself rather than SettingsStore's getters, so a key counts only if it
        // reached the file; a getter would return a default for a missing key.
        QSettings file(SettingsStore::settingsFilePath(), QSettings::IniFormat);
        return file.allKeys();
    }

    // Returns a null QVariant for an absent key; the language rows compare against that to mean
    // "not written".
    static QVariant storedValue(const QString &key)
    {
        QSettings file(SettingsStore::settingsFilePath(), QSettings::IniFormat);
        return file.value(key);
    }

    // Writes the installer's "Language" value, which the language rows show the dialog consults
    // only when no language is stored.
    static void setInstallerLanguage(const QString &code)
    {
        QSettings values(InstallerValues::filePath(), QSettings::IniFormat);
        values.setValue(QStringLiteral("Language"), code);
    }

    // Returned through a unique_ptr so that a test can close the dialog and show the same object
    // again with loadAndShow.
    std::unique_ptr<SettingsDlg> openDialog()
    {
        auto dialog = std::make_unique<SettingsDlg>(m_parent.get());
        dialog->loadAndShow();
        return dialog;
    }

private slots:
    // Runs before every test function and before each data row, so no row sees another's files.
    void init()
    {
        m_fixture = std::make_unique<DesktopFixture>();
        m_parent = std::make_unique<QWidget>();
    }
    void cleanup()
    {
        // The save-failure test removes its one expected box with takeFirst before this check
        // runs.
        QVERIFY2(m_fixture->prompts.boxes.isEmpty(), "a message box the test did not expect");
        m_parent.reset();
        m_fixture.reset();
    }

    void showsTheGeneralPageAndTheLanguagesByTheirOwnNames()
    {
        // Only constructed, not loaded and shown: the constructor alone must pick the first page
        // and fill the language list.
        SettingsDlg dialog(m_parent.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.selectedTab->currentIndex(), 0);
        // Choosing row 1 in the option list must switch the stacked pages to the second page.
        dialog.optionTabs->setCurrentRow(1);
        QCOMPARE(dialog.selectedTab->currentWidget(), dialog.page_2);

        QStringList names, codes;
        for (int row = 0; row < dialog.languageBox->count(); ++row) {
            names << dialog.languageBox->itemText(row);
            codes << dialog.languageBox->itemData(row).toString();
        }
        // The codes are the items' data, so their order is the order of the rows.
        QCOMPARE(codes, QStringList({"en", "fr", "it", "es", "de", "ro", "ru"}));
        QCOMPARE(names, QStringList({"English", "Français", "Italiano", "Español", "Deutsch", "Română",
                                     QStringLiteral("P") + QString::fromUtf8("усский")}));
        QCOMPARE(languageName("ru").at(0).unicode(), u'P');
    }

    // Precedence checked by the rows: a stored code beats the installer's, and the installer's
    // code matches regardless of case ("FR" gives Français). A code that is not offered falls back
    // to English. Only in that case does the constructor write "en"; when the choice comes from
    // the installer or from the default, the key stays absent.
    void languageFromStoredValueInstallerOrFallback_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("installer");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QVariant>("storedAfter");
        QTest::newRow("stored value") << "de"
                                      << "it"
                                      << "Deutsch" << QVariant("de");
        QTest::newRow("installer value in capitals") << ""
                                                     << "FR"
                                                     << "Français" << QVariant();
        QTest::newRow("neither") << ""
                                 << ""
                                 << "English" << QVariant();
        QTest::newRow("stored code not offered") << "pt"
                                                 << ""
                                                 << "English" << QVariant("en");
        QTest::newRow("installer code not offered") << ""
                                                    << "nl"
                                                    << "English" << QVariant("en");
    }

    void languageFromStoredValueInstallerOrFallback()
    {
        QFETCH(QString, stored);
        QFETCH(QString, installer);
        QFETCH(QString, selected);
        QFETCH(QVariant, storedAfter);
        // An empty column means "leave unset", so setLanguage is never called with an empty code.
        if (!stored.isEmpty())
            SettingsStore::instance().setLanguage(stored);
        if (!installer.isEmpty())
            setInstallerLanguage(installer);
        SettingsDlg dialog(m_parent.get());
        QCOMPARE(dialog.languageBox->currentText(), selected);
        QCOMPARE(storedValue(QStringLiteral("CLIENT/LANGUAGE")), storedAfter);
    }

    // Each row names which of the three tracked values change. Only those emit signals, always in
    // the order outlook, translate, interval, with close(true) last.
    void saveWritesEveryValueAndSignalsInOrder_data()
    {
        QTest::addColumn<bool>("changeOutlook");
        QTest::addColumn<bool>("changeLanguage");
        QTest::addColumn<bool>("changeInterval");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("untouched") << false << false << false << QStringList{"close(true)"};
        QTest::newRow("interval only") << false << false << true << QStringList{"interval", "close(true)"};
        QTest::newRow("all three") << true << true << true
                                   << QStringList{"outlook", "translate", "interval", "close(true)"};
    }

    void saveWritesEveryValueAndSignalsInOrder()
    {
        QFETCH(bool, changeOutlook);
        QFETCH(bool, changeLanguage);
        QFETCH(bool, changeInterval);
        QFETCH(QStringList, expected);
        SettingsStore &settings = SettingsStore::instance();
        auto dialog = openDialog();
        const auto names = recordSignals(*dialog);
        // Toggling changes the value whatever was stored before.
        if (changeOutlook)
            dialog->outlook->setChecked(!dialog->outlook->isChecked());
        // Index 4 is "de" (en, fr, it, es, de), which effectiveLanguage is checked against below.
        if (changeLanguage)
            dialog->languageBox->setCurrentIndex(4);
        // 17 lies inside the 5 to 60 range that the range test shows the interval box keeps.
        if (changeInterval)
            dialog->check->setValue(17);
        // The padding shows that Save trims the ends of host, user id and password but keeps the
        // inner space of "pa ss".
        dialog->proxyHost->setText(QStringLiteral("  proxy.example.test "));
        dialog->proxyUserid->setText(QStringLiteral(" me "));
        dialog->proxyPasswd->setText(QStringLiteral(" pa ss "));
        dialog->proxyPort->setValue(3128);
        dialog->proxySettings->setChecked(false);
        dialog->sound->setChecked(true);
        dialog->format->setCurrentIndex(1);
        dialog->ui_checkSave->setChecked(false);
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);

        QCOMPARE(*names, expected);
        QVERIFY(!dialog->isVisible());
        // These keys are written on every Save, changed or not. LANGUAGE, SYNC_INTERVAL and
        // OUTLOOK are written only when changed, as the checks that follow show.
        for (const char *key : {"PROXY/ProxyEnabled", "PROXY/PORT", "PROXY/HOST", "PROXY/USERID",
                                "PROXY/PASSWD", "CLIENT/SOUND", "CLIENT/FAX_FORMAT", "CLIENT/AUTOCONNECT"})
            QVERIFY2(storedKeys().contains(QLatin1String(key)), key);
        // The unchecked proxy box is stored as 0.
        QCOMPARE(settings.proxyEnabled(), 0);
        QCOMPARE(settings.proxyPort(), 3128);
        QCOMPARE(settings.proxyHost(), QStringLiteral("proxy.example.test"));
        QCOMPARE(settings.proxyUserId(), QStringLiteral("me"));
        QCOMPARE(settings.proxyPassword(), QStringLiteral("pa ss"));
        QVERIFY(settings.sound());
        QCOMPARE(settings.faxFormat(), 1);
        QVERIFY(!settings.autoConnect());
        QCOMPARE(storedKeys().contains(QStringLiteral("CLIENT/LANGUAGE")), changeLanguage);
        QCOMPARE(storedKeys().contains(QStringLiteral("CLIENT/SYNC_INTERVAL")), changeInterval);
        QCOMPARE(storedKeys().contains(QStringLiteral("CLIENT/OUTLOOK")), changeOutlook);
        if (changeLanguage)
            QCOMPARE(settings.effectiveLanguage(), QStringLiteral("de"));
        if (changeInterval)
            QCOMPARE(settings.syncInterval(), 17);
    }

    // Escape and the close box leave the main window's tray actions waiting for a signal otherwise.
    void everyOtherWayOfClosingStoresNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "closebox";
    }

    void everyOtherWayOfClosingStoresNothing()
    {
        QFETCH(QString, way);
        auto dialog = openDialog();
        // The window is exposed before any input so the Escape key event reaches a shown dialog.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const auto names = recordSignals(*dialog);
        // Snapshot of the file's keys; after closing, the keys must be exactly these.
        const QStringList keysBefore = storedKeys();
        dialog->languageBox->setCurrentIndex(1);
        dialog->sound->setChecked(!dialog->sound->isChecked());
        dialog->proxyHost->setText(QStringLiteral("abandoned.example.test"));
        if (way == "button")
            QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
        else if (way == "escape")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();

        QVERIFY(!dialog->isVisible());
        // Each of the three ways emits exactly one close(false) and no value signal.
        QCOMPARE(*names, QStringList{"close(false)"});
        QCOMPARE(storedKeys(), keysBefore);
        // Closing what is already closed reports nothing more.
        dialog->reject();
        QCOMPARE(names->size(), 1);

        // The next showing reloads every field but the language list, which keeps the abandoned choice
        // until a Save stores it.
        dialog->loadAndShow();
        // The fresh home stores no host, so the abandoned text is gone after the reload.
        QCOMPARE(dialog->proxyHost->text(), QString());
        QCOMPARE(dialog->sound->isChecked(), SettingsStore::instance().sound());
        // Index 1 is "fr", the choice made before closing.
        QCOMPARE(dialog->languageBox->currentData().toString(), QStringLiteral("fr"));
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        // Save emits translate because "fr" differs from the stored language; nothing else
        // changed, so no other value signal comes.
        QCOMPARE(*names, QStringList({"close(false)", "translate", "close(true)"}));
        QCOMPARE(SettingsStore::instance().effectiveLanguage(), QStringLiteral("fr"));
    }

    // The box mirrors whether the autostart entry file exists. A Save with it checked writes the
    // entry with "-silent", and a Save with it unchecked deletes the file; each reload reads that
    // state back.
    void autostartThroughTheDesktopEntry()
    {
        QVERIFY(!AutostartEntry::isEnabled());
        auto dialog = openDialog();
        QVERIFY(!dialog->ui_autostart->isChecked());
        dialog->ui_autostart->setChecked(true);
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        QVERIFY(AutostartEntry::isEnabled());
        QFile entry(AutostartEntry::filePath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("-silent"));

        dialog->loadAndShow();
        QVERIFY(dialog->ui_autostart->isChecked());
        dialog->ui_autostart->setChecked(false);
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        QVERIFY(!QFile::exists(AutostartEntry::filePath()));
        dialog->loadAndShow();
        QVERIFY(!dialog->ui_autostart->isChecked());
    }

    // Only what the program can use gets stored: a TCP port, and an interval that the next start keeps.
    void valuesAreHeldToWhatTheProgramKeeps_data()
    {
        QTest::addColumn<int>("storedInterval");
        QTest::addColumn<int>("shownInterval");
        QTest::addColumn<int>("storedPort");
        QTest::addColumn<int>("shownPort");
        // The interval is held to 5 to 60 and the port to 0 to 65535: 3 shows as 5, 90 as 60, -1
        // as 0 and 65536 as 65535. A port of 0 shows the text "no proxy".
        QTest::newRow("below the ranges") << 3 << 5 << -1 << 0;
        QTest::newRow("no proxy") << 5 << 5 << 0 << 0;
        QTest::newRow("inside") << 30 << 30 << 65535 << 65535;
        QTest::newRow("above the ranges") << 90 << 60 << 65536 << 65535;
    }

    void valuesAreHeldToWhatTheProgramKeeps()
    {
        QFETCH(int, storedInterval);
        QFETCH(int, shownInterval);
        QFETCH(int, storedPort);
        QFETCH(int, shownPort);
        SettingsStore &settings = SettingsStore::instance();
        settings.setSyncInterval(storedInterval);
        settings.setProxyPort(storedPort);
        auto dialog = openDialog();
        QCOMPARE(dialog->check->value(), shownInterval);
        QCOMPARE(dialog->proxyPort->value(), shownPort);
        if (shownPort == 0)
            QCOMPARE(dialog->proxyPort->text(), QStringLiteral("no proxy"));
        // 1000 is clamped to 60, proving the upper limit applies to typed values too.
        dialog->check->setValue(1000);
        QCOMPARE(dialog->check->value(), 60);
        // Restored before recording, so any interval signal comes only from the stored value
        // differing from the shown one.
        dialog->check->setValue(shownInterval);
        const auto names = recordSignals(*dialog);
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        // For example, a stored 3 shows as 5, so Save stores 5 and emits interval; a stored 30
        // shows and saves as 30 without one.
        QCOMPARE(names->contains(QStringLiteral("interval")), storedInterval != shownInterval);
        QCOMPARE(settings.syncInterval(), shownInterval);
        QCOMPARE(settings.proxyPort(), shownPort);
        // load re-reads the stored settings, showing that the clamped interval persists into a
        // later start.
        settings.load();
        QCOMPARE(settings.syncInterval(), shownInterval);
    }

    // Save hands the proxy to the service facade at once, changed or not.
    void saveReappliesTheProxy()
    {
        // The API call's status is compared before the first Save, after turning the proxy on and
        // after turning it off. The ConnectProxy's tunnel count goes from 0 to 1 once the proxy
        // points at it and stays 1 after it is turned off, so the later call opens no tunnel
        // through it.
        QVERIFY(m_fixture->startService());
        ConnectProxy proxy;
        int shift = 0;
        QCOMPARE(QelvoxAPI::getShiftTime(&shift).status(), 0);
        QCOMPARE(proxy.tunnels().size(), 0);

        auto dialog = openDialog();
        dialog->proxySettings->setChecked(true);
        dialog->proxyHost->setText(QStringLiteral("127.0.0.1"));
        // Points the stored proxy at the local ConnectProxy's own port.
        dialog->proxyPort->setValue(proxy.port());
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        QCOMPARE(QelvoxAPI::getShiftTime(&shift).status(), 0);
        QCOMPARE(proxy.tunnels().size(), 1);

        dialog->loadAndShow();
        dialog->proxySettings->setChecked(false);
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        QCOMPARE(QelvoxAPI::getShiftTime(&shift).status(), 0);
        QCOMPARE(proxy.tunnels().size(), 1);
    }

    // A Save whose values cannot be written says so, naming the file that could not take them: the
    // settings file, the autostart entry, or both; the dialog still closes as after any Save.
    void saveThatCannotBeWrittenIsTold_data()
    {
        QTest::addColumn<bool>("settingsFails");
        QTest::addColumn<bool>("autostartFails");
        QTest::newRow("settings file") << true << false;
        QTest::newRow("autostart entry") << false << true;
        QTest::newRow("both") << true << true;
    }
    // Each blocked path is replaced by a folder so its write fails. The one message box names the
    // failed paths joined by ", ", settings file first, and the dialog still emits close(true).
    void saveThatCannotBeWrittenIsTold()
    {
        QFETCH(bool, settingsFails);
        QFETCH(bool, autostartFails);
        auto dialog = openDialog();
        QStringList blocked;
        if (settingsFails)
            blocked += SettingsStore::settingsFilePath();
        if (autostartFails)
            blocked += AutostartEntry::filePath();
        for (const QString &file : blocked) // a folder where the file should be
            QVERIFY((!QFile::exists(file) || QFile::remove(file)) && QDir().mkpath(file));
        const auto names = recordSignals(*dialog);
        // Toggling sound and checking autostart gives both files something to write.
        dialog->sound->setChecked(!dialog->sound->isChecked());
        dialog->ui_autostart->setChecked(true);
        QTest::mouseClick(dialog->saveButton, Qt::LeftButton);
        QCOMPARE(*names, QStringList{"close(true)"});
        QCOMPARE(m_fixture->prompts.boxes.size(), 1);
        // takeFirst empties the prompt list, so cleanup's check for stray boxes passes.
        QCOMPARE(m_fixture->prompts.boxes.takeFirst().text,
                 QStringLiteral("The settings could not be saved in %1.").arg(blocked.join(", ")));
        for (const QString &file : blocked)
            QVERIFY(QDir(file).removeRecursively());
    }
};

QTEST_MAIN(SettingsDlgTest)
#include "tst_settingsdlg.moc"
