#include "LoginDlg.h"
#include "QelvoxTestCase.h"
#include "ScreenFit.h"
#include "SmallScreen.h"

#include <QApplication>
#include <QScreen>

// The log-in dialog, the first window a new user meets, on the smallest screen: shown, it lies within the
// screen's available area, and its log-in and sign-up buttons can be pressed.
class LoginSmallScreenTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), SmallScreen::logicalSize());
        ScreenFit::installOn(qApp);
    }

    void buttonsOnScreen()
    {
        QWidget owner;
        auto *login = new LoginDlg(&owner);
        const QString problems = SmallScreen::problemsWhenShown(login, {"ui_btnAction", "registerAccount"});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
};

int main(int argc, char **argv)
{
    return SmallScreen::run<LoginSmallScreenTest>(argc, argv);
}

#include "tst_loginsmallscreen.moc"
