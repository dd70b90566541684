/*
 * Checks that each compose dialog fits and works on the smallest screen. initTestCase first
 * asserts that the primary screen has SmallScreen's logical size and installs ScreenFit on the
 * application, then builds the desktop fixture, settings, cache and contact tree once for all
 * rows. makeDialog maps a data row's kind to a built dialog, and SmallScreen::problemsWhenShown
 * reports, as text, whatever keeps it or its named buttons from working on screen; an empty report
 * passes. A further test checks the group editor's number columns on that screen.
 */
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
#include <QHeaderView>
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
    // Each recipient pairs a number with an integer; the details dialog gets these and the sent
    // fax by pointer, so they live as members of the test object.
    const QList<RecipientStatus> m_recipients{{"+3312", 1}, {"+3399", 2}, {"+3311", 0}};
    const qtFAXSentInfo m_sentFax{30001, 1};

    // Any kind not matched earlier gives the rename dialog, which the "rename folder" row relies
    // on; the send dialog's last flag picks fax over SMS.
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
        // Fails at once when not run on the small screen, since every check below assumes it.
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
        // The names are the buttons' object names, looked up in the shown dialog.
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

    // The group editor's numbers show whole on that screen, in both lists, a long one typed in as well: each
    // number column is wider than its widest number, and the columns stay within their list.
    void groupEditorShowsTheNumbersWhole()
    {
        AddContactGroupDlg dialog(nullptr, &m_contacts->tree, nullptr, m_cache.get());
        // Shows the dialog on the small screen first, so the column sizes below are those it
        // really gets.
        QVERIFY(SmallScreen::problemsWhenShown(&dialog, {"btnOk"}).isEmpty());
        // One offered contact moved over plus one typed contact with long numbers gives the two
        // member rows.
        dialog.contacts->topLevelItem(0)->setSelected(true);
        dialog.addBtn->click();
        dialog.contactFax->setText(QStringLiteral("+493011122233"));
        dialog.contactSms->setText(QStringLiteral("+4917612345678"));
        dialog.addContact->click();
        QCOMPARE(dialog.contactsFinal->topLevelItemCount(), 2);
        // Lets the columns that size to their contents update before they are measured.
        QCoreApplication::processEvents();
        for (QTreeWidget *list : {dialog.contacts, dialog.contactsFinal}) {
            const QHeaderView *columns = list->header();
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                for (int column = 2; column <= 3; ++column) {
                    const QString number = list->topLevelItem(row)->text(column);
                    const int needed = list->fontMetrics().horizontalAdvance(number);
                    // Strictly wider than the text, so no number is cut at the column's edge.
                    QVERIFY2(columns->sectionSize(column) > needed,
                             qPrintable(QStringLiteral("%1: %2 wide, %3 needed")
                                            .arg(number).arg(columns->sectionSize(column)).arg(needed)));
                }
            // All columns together fit the viewport, so none lies outside the list's visible
            // width.
            QVERIFY2(columns->length() <= list->viewport()->width(),
                     qPrintable(QStringLiteral("%1 of %2").arg(columns->length()).arg(list->viewport()->width())));
        }
    }
};

// Runs the test class through SmallScreen::run instead of QTEST_MAIN.
int main(int argc, char **argv)
{
    return SmallScreen::run<ComposeSmallScreenTest>(argc, argv);
}

#include "tst_composesmallscreen.moc"
