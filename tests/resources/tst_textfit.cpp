/*
 * Shows the about box, the account dialog, the preferences and the two item lists in every
 * language and fails when a text does not fit its place. init makes a new DesktopFixture for each
 * test function and cleanup removes the translator and drops the fixture.
 * windowsShowTheirWholeTexts builds its window through the WindowMaker of its data row, shows each
 * page of the window's first stacked widget and collects what clippedTexts reports on that page.
 * listTitlesFitTheirColumns compares each list column's width with its title's size hint. grab
 * saves a picture of each step only when QELVOX_GRAB_DIR is set.
 */
#include "AboutDlg.h"
#include "AccountDlg.h"
#include "DesktopFixture.h"
#include "FolderView.h"
#include "Languages.h"
#include "SettingsDlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// "object: text" for every widget of window whose text is cut: a line of a label or a button narrower than
// its text, a field narrower than its value, a list narrower than its entries.
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    const auto note = [&](const QWidget *widget, const QString &text) {
        clipped += widget->objectName() + QStringLiteral(": ") + text;
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // Widgets hidden in the window, such as the other pages of a stack, are skipped, so a page
        // is only checked while it is shown.
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // A wrapping label can break its text over lines, so only labels that do not wrap are
            // measured.
            if (!label->text().isEmpty() && !label->wordWrap() && label->width() < label->minimumSizeHint().width())
                note(label, label->text());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                note(button, button->text());
        } else if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
            const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
            // The text must fit inside the frame on both sides and 4 more pixels: a 100-pixel
            // field with a 2-pixel frame holds 92 pixels of text.
            if (field->fontMetrics().horizontalAdvance(field->text()) > field->width() - 2 * frame - 4)
                note(field, field->text());
        } else if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
            // The viewport must be as wide as the widest entry; the note names the current entry,
            // or none, rather than the widest.
            if (list->viewport()->width() < list->sizeHintForColumn(0))
                note(list, list->currentItem() ? list->currentItem()->text() : QString());
        }
    }
    return clipped;
}

} // namespace

// Every text of the about box, the account dialog, the preferences and the item and contact lists fits its
// place in every language: a translation cut short ("Dimension" for "Dimensione") is as wrong as a missing
// one. With QELVOX_GRAB_DIR set, each window is also written there as a picture to look at.
class TextFitTest : public QObject
{
    Q_OBJECT

private:
    QTranslator m_translator;
    std::unique_ptr<DesktopFixture> m_fixture;

    void useLanguage(const QString &code)
    {
        QCoreApplication::removeTranslator(&m_translator);
        QVERIFY(loadLanguage(m_translator, code));
        QCoreApplication::installTranslator(&m_translator);
    }

    static void grab(QWidget *window, const QString &name)
    {
        const QString folder = qEnvironmentVariable("QELVOX_GRAB_DIR");
        // With the variable unset or empty nothing is saved; otherwise a failed save fails the
        // test.
        if (!folder.isEmpty())
            QVERIFY(window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

private slots:
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_translator);
        m_fixture.reset();
    }

    void windowsShowTheirWholeTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<WindowMaker>("make");
        const WindowMaker about = [] { return std::make_unique<AboutDlg>(nullptr); };
        const WindowMaker account = [] {
            auto dialog = std::make_unique<AccountDlg>(nullptr);
            // Values are filled in so that fields are measured with text in them.
            dialog->enddate->setText(QStringLiteral("2027-12-31 23:59:59"));
            dialog->prepaidbalance->setText(QStringLiteral("1250"));
            // A current password that is not the stored one: the messages that say so show as well.
            dialog->emailCheck->setText(QStringLiteral("not the password"));
            dialog->passwordCheck->setText(QStringLiteral("not the password"));
            return dialog;
        };
        const WindowMaker settings = [] { return std::make_unique<SettingsDlg>(nullptr); };
        for (const QString &code : languageCodes()) {
            QTest::addRow("%s about", qPrintable(code)) << code << "about" << about;
            QTest::addRow("%s account", qPrintable(code)) << code << "account" << account;
            QTest::addRow("%s settings", qPrintable(code)) << code << "settings" << settings;
        }
    }
    void windowsShowTheirWholeTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(WindowMaker, make);
        useLanguage(language);
        const std::unique_ptr<QWidget> shown = make();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QStringList clipped;
        const QList<QStackedWidget *> pages = shown->findChildren<QStackedWidget *>();
        // Only the first stacked widget is paged through; a window with none is checked once, as
        // it shows.
        QStackedWidget *stack = pages.value(0);
        // A stack of 4 pages gives 4 checks and 4 pictures, named like "about-de-0", "about-de-1".
        for (int page = 0; page < (stack ? stack->count() : 1); ++page) {
            if (stack)
                stack->setCurrentIndex(page);
            clipped += clippedTexts(shown.get());
            grab(shown.get(), QStringLiteral("%1-%2-%3").arg(window, language).arg(page));
        }
        // Widgets outside the stack are seen on every page, so each is reported once.
        clipped.removeDuplicates();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
    }

    void listTitlesFitTheirColumns_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void listTitlesFitTheirColumns()
    {
        QFETCH(QString, language);
        useLanguage(language);
        for (const int kind : {1, 0}) {
            FolderView list(nullptr, nullptr, kind, 0);
            // A fixed size keeps the column widths the same on every screen.
            list.resize(800, 300);
            list.show();
            QVERIFY(QTest::qWaitForWindowExposed(&list));
            grab(&list, QStringLiteral("list%1-%2").arg(kind).arg(language));
            const QHeaderView *columns = list.header();
            // Column 0 is not checked; each other column must be at least as wide as its title
            // asks.
            for (int column = 1; column < columns->count(); ++column)
                QVERIFY2(columns->sectionSize(column) >= columns->sectionSizeHint(column),
                         qPrintable(list.headerItem()->text(column)));
        }
    }
};

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
