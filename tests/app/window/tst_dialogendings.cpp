/*
 * Drives each row's command into its dialog and makes a choice there without confirming it. It
 * then ends the application the way a termination signal would, and checks that the choice left no
 * trace. Each data row names an entity to show, the rows to select, the command, and a Choice
 * callback. The callback fills in the dialog and returns the button that would confirm it.
 * ModalDriver hands the shown dialog to a callback, and QuitWatch runs the command inside a loop
 * that the exit leaves. The tree labels and the persisted tasks are compared before and after.
 */
#include "EntitiesView.h"
#include "ItemActionsKit.h"
#include "MainWindowTestCase.h"
#include "ModalDriver.h"
#include "QuitWatch.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <functional>

namespace {

// Makes the user's choice in the dialog shown, short of confirming it; returns the button that would.
using Choice = std::function<QAbstractButton *(QWidget *dialog)>;

template <typename Widget> Widget *child(QWidget *dialog, const char *name)
{
    // findChild searches all descendants by object name. A missing widget stops the whole run with
    // qFatal rather than failing one row, because callers dereference the result right away.
    auto *found = dialog->findChild<Widget *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in %s", name, qPrintable(dialog->objectName()));
    return found;
}

// Only sets the text and presses nothing. It returns the named button (btnOk by default) so the
// caller can check whether that button is enabled.
QAbstractButton *typeInto(QWidget *dialog, const char *field, const QString &text, const char *confirm = "btnOk")
{
    child<QLineEdit>(dialog, field)->setText(text);
    return child<QAbstractButton>(dialog, confirm);
}

// The first row of the list that bears the text, selected.
void selectRow(QWidget *dialog, const char *list, const QString &text)
{
    // Exact matches in column 0 come before those in column 1, so a row whose first column matches
    // is the one selected.
    const QList<QTreeWidgetItem *> rows = child<QTreeWidget>(dialog, list)->findItems(text, Qt::MatchExactly, 0) +
                                          child<QTreeWidget>(dialog, list)->findItems(text, Qt::MatchExactly, 1);
    if (rows.isEmpty())
        qFatal("no row %s", qPrintable(text));
    rows.first()->setSelected(true);
}

} // namespace

// These registrations let the QTest data columns carry FormAction and Choice values.
Q_DECLARE_METATYPE(FormAction)
Q_DECLARE_METATYPE(Choice)

// The program's end (a desktop's shut-down, Ctrl+C) leaves every event loop, an open dialog's among them,
// without closing the dialog: whatever the user chose in it and did not confirm is made of nothing.
class DialogEndingsTest : public MainWindowTestCase
{
    Q_OBJECT

private:
    void setUp() override
    {
        MainWindowTestCase::setUp();
        // Every test starts logged in to the seeded account.
        QVERIFY(m_session.logInSeeded(accountSeed()));
    }

    // Column-0 text of every top-level tree entry, compared before and after to catch folders or
    // counts that appear or change.
    QStringList labels()
    {
        QStringList texts;
        for (int i = 0; i < session().entities()->topLevelItemCount(); ++i)
            texts += session().entities()->topLevelItem(i)->text(0);
        return texts;
    }

private slots:
    void programEndInADialogMakesNothing_data()
    {
        QTest::addColumn<int>("entity");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<FormAction>("command");
        QTest::addColumn<Choice>("choose");
        QTest::newRow("move: a folder highlighted")
            << int(MainWindowSession::Inbox) << QStringList{"voice0"} << FormAction(&Ui_MainWindow::actionMovetoFolder)
            << Choice([](QWidget *dialog) {
                   selectRow(dialog, "folders", "Invoices");
                   return child<QAbstractButton>(dialog, "btnOk");
               });
        QTest::newRow("new folder: a name typed")
            << int(MainWindowSession::Inbox) << QStringList() << FormAction(&Ui_MainWindow::actionCreateFolder)
            << Choice([](QWidget *dialog) { return typeInto(dialog, "name", "Plans"); });
        QTest::newRow("rename folder: a name typed")
            << int(MainWindowSession::FirstUserFolder) << QStringList()
            << FormAction(&Ui_MainWindow::actionRenameFolder)
            << Choice([](QWidget *dialog) { return typeInto(dialog, "name", "Bills"); });
        QTest::newRow("new contact: filled in")
            << int(MainWindowSession::Contacts) << QStringList() << FormAction(&Ui_MainWindow::actionAddContact)
            << Choice([](QWidget *dialog) {
                   typeInto(dialog, "name", "Ann");
                   return typeInto(dialog, "number", "+3317");
               });
        QTest::newRow("new group: named, a member put in")
            << int(MainWindowSession::Contacts) << QStringList() << FormAction(&Ui_MainWindow::actionAddContactGroup)
            << Choice([](QWidget *dialog) {
                   selectRow(dialog, "contacts", "Desk");
                   child<QAbstractButton>(dialog, "addBtn")->click();
                   return typeInto(dialog, "name", "Team");
               });
        QTest::newRow("SMS: a recipient and a text")
            << int(MainWindowSession::Inbox) << QStringList() << FormAction(&Ui_MainWindow::actionSMS)
            << Choice([](QWidget *dialog) {
                   typeInto(dialog, "directNumber", "+3311", "btnAdd")->click();
                   child<QPlainTextEdit>(dialog, "sms")->setPlainText("Hello");
                   return child<QAbstractButton>(dialog, "btnSend");
               });
        QTest::newRow("forward: an address typed")
            << int(MainWindowSession::Inbox) << QStringList{"voice0"} << FormAction(&Ui_MainWindow::actionForward)
            << Choice([](QWidget *dialog) { return typeInto(dialog, "destination", "ann@example.test", "btnSend"); });
    }
    void programEndInADialogMakesNothing()
    {
        QFETCH(int, entity);
        QFETCH(QStringList, selected);
        QFETCH(FormAction, command);
        QFETCH(Choice, choose);
        // The command needs this entity shown and these rows selected, and it fails if any of them
        // cannot be found.
        QVERIFY(session().select(entity, selected));
        const QStringList before = labels();
        bool confirmable = false;
        ModalDriver driver;
        driver.whenShown([&](QWidget *dialog) {
            // Records whether the choice enabled the confirm button. This proves the dialog held
            // something confirmable when the program ended, so an unchanged tree means the choice
            // was dropped rather than never made.
            confirmable = choose(dialog)->isEnabled();
            // As the termination signal's handler ends the program.
            QCoreApplication::exit(0);
        });
        QuitWatch watch;
        // The command runs inside the watched loop, so exit(0) from the dialog callback leaves the
        // dialog's loop and this one too.
        watch.runInLoop([&] { session().trigger(command); });
        QVERIFY(driver.shown());
        QVERIFY(confirmable);
        // The unconfirmed choice must neither change the tree nor leave a queued task behind.
        QCOMPARE(labels(), before);
        QCOMPARE(session().persistedTasks(), QList<int>());
    }
};

QTEST_MAIN(DialogEndingsTest)
#include "tst_dialogendings.moc"
