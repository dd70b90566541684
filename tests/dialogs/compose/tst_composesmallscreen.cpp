#include "AddContactDlg.h"
#include "AddContactGroupDlg.h"
#include "CacheDatabase.h"
#include "ContactsTreeFixture.h"
#include "DesktopFixture.h"
#include "DetailDlg.h"
#include "ForwardDlg.h"
#include "MovetoFolderDlg.h"
#include "ObjectType.h"
#include "QelvoxTestCase.h"
#include "RenameFolderDlg.h"
#include "ScreenFit.h"
#include "SendDlg.h"
#include "SettingsStore.h"
#include "SmallScreen.h"
#include "qtFAXSentInfo.h"

#include <QDir>
#include <QScreen>
#include <memory>

// Every dialog of the compose subsystem on the smallest screen: shown, it lies within the screen's available
// area, its title bar included, and its accept and cancel buttons can be pressed.
class ComposeSmallScreenTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> m_world;
    std::unique_ptr<CacheDatabase> m_cache;
    std::unique_ptr<ContactsTreeFixture> m_contacts;
    const QList<RecipientStatus> m_recipients{{"+3312", 1}, {"+3399", 2}, {"+3311", 0}};
    const qtFAXSentInfo m_sentFax{30001, 1};

    std::unique_ptr<QDialog> makeDialog(const QString &kind)
    {
        if (kind == QLatin1String("send fax") || kind == QLatin1String("send SMS"))
            return std::make_unique<SendDlg>(nullptr, &m_contacts->tree, false,
                                             kind == QLatin1String("send fax"));
        if (kind == QLatin1String("forward")) {
            auto request = std::make_unique<ForwardRequest>();
            request->addObject(ObjectType::FaxSent, 101, QString());
            return std::make_unique<ForwardDlg>(nullptr, std::move(request));
        }
        if (kind == QLatin1String("details"))
            return std::make_unique<DetailDlg>(nullptr, &m_recipients, &m_sentFax);
        if (kind == QLatin1String("contact"))
            return std::make_unique<AddContactDlg>(nullptr, QMap<int, QString>{{10, "Friends"}}, 0, nullptr);
        if (kind == QLatin1String("contact group"))
            return std::make_unique<AddContactGroupDlg>(nullptr, &m_contacts->tree, nullptr, m_cache.get());
        if (kind == QLatin1String("move to folder"))
            return std::make_unique<MovetoFolderDlg>(nullptr, FolderChoice{"Inbox", 1},
                                                     FolderChoice{"Outbox", 2},
                                                     QList<FolderChoice>{{"Work", 30}});
        return std::make_unique<RenameFolderDlg>(nullptr, QStringLiteral("Work"));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), SmallScreen::logicalSize());
        ScreenFit::installOn(qApp);
        m_world = std::make_unique<DesktopFixture>();
        SettingsStore::instance().setCustomerId(5001);
        QVERIFY(QDir().mkpath(SettingsStore::instance().customerDirectory()));
        m_cache = std::make_unique<CacheDatabase>();
        QVERIFY(m_cache->open());
        m_contacts = std::make_unique<ContactsTreeFixture>();
    }
    void cleanupTestCase()
    {
        m_contacts.reset();
        m_cache.reset();
        m_world.reset();
    }

    void acceptAndCancelOnScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("buttons");
        const QStringList sendAndClose{"btnSend", "btnClose"};
        const QStringList okAndCancel{"btnOk", "btnCancel"};
        QTest::newRow("send fax") << "send fax" << sendAndClose;
        QTest::newRow("send SMS") << "send SMS" << sendAndClose;
        QTest::newRow("forward") << "forward" << sendAndClose;
        QTest::newRow("details") << "details" << QStringList{"btnExport", "btnClose"};
        QTest::newRow("contact") << "contact" << okAndCancel;
        QTest::newRow("contact group") << "contact group" << okAndCancel;
        QTest::newRow("move to folder") << "move to folder" << okAndCancel;
        QTest::newRow("rename folder") << "rename folder" << okAndCancel;
    }
    void acceptAndCancelOnScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, buttons);
        const std::unique_ptr<QDialog> dialog = makeDialog(kind);
        const QString problems = SmallScreen::problemsWhenShown(dialog.get(), buttons);
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
};

int main(int argc, char **argv)
{
    return SmallScreen::run<ComposeSmallScreenTest>(argc, argv);
}

#include "tst_composesmallscreen.moc"
