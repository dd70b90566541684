#include "Prompts.h"
#include "QelvoxTestCase.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// A lost send's question: its default button is "No".
QPointer<QWidget> askLater(QWidget *parent, std::function<void(int)> answered = [](int) {})
{
    MessageBoxRequest request;
    request.parent = parent;
    request.icon = QMessageBox::Question;
    request.text = QStringLiteral("Send it again?");
    request.buttons = {{QStringLiteral("Yes"), QMessageBox::AcceptRole}, {QStringLiteral("No"), QMessageBox::RejectRole}};
    request.defaultButton = 1;
    request.leavesParentUsable = true;
    return Prompts::askLater(request, std::move(answered));
}

// How far the box's centre is from its window's, in pixels along either axis.
int offCentre(const QWidget *box, const QWidget *window)
{
    const QPoint off = box->frameGeometry().center() - window->frameGeometry().center();
    return std::max(std::abs(off.x()), std::abs(off.y()));
}

} // namespace

// The boxes shown while the program goes on (a question asked later, a message told): where they stand and
// whether they take the keyboard.
class LaterBoxesTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    // A question asked as the program starts comes before its window has its place, and the window may still
    // be moved: the question follows it.
    void standsCentredOverTheWindow_data()
    {
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("asked before the window shows") << false;
        QTest::newRow("asked before the window is placed") << true;
    }
    void standsCentredOverTheWindow()
    {
        QFETCH(bool, shownFirst);
        QMainWindow window;
        window.resize(400, 300);
        if (shownFirst) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        const QPointer<QWidget> box = askLater(&window);
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        window.move(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2(offCentre(box, &window) <= 1,
                     qPrintable(QStringLiteral("box %1,%2 window %3,%4")
                                    .arg(box->x()).arg(box->y()).arg(window.x()).arg(window.y())));
        box->close();
    }

    // Keys typed into a dialog of the program go on reaching its field when a question comes up; over the
    // window alone, the question takes the keyboard.
    void takesTheKeyboardOnlyFromItsWindow()
    {
        QMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QDialog dialog(&window);
        auto *field = new QLineEdit(&dialog);
        (new QVBoxLayout(&dialog))->addWidget(field);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());

        QPointer<QWidget> box = askLater(&window);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Plans"));
        QCOMPARE(field->text(), QStringLiteral("Plans"));
        box->close();

        dialog.close();
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        box = askLater(&window);
        QTRY_COMPARE(QApplication::activeWindow(), box.data());
        box->close();
    }

    // A field of the window itself (its search box) keeps the keyboard too: the keys typed, Return among them,
    // reach the field, and none of them answers the question.
    void leavesTheKeyboardInAFieldOfItsWindow()
    {
        QMainWindow window;
        auto *field = new QLineEdit(&window);
        window.setCentralWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());

        int answers = 0;
        QPointer<QWidget> box = askLater(&window, [&answers](int) { ++answers; });
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Plans"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(field->text(), QStringLiteral("Plans"));
        QVERIFY(box && box->isVisible());
        QCOMPARE(answers, 0);
        box->close();
    }
};

QTEST_MAIN(LaterBoxesTest)
#include "tst_laterboxes.moc"
