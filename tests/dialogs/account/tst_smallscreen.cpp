#include "AboutDlg.h"
#include "AccountDlg.h"
#include "ChangePassword.h"
#include "DesktopFixture.h"
#include "QelRegister.h"
#include "QelvoxTestCase.h"
#include "ScreenFit.h"
#include "SettingsDlg.h"
#include "WelcomeQelvox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The smallest screen the program is used on, at the scale factor of a high-density panel: 683 x 384
// device-independent pixels, less than the designed height of the larger dialogs.
const QSize physicalScreen(1366, 768);
const char scaleFactor[] = "2";

// The offscreen platform's description of that screen.
QByteArray screenConfig()
{
    return QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,
                             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
        .arg(physicalScreen.width())
        .arg(physicalScreen.height())
        .toUtf8();
}

} // namespace

// Every dialog of the account subsystem on that screen: shown, it lies within the screen's available area,
// its title bar included, and its accept and cancel buttons can be pressed.
class SmallScreenTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> m_world;
    QString m_email = QStringLiteral("new@example.test");
    QString m_password = QStringLiteral("generated-1");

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
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), physicalScreen / 2);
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
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect available = dialog->screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(dialog->frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                    .arg(dialog->frameGeometry().x())
                                    .arg(dialog->frameGeometry().y())
                                    .arg(dialog->frameGeometry().width())
                                    .arg(dialog->frameGeometry().height())));
        for (const QString &name : buttons) {
            const auto *button = dialog->findChild<QPushButton *>(name);
            QVERIFY2(button && button->isVisible(), qPrintable(name));
            const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
            QVERIFY2(available.contains(onScreen), qPrintable(name));
            // Nothing of the dialog covers the button: a press in its middle reaches it.
            QCOMPARE(dialog->childAt(button->mapTo(dialog.get(), button->rect().center())), button);
        }
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir configDir;
    const QString configPath = QDir(configDir.path()).filePath(QStringLiteral("screen.json"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) || config.write(screenConfig()) < 0 || !config.flush())
        return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    qputenv("QT_SCALE_FACTOR", scaleFactor);
    QApplication app(argc, argv);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
