/*
 * Tests the widget helpers: the message boxes, confirmations and file dialogs; fitting windows and
 * scrolling dialog pages to the screen; the recipient CSV export and status tree; the star badge;
 * and the busy cursor. setUp installs a fresh PromptRecorder before each test and tearDown removes
 * it, so scripted answers and recorded boxes never carry from one test to the next. Tests that
 * need the real QMessageBox or QFileDialog reset the recorder first, then work the dialog from a
 * QTimer that fires inside its modal loop. m_dir gives the file tests a temporary directory.
 */
#include "BusyCursor.h"
#include "DesktopOpen.h"
#include "MessageBoxes.h"
#include "PageScroller.h"
#include "PromptRecorder.h"
#include "QelvoxTestCase.h"
#include "RecipientsCsv.h"
#include "ScreenFit.h"
#include "StarBadge.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

using Call = std::function<void()>;
using ButtonList = QList<QPair<QString, int>>;

class WidgetHelpersTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    // A pointer so a test can reset it. The recorder's destructor clears both installed answers,
    // which lets the real dialogs show.
    std::unique_ptr<PromptRecorder> m_prompts;
    QTemporaryDir m_dir;

    // Flattens each button to a text and role pair, so a QTEST can compare it with a ButtonList
    // column.
    static ButtonList buttonsOf(const MessageBoxRequest &request)
    {
        ButtonList buttons;
        for (const MessageBoxRequest::Button &button : request.buttons)
            buttons += {button.text, int(button.role)};
        return buttons;
    }

    // Draws into an empty pixmap and returns it as an image, so badges can be compared pixel for
    // pixel.
    static QImage badge(int count)
    {
        QPixmap pixmap;
        drawStarBadge(pixmap, count);
        return pixmap.toImage();
    }

protected:
    void setUp() override { m_prompts = std::make_unique<PromptRecorder>(); }
    void tearDown() override { m_prompts.reset(); }

