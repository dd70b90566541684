/*
 * Checks every account dialog on a primary screen of SmallScreen::logicalSize. initTestCase
 * installs ScreenFit on the application, starts the service and loads the sign-up lists before any
 * dialog is built. Each row names a dialog kind and the object names of the buttons to press. The
 * test builds that dialog with makeDialog and hands it to SmallScreen::problemsWhenShown, which
 * returns an empty string when nothing is wrong and a description of the problems otherwise.
 */
#include "AboutDlg.h"
#include "AccountDlg.h"
#include "ChangePassword.h"
#include "DesktopFixture.h"
#include "QelRegister.h"
#include "QelvoxTestCase.h"
#include "ScreenFit.h"
#include "SettingsDlg.h"
#include "SmallScreen.h"
#include "WelcomeQelvox.h"

#include <QApplication>
#include <QScreen>
#include <memory>

// Every dialog of the account subsystem on the smallest screen: shown, it lies within the screen's available
// area, its title bar included, and its accept and cancel buttons can be pressed.
class SmallScreenTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    // Created once for the whole case in initTestCase and dropped in cleanupTestCase, so all rows
    // share one service.
    std::unique_ptr<DesktopFixture> m_world;
    // Passed to the sign-up, password and welcome dialogs by pointer; as members they outlive
    // every dialog built from them.
    QString m_email = QStringLiteral("new@example.test");
    QString m_password = QStringLiteral("generated-1");

    // Any kind not matched falls through to AboutDlg. The sign-up dialog is returned empty when
    // its lists did not load, which then fails the QVERIFY in the test.
    std::unique_ptr<QDialog> makeDialog(const QString &kind)
    {
        if (kind == QLatin1String("settings"))
            return std::make_unique<SettingsDlg>(nullptr);
        if (kind == QLatin1String("account"))
            return std::make_unique<AccountDlg>(nullptr);
        if (kind == QLatin1String("sign-up")) {
            auto dialog = std::make_unique<QelRegister>(&m_email, &m_password, nullptr);
            if (!dialog->listsLoaded)
                return {};
            return dialog;
        }
        if (kind == QLatin1String("password change"))
            return std::make_unique<ChangePassword>(&m_email, &m_password, nullptr);
        if (kind == QLatin1String("welcome"))
            return std::make_unique<WelcomeQelvox>(&m_email, &m_password, nullptr);
        return std::make_unique<AboutDlg>(nullptr);
    }

private slots:
    void initTestCase()
    {
        // Fails at once unless the run set up the small screen, so no row passes on a larger one.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), SmallScreen::logicalSize());
        ScreenFit::installOn(qApp);
        m_world = std::make_unique<DesktopFixture>();
        QVERIFY(m_world->startService());
        QVERIFY(QelvoxAPI::loadSignupLists());
    }
    void cleanupTestCase() { m_world.reset(); }

    void acceptAndCancelOnScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("buttons");
        const QStringList saveAndCancel{"saveButton", "cancelButton"};
        QTest::newRow("settings") << "settings" << saveAndCancel;
        QTest::newRow("account") << "account" << saveAndCancel;
        QTest::newRow("sign-up") << "sign-up" << QStringList{"pushButtonOk", "pushButtonCancel"};
        QTest::newRow("password change") << "password change" << QStringList{"btnOk", "btnCancel"};
        QTest::newRow("welcome") << "welcome" << QStringList{"btnPassword", "okButton"};
        QTest::newRow("about") << "about" << QStringList{"okButton"};
    }
    void acceptAndCancelOnScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, buttons);
        const std::unique_ptr<QDialog> dialog = makeDialog(kind);
        QVERIFY(dialog);
        const QString problems = SmallScreen::problemsWhenShown(dialog.get(), buttons);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
};

// Runs through SmallScreen::run with this test class rather than QTEST_MAIN; initTestCase then
// checks the screen size it got.
int main(int argc, char **argv)
{
    return SmallScreen::run<SmallScreenTest>(argc, argv);
}

#include "tst_smallscreen.moc"
