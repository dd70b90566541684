/*
 * Drives a FilterBox laid out beside a second line edit in a shown, active window, and checks its
 * look and its filterChanged emissions through the QLineEdit and QToolButton it contains. init
 * attaches a QSignalSpy to filterChanged before any focus moves, so every emission a test causes
 * is recorded, and sent() drains that spy between steps. Focus is moved with focus(), which waits
 * until the widget really has focus, because most checks are about how the box reacts to gaining
 * or losing focus. cleanup releases the spy, then the window that owns both edits and the box,
 * then the fixture.
 */
#include "DesktopFixture.h"
#include "FilterBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The search box: its placeholder look, what it sends while the user types, and its clear button.
class FilterBoxTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DesktopFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    FilterBox *m_box = nullptr;
    QLineEdit *m_edit = nullptr;
    QLineEdit *m_elsewhere = nullptr;
    std::unique_ptr<QSignalSpy> m_sent;

    bool inPlaceholderLook() const
    {
        // The placeholder look needs all four at once: the placeholder text, an italic font, the
        // given Active text colour and a hidden clear button.
        return m_edit->text() == QStringLiteral("Search ...") && m_edit->font().italic()
            && m_edit->palette().color(QPalette::Active, QPalette::Text) == QColor(100, 100, 100, 100)
            && !clearButton()->isVisible();
    }
    bool inEditLook() const
    {
        // Only font and colour are checked, not the text, so this holds both for an empty box
        // being edited and for one holding typed text.
        return !m_edit->font().italic() && m_edit->palette().color(QPalette::Active, QPalette::Text) == Qt::black;
    }
    QToolButton *clearButton() const { return m_box->findChild<QToolButton *>(); }
    // Each spy entry is one filterChanged emission whose first argument is the filter text;
    // clearing afterwards makes every call return only what arrived since the previous call, which
    // is why tests call sent() alone to throw earlier emissions away.
    QStringList sent()
    {
        QStringList texts;
        for (const QList<QVariant> &signal : *m_sent)
            texts += signal.first().toString();
        m_sent->clear();
        return texts;
    }
    void focus(QWidget *widget)
    {
        widget->setFocus(Qt::MouseFocusReason);
        // QTRY_VERIFY keeps processing events until focus arrives or it times out, so the box's
        // focus handlers have run before the next check.
        QTRY_VERIFY(widget->hasFocus());
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<DesktopFixture>();
        m_window = std::make_unique<QWidget>();
        auto *layout = new QHBoxLayout(m_window.get());
        m_elsewhere = new QLineEdit(m_window.get());
        layout->addWidget(m_elsewhere);
        // freshBox checks that 150 becomes the frame's maximum width, and that true gives the
        // box's layout one more item than a box built with false.
        m_box = new FilterBox(m_window.get(), true, 150);
        layout->addWidget(m_box);
        m_edit = m_box->findChild<QLineEdit *>();
        m_sent = std::make_unique<QSignalSpy>(m_box, &FilterBox::filterChanged);
        m_window->show();
        m_window->activateWindow();
        // setFocus only gives real focus inside the active window, so without this wait focus()
        // would time out.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // This first focus move happens with the spy attached, so freshBox's empty check also
        // proves that start-up sends nothing.
        focus(m_elsewhere);
    }
    void cleanup()
    {
        m_sent.reset();
        m_window.reset();
        m_fixture.reset();
    }

    void freshBox()
    {
        QVERIFY(inPlaceholderLook());
        auto *frame = m_box->findChild<QFrame *>();
        QCOMPARE(frame->maximumWidth(), 150);
        QCOMPARE(frame->height(), 25);
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!m_edit->hasFrame());
        QVERIFY(clearButton()->autoRaise());
        QCOMPARE(clearButton()->iconSize(), QSize(10, 10));
        QCOMPARE(m_box->filterText(), QString());
        QVERIFY(sent().isEmpty());

        // Built with false and 0, the box has a single layout item and no margins.
        FilterBox bare(nullptr, false, 0);
        QCOMPARE(bare.layout()->contentsMargins(), QMargins());
        QCOMPARE(bare.layout()->count(), 1);
        QCOMPARE(m_box->layout()->count(), 2);
    }

    void typingFiltersAndLeavingKeepsTheText()
    {
        focus(m_edit);
        QCOMPARE(m_edit->text(), QString());
        QVERIFY(inEditLook());
        // Entering the box clears the placeholder and sends exactly one empty filter.
        QCOMPARE(sent(), QStringList{QString()});

        QTest::keyClicks(m_edit, QStringLiteral("fax"));
        // One emission per keystroke, each carrying the whole text typed so far.
        QCOMPARE(sent(), (QStringList{"f", "fa", "fax"}));
        QVERIFY(clearButton()->isVisible());
        QCOMPARE(m_box->filterText(), QStringLiteral("fax"));

        focus(m_elsewhere);
        QCOMPARE(m_edit->text(), QStringLiteral("fax"));
        QVERIFY(inEditLook());
        // Leaving keeps the typed text and the edit look, yet filterText() reads empty, and
        // leaving sends nothing.
        QCOMPARE(m_box->filterText(), QString());
        QVERIFY(sent().isEmpty());
    }

    void clearButtonEmptiesAndKeepsTheFocus()
    {
        focus(m_edit);
        QTest::keyClicks(m_edit, QStringLiteral("ab"));
        // Drops the typing emissions so only those from the click are examined.
        sent();
        QTest::mouseClick(clearButton(), Qt::LeftButton);
        QCOMPARE(m_edit->text(), QString());
        QVERIFY(m_edit->hasFocus());
        QVERIFY(!clearButton()->isVisible());
        const QStringList texts = sent();
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.last(), QString());
        // The click may send more than once; the test requires at least one emission and that
        // every one is empty.
        QCOMPARE(texts.count(QString()), texts.size());

        focus(m_elsewhere);
        QVERIFY(inPlaceholderLook());
        QVERIFY(sent().isEmpty());
    }

    void destroyedWhileTyping()
    {
        focus(m_edit);
        // The spy is released before the box goes, then focus leaves the deleted box's edit; the
        // other edit must take it with no text.
        m_sent.reset();
        delete m_box;
        m_box = nullptr;
        focus(m_elsewhere);
        QCOMPARE(m_elsewhere->text(), QString());
    }

    void placeholderTypedByHandCountsAsEmpty()
    {
        focus(m_edit);
        QTest::keyClicks(m_edit, QStringLiteral("Search ..."));
        // Leaving with the placeholder text typed by hand; on re-entry the box treats that text as
        // the placeholder and clears it.
        focus(m_elsewhere);
        sent();
        focus(m_edit);
        QCOMPARE(m_edit->text(), QString());
        QVERIFY(inEditLook());
    }

    void placeholderOnRequestSendsNothing()
    {
        focus(m_edit);
        QTest::keyClicks(m_edit, QStringLiteral("ab"));
        focus(m_elsewhere);
        sent();
        // Asked while the box is unfocused, it returns to the placeholder look without emitting.
        m_box->showPlaceholder();
        QVERIFY(inPlaceholderLook());
        QVERIFY(sent().isEmpty());
    }

    void placeholderOnRequestWhileTyping()
    {
        focus(m_edit);
        QTest::keyClicks(m_edit, QStringLiteral("ab"));
        sent();
        // While the box is being edited, the request only empties the text and keeps the edit
        // look; the next keystroke then sends just "c", proving "ab" is gone.
        m_box->showPlaceholder();
        QCOMPARE(m_edit->text(), QString());
        QVERIFY(inEditLook());
        QVERIFY(sent().isEmpty());
        QTest::keyClicks(m_edit, QStringLiteral("c"));
        QCOMPARE(sent(), QStringList{QStringLiteral("c")});
    }

    void languageChange()
    {
        focus(m_edit);
        QTest::keyClicks(m_edit, QStringLiteral("ab"));
        focus(m_elsewhere);
        sent();
        QEvent change(QEvent::LanguageChange);
        // Sent directly to the box while it is unfocused with typed text: it returns to the
        // placeholder look.
        QCoreApplication::sendEvent(m_box, &change);
        QVERIFY(inPlaceholderLook());
        QVERIFY(sent().isEmpty());

        // While the user is in the box, it is left alone: the placeholder would be sent as a filter.
        focus(m_edit);
        sent();
        QCoreApplication::sendEvent(m_box, &change);
        QCOMPARE(m_edit->text(), QString());
        QVERIFY(inEditLook());
        QVERIFY(sent().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init before and
// cleanup after each one.
QTEST_MAIN(FilterBoxTest)
#include "tst_filterbox.moc"