private slots:
    void messageBoxes_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ButtonList>("buttons");
        QTest::addColumn<int>("defaultButton");

        // A single OK button leaves defaultButton at -1; every yes/no confirmation expects index
        // 1, "No".
        const ButtonList ok{{"OK", QMessageBox::AcceptRole}};
        const ButtonList yesNo{{"Yes", QMessageBox::AcceptRole}, {"No", QMessageBox::RejectRole}};
        QTest::newRow("information") << Call([] { showInformation("Saved.", nullptr); })
                                     << int(QMessageBox::Information) << "Information"
                                     << "Saved." << ok << -1;
        QTest::newRow("restriction") << Call([] { showRestriction("Too many.", nullptr); })
                                     << int(QMessageBox::Warning) << "Restriction"
                                     << "Too many." << ok << -1;
        QTest::newRow("error") << Call([] { showError("Failed.", nullptr); }) << int(QMessageBox::Critical)
                               << "Error"
                               << "Failed." << ok << -1;
        // Confirmations expect the Information icon but the title "Restriction".
        QTest::newRow("delete one") << Call([] { confirmDelete(1, nullptr); })
                                    << int(QMessageBox::Information) << "Restriction"
                                    << "Do you want to delete 1 item(s) ?" << yesNo << 1;
        QTest::newRow("delete three")
            << Call([] { confirmDelete(3, nullptr); }) << int(QMessageBox::Information) << "Restriction"
            << "Do you want to delete 3 item(s) ?" << yesNo << 1;
        QTest::newRow("remove folder") << Call([] { confirmRemoveFolder("Bills", nullptr); })
                                       << int(QMessageBox::Information) << "Restriction"
                                       << "Do you want to remove the folder Bills ?" << yesNo << 1;
    }
    void messageBoxes()
    {
        QFETCH(Call, call);
        call();
        // Each call must raise exactly one box.
        QCOMPARE(m_prompts->boxes.size(), 1);
        const MessageBoxRequest &box = m_prompts->boxes.first();
        QTEST(int(box.icon), "icon");
        QTEST(box.title, "title");
        QTEST(box.text, "text");
        QTEST(buttonsOf(box), "buttons");
        QTEST(box.defaultButton, "defaultButton");
    }

    void confirmationIsTrueOnlyForYes_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("yes") << 0 << true;
        QTest::newRow("no") << 1 << false;
        QTest::newRow("closed") << -1 << false;
    }
    void confirmationIsTrueOnlyForYes()
    {
        QFETCH(int, pressed);
        // One answer for each of the two calls. -1 stands for a box closed without a button, which
        // is also what the recorder returns once its answers run out.
        m_prompts->boxAnswers = {pressed, pressed};
        QTEST(confirmDelete(2, nullptr), "confirmed");
        QTEST(confirmRemoveFolder("Bills", nullptr), "confirmed");
    }

    void realBoxOffersNoAsDefault()
    {
        // The timer fires inside the real box's modal loop. It reads the default button, then
        // clicks "Yes" so that confirmDelete returns and reports true.
        m_prompts.reset();
        QString defaultText;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            defaultText = box->defaultButton()->text();
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *button : buttons) {
                if (button->text() == QStringLiteral("Yes"))
                    button->click();
            }
        });
        QVERIFY(confirmDelete(1, nullptr));
        QCOMPARE(defaultText, QStringLiteral("No"));
    }

    // A question still up when the program ends was not answered, however the end closes it: quitting
    // closes every window first, and a box closed counts as its escape button, "No".
    void questionUpWhenTheProgramEndsIsUnanswered_data()
    {
        QTest::addColumn<Call>("close");
        // -1 for none, 0 for "No".
        QTest::addColumn<int>("answer");
        // Quit and exit leave the answer empty (-1); a box closed by the user counts as its escape
        // button, "No" (0).
        QTest::newRow("quit") << Call([] { QCoreApplication::quit(); }) << -1;
        QTest::newRow("exit") << Call([] { QCoreApplication::exit(0); }) << -1;
        QTest::newRow("closed by the user") << Call([] { QApplication::activeModalWidget()->close(); }) << 0;
    }
    void questionUpWhenTheProgramEndsIsUnanswered()
    {
        QFETCH(Call, close);
        m_prompts.reset();
        // It starts as true, a value no row expects, so if the call never sets it the check fails.
        std::optional<bool> answer = true;
        bool shown = false;
        // In the application's own loop, where a quit is heard.
        QTimer::singleShot(0, this, [&] {
            QTimer::singleShot(0, this, [&] {
                shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
                close();
            });
            answer = answerYesNo(QMessageBox::Question, QStringLiteral("Resend"), QStringLiteral("Send it again?"),
                                 false, nullptr);
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec();
        QVERIFY(shown);
        QTEST(answer ? int(*answer) : -1, "answer");
    }

    void realBoxShowsMarkupAsWritten()
    {
        m_prompts.reset();
        // A name holding markup must appear exactly as written, so the box is expected to use
        // plain text.
        const QString name = QStringLiteral("<b>x</b><img src=x>.pdf");
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            // The label is found by its object name within QMessageBox.
            shown = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            box->buttons().first()->click();
        });
        showError(name, nullptr);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, name);
    }

    // Without an application for a type (none is registered offscreen), opening is not done and the user
    // learns what could not be opened; a document's folder is offered, and that failing is said too.
    void openingWithoutAnApplicationIsTold()
    {
        const QUrl page(QStringLiteral("https://example.test/a?b=1"));
        // Offscreen no application is registered, so the link fails and one box says so.
        QVERIFY(!openLink(page, nullptr));
        const QString document = m_dir.filePath(QStringLiteral("Fax_rx_7.pdf"));
        // Answer 0 accepts opening the folder. That fails too, which adds a box naming
        // m_dir.path(). Answer 1 declines, so only the question shows. Together this gives the
        // four texts compared below.
        m_prompts->boxAnswers = {0};
        QVERIFY(!openDocument(document, nullptr));
        m_prompts->boxAnswers = {1};
        QVERIFY(!openDocument(document, nullptr));
        QStringList texts;
        for (const MessageBoxRequest &box : qAsConst(m_prompts->boxes))
            texts += box.text;
        const QString question = QStringLiteral("No application could open the file %1. Do you want to open the "
                                                "folder that holds it?")
                                     .arg(document);
        QCOMPARE(texts, (QStringList{"No application could open https://example.test/a?b=1.", question,
                                     QStringLiteral("No application could open %1.").arg(m_dir.path()), question}));
        // The folder question defaults to its first button.
        QCOMPARE(m_prompts->boxes[1].defaultButton, 0);
    }

    // A window designed larger than the screen (a form at a large scale factor) opens within the screen's
    // available area, also when it was placed first; one that fits keeps its size, and later sizes are the
    // user's.
    void windowsOpenWithinTheScreen()
    {
        ScreenFit::installOn(qApp);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QMainWindow large;
        large.resize(available.width() * 2, available.height() + 400);
        large.show();
        // A window shown larger than the screen is shrunk into the available area.
        QVERIFY(available.contains(large.geometry()));
        large.resize(available.size() * 2);
        large.hide();
        large.show();
        // A size set after the first show is kept, even after hiding and showing again.
        QCOMPARE(large.size(), available.size() * 2);

        QDialog placed;
        // Placed at the centre and taller than the screen, the dialog must still end up within the
        // available area.
        placed.move(available.center());
        placed.resize(available.width() / 4, available.height() + 100);
        placed.show();
        QVERIFY(available.contains(placed.geometry()));

        QDialog small;
        small.resize(200, 100);
        small.show();
        QCOMPARE(small.size(), QSize(200, 100));
    }

    // Pages of a fixed-size dialog keep their whole size while the dialog fits the screen, and scroll when
    // they are taller than it: the dialog then fits, its buttons within reach.
    void pagesScrollOnlyWhenTheScreenIsTooSmall_data()
    {
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits") << 200 << false;
        QTest::newRow("taller than the screen") << 3000 << true;
    }
    void pagesScrollOnlyWhenTheScreenIsTooSmall()
    {
        QFETCH(int, pageHeight);
        QFETCH(bool, scrolls);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        // A fixed size constraint sizes the dialog from its contents, so only the scroller can
        // keep a 3000 pixel page from making it taller than the screen.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto *row = new QHBoxLayout;
        layout->addLayout(row);
        auto *pages = new QStackedWidget(&dialog);
        auto *page = new QWidget;
        page->setMinimumSize(300, pageHeight);
        pages->addWidget(page);
        row->addWidget(pages);
        auto *button = new QPushButton(QStringLiteral("Close"), &dialog);
        layout->addWidget(button);
        // The scroller takes over the stacked pages and becomes a child of the dialog, as the next
        // two checks show.
        auto *scroller = new PageScroller(pages);
        QCOMPARE(scroller->widget(), pages);
        QCOMPARE(dialog.findChild<PageScroller *>(), scroller);

        scroller->fitToScreen();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(scroller->verticalScrollBar()->isVisible(), scrolls);
        QCOMPARE(scroller->viewport()->height() < pageHeight, scrolls);
        const QRect available = dialog.screen()->availableGeometry();
        QVERIFY(dialog.height() <= available.height());
        // The button's top-left corner, mapped to screen coordinates, must lie within the
        // available area, so the user can reach it.
        QVERIFY(available.contains(button->mapTo(&dialog, QPoint()) + dialog.geometry().topLeft()));
        QVERIFY(page->width() >= 300);
    }

    void csvFileName_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("name");
        const QString dir = m_dir.path() + u'/';
        // An existing suffix is kept in any case, a bare name gains ".csv", and a cancelled dialog
        // or a missing directory gives an empty name.
        QTest::newRow("suffix in capitals kept") << dir + "list.CSV" << dir + "list.CSV";
        QTest::newRow("suffix added") << dir + "list" << dir + "list.csv";
        QTest::newRow("another suffix kept") << dir + "list.v2" << dir + "list.v2";
        QTest::newRow("cancelled") << ""
                                   << "";
        QTest::newRow("missing directory") << dir + "nowhere/list.csv"
                                           << "";
    }
    void csvFileName()
    {
        QFETCH(QString, answer);
        m_prompts->fileAnswers = {{answer}};
        QTEST(askCsvFileName(), "name");
        QCOMPARE(m_prompts->fileDialogs.size(), 1);
        QCOMPARE(m_prompts->fileDialogs.first().caption, QStringLiteral("Select file location ..."));
        QCOMPARE(m_prompts->fileDialogs.first().filter, QStringLiteral("CSV files (*.csv)"));
        // The dialog opens at the home directory, written with native separators.
        QCOMPARE(m_prompts->fileDialogs.first().directory, QDir::toNativeSeparators(QDir::homePath()));
        QCOMPARE(m_prompts->fileDialogs.first().defaultSuffix, QStringLiteral("csv"));
    }

    // The save dialog the program shows when no answer is installed: a name typed without a suffix comes
    // back with the request's default suffix, one with a suffix of its own keeps it.
    void saveDialogAddsTheDefaultSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no suffix") << "contacts"
                                   << "contacts.csv";
        QTest::newRow("a suffix of its own") << "contacts.txt"
                                             << "contacts.txt";
    }
    void saveDialogAddsTheDefaultSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        m_prompts.reset();
        QTimer typing;
        typing.setInterval(10);
        // Polls every 10 ms because the static dialog blocks in its own loop; the timer stops once
        // a file dialog is the active modal widget. typed is captured by value.
        connect(&typing, &QTimer::timeout, this, [&typing, typed] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            typing.stop();
            // As typed: selectFile() leaves the name field alone while it has the focus.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(typed);
            // Calls the dialog's accept slot directly, as if the user pressed Save.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            // A dialog that did not take the name must not leave the test waiting in it.
            if (dialog->isVisible())
                dialog->reject();
        });
        typing.start();
        FileDialogRequest request;
        request.directory = m_dir.path();
        request.filter = QStringLiteral("CSV files (*.csv)");
        request.defaultSuffix = QStringLiteral("csv");
        QCOMPARE(Prompts::askSaveFileName(request), m_dir.filePath(chosen));
    }

    void exportsDeliveryList()
    {
        // Statuses 1, 6 and 500 come out as OK, BU and FA, written as "number;code" lines ending
        // in CRLF.
        const QList<RecipientStatus> list{{"+331", 1}, {"a@b.c", 6}, {"+332", 500}};
        const QString chosen = m_dir.path() + QStringLiteral("/delivery");
        // The chosen name has no suffix, so the file is written at chosen + ".csv".
        m_prompts->fileAnswers = {{chosen}};
        QVERIFY(exportRecipientsCsv(list));
        QCOMPARE(fileBytes(chosen + ".csv"), QByteArray("+331;OK\r\na@b.c;BU\r\n+332;FA\r\n"));

        // No answers are left, so the dialog is cancelled and the export returns false.
        QVERIFY(!exportRecipientsCsv(list)); // cancelled
    }

    void fillsTreeAfterExistingRows()
    {
        QTreeWidget tree;
        tree.setColumnCount(2);
        tree.addTopLevelItem(new QTreeWidgetItem({"kept", "row"}));
        // The rows are appended after the existing one; statuses 2 and 104 show as IQ and NC.
        fillRecipientStatusTree({{"+331", 2}, {"+332", 104}}, &tree);
        QCOMPARE(tree.topLevelItemCount(), 3);
        QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("kept"));
        QCOMPARE(tree.topLevelItem(1)->text(0), QStringLiteral("+331"));
        QCOMPARE(tree.topLevelItem(1)->text(1), QStringLiteral("IQ"));
        QCOMPARE(tree.topLevelItem(2)->text(1), QStringLiteral("NC"));
    }

    void badgeShowsCountOrHash()
    {
        const QImage star(QStringLiteral(":/images/star.png"));
        QVERIFY(!star.isNull());
        QCOMPARE(badge(3).size(), star.size());
        // The badge keeps the star's size but changes its pixels. Counts 1 and 2 differ, and so do
        // 9 and 10, while 12 draws the same as 10.
        QVERIFY(badge(3) != star.convertToFormat(badge(3).format()));
        QVERIFY(badge(1) != badge(2));
        QVERIFY(badge(9) != badge(10));
        QCOMPARE(badge(12), badge(10));
    }

    void busyCursorIsScoped()
    {
        QWidget widget;
        {
            // The busy cursor lasts only as long as the object; after the scope ends the widget
            // shows the arrow again.
            BusyCursor busy(&widget);
            QCOMPARE(widget.cursor().shape(), Qt::BusyCursor);
        }
        QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(WidgetHelpersTest)
#include "tst_widgethelpers.moc"
