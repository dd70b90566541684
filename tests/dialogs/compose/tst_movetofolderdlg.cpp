/*
 * Tests a folder chooser built from an inbox and an outbox, each a name and an id, plus a list of
 * further folders. The tests check the form's fixed properties, which folders are listed with the
 * id kept on each row, and that selectedFolderId stays 0 until OK is pressed. A fresh
 * DesktopFixture is made before each test function and destroyed after it. The last test calls
 * exec() inside QuitWatch::runInLoop and leaves through a zero-delay timer, because exec() blocks
 * until the dialog's loop ends.
 */
#include "DesktopFixture.h"
#include "MovetoFolderDlg.h"
#include "QuitWatch.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The folder chooser: which folders it offers, when OK is possible, and what each way of closing leaves.
class MovetoFolderDlgTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> m_fixture;

    static QStringList offered(const MovetoFolderDlg &dialog)
    {
        QStringList rows;
        for (int row = 0; row < dialog.folders->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = dialog.folders->topLevelItem(row);
            // Each row becomes "name=id", in list order, with the id read from Qt::UserRole; for
            // example "Work=30".
            rows += item->text(0) + QLatin1Char('=') + QString::number(item->data(0, Qt::UserRole).toInt());
        }
        return rows;
    }

private slots:
    // QTest calls init and cleanup around every test function, so no fixture state carries over.
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void form()
    {
        MovetoFolderDlg dialog(nullptr, {"Inbox", 1}, {"Outbox", 2}, {});
        QCOMPARE(dialog.objectName(), QStringLiteral("MovetoFolderDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select folder"));
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(!dialog.windowIcon().isNull());
        QCOMPARE(dialog.folders->headerItem()->text(0), QStringLiteral("Folders"));
        QCOMPARE(dialog.folders->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(dialog.btnOk->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog.btnCancel->text(), QStringLiteral("Cancel"));
        // 0 stands for no folder chosen, and that is also what every way out other than OK leaves
        // behind.
        QCOMPARE(dialog.selectedFolderId, 0);
        QVERIFY(!dialog.btnOk->isEnabled());
    }

    void offersFoldersWithAnId_data()
    {
        QTest::addColumn<int>("inboxId");
        QTest::addColumn<int>("outboxId");
        QTest::addColumn<QStringList>("rows");
        // Only folders with id 0 are left out: "Not yet known" always, and Inbox and Outbox while
        // their ids are still 0. The negative id -1005 is kept.
        QTest::newRow("ids known") << 1 << 2 << QStringList{"Inbox=1", "Outbox=2", "Work=30", "Offline=-1005"};
        QTest::newRow("before the ids are known") << 0 << 0 << QStringList{"Work=30", "Offline=-1005"};
    }
    void offersFoldersWithAnId()
    {
        QFETCH(int, inboxId);
        QFETCH(int, outboxId);
        MovetoFolderDlg dialog(nullptr, {"Inbox", inboxId}, {"Outbox", outboxId},
                               {{"Work", 30}, {"Not yet known", 0}, {"Offline", -1005}});
        QTEST(offered(dialog), "rows");
    }

    // Highlighting a row chooses nothing yet: only OK does.
    void okReturnsTheChosenFolder()
    {
        MovetoFolderDlg dialog(nullptr, {"Inbox", 1}, {"Outbox", 2}, {{"Work", 30}});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Row 2 is Work, after Inbox and Outbox; selecting it enables OK, and clearing the
        // selection disables it again.
        dialog.folders->topLevelItem(2)->setSelected(true);
        QVERIFY(dialog.btnOk->isEnabled());
        dialog.folders->clearSelection();
        QVERIFY(!dialog.btnOk->isEnabled());
        // Row 1 is Outbox, so pressing OK must store its id, 2.
        dialog.folders->topLevelItem(1)->setSelected(true);
        QCOMPARE(dialog.selectedFolderId, 0);
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedFolderId, 2);
    }

    void everyOtherWayOutChoosesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("Escape") << "escape";
        // A termination signal leaves the dialog's loop without closing it.
        QTest::newRow("program's end") << "exit";
    }
    void everyOtherWayOutChoosesNothing()
    {
        QFETCH(QString, way);
        MovetoFolderDlg dialog(nullptr, {"Inbox", 1}, {"Outbox", 2}, {});
        const auto leave = [&] {
            // A row is selected first, so a chosen id would be there to take if any way out other
            // than OK took it.
            dialog.folders->topLevelItem(0)->setSelected(true);
            QVERIFY(dialog.btnOk->isEnabled());
            if (way == QLatin1String("cancel"))
                QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
            else if (way == QLatin1String("close"))
                dialog.close();
            else if (way == QLatin1String("escape"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QCoreApplication::exit(0);
        };
        int code = -1;
        QuitWatch watch;
        watch.runInLoop([&] {
            // Queued with no delay, leave runs only once exec() has started its loop.
            QTimer::singleShot(0, &dialog, leave);
            code = dialog.exec();
        });
        // All four ways, the program's end included, must give Rejected and leave the id at 0.
        QCOMPARE(code, int(QDialog::Rejected));
        QCOMPARE(dialog.selectedFolderId, 0);
    }
};

QTEST_MAIN(MovetoFolderDlgTest)
#include "tst_movetofolderdlg.moc"
