#include "HeldLayoutTree.h"
#include "QelvoxTestCase.h"
#include "RepaintThrottle.h"

#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// A list that counts its layouts.
class CountingList : public HeldLayoutTree
{
public:
    int layouts = 0;
    int layoutMs = 0;
    void doItemsLayout() override
    {
        ++layouts;
        QThread::msleep(layoutMs);
        HeldLayoutTree::doItemsLayout();
    }
};

// Longer than any test step, so that every batch after the first falls in the hold.
constexpr int intervalMs = 5000;

} // namespace

// A list that takes rows batch after batch, as during a synchronisation: painted and laid out at most once
// an interval, and still answering a click with the row under it in between.
class RepaintThrottleTest : public QelvoxTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<CountingList> m_list;
    int m_rowHeight = 0;

    // A batch as the entity tree applies it: announced, put in, reported, then other events run.
    void addBatch(RepaintThrottle &throttle, int batch, bool announced = true)
    {
        if (announced)
            throttle.aboutToChange(m_list.get());
        // Each batch goes in above the ones before, as newer faxes do in a list sorted by date.
        QList<QTreeWidgetItem *> rows;
        for (int row = 0; row < 5; ++row)
            rows.append(new QTreeWidgetItem({QStringLiteral("batch %1 row %2").arg(batch).arg(row)}));
        m_list->insertTopLevelItems(0, rows);
        throttle.changed(m_list.get());
        QCoreApplication::processEvents();
    }

    void setUp() override
    {
        m_list = std::make_unique<CountingList>();
        m_list->setUniformRowHeights(true);
        m_list->resize(300, 400);
        m_list->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
        m_list->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("probe")}));
        m_rowHeight = m_list->visualItemRect(m_list->topLevelItem(0)).height();
        QVERIFY(m_rowHeight > 0);
        m_list->clear();
        QCoreApplication::processEvents();
        m_list->layouts = 0;
    }

    void tearDown() override { m_list.reset(); }

private slots:
    void batchesInAHoldShareOneLayout()
    {
        RepaintThrottle throttle(intervalMs);
        for (int batch = 0; batch < 10; ++batch)
            addBatch(throttle, batch);
        // The first batch is laid out on the next pass; the rest wait for the hold to end.
        QCOMPARE(m_list->layouts, 1);
        QVERIFY(!m_list->updatesEnabled());
    }

    void aChangeNotAnnouncedStartsTheHoldWithItsLayout()
    {
        RepaintThrottle throttle(intervalMs);
        for (int batch = 0; batch < 10; ++batch)
            addBatch(throttle, batch, false);
        // The second batch's rows had timed a layout when the hold began: it runs then, and no other.
        QCOMPARE(m_list->layouts, 2);
    }

    // The layout that runs as a hold begins may outlast the interval: the hold then ends on the next pass.
    void aLayoutLongerThanTheIntervalEndsItsHoldAtOnce()
    {
        RepaintThrottle throttle(20);
        addBatch(throttle, 0, false);
        m_list->layoutMs = 50;
        addBatch(throttle, 1, false);
        QTRY_VERIFY_WITH_TIMEOUT(m_list->updatesEnabled(), 10);
    }

    void heldRowsAreLaidOutWhenTheHoldEnds()
    {
        {
            RepaintThrottle throttle(intervalMs);
            for (int batch = 0; batch < 3; ++batch)
                addBatch(throttle, batch);
            QCOMPARE(m_list->layouts, 1);
        }
        QCOMPARE(m_list->layouts, 2);
        QVERIFY(m_list->updatesEnabled());
        QCOMPARE(m_list->visualItemRect(m_list->topLevelItem(14)).top(), 14 * m_rowHeight);
    }

    void aClickInAHoldLandsOnTheRowUnderIt()
    {
        RepaintThrottle throttle(intervalMs);
        for (int batch = 0; batch < 3; ++batch)
            addBatch(throttle, batch);
        QCOMPARE(m_list->layouts, 1);

        // The rows of the third batch went in above the others while the list's layout waits: the click
        // lays the list out before it looks for its row.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {},
                          QPoint(20, 2 * m_rowHeight + m_rowHeight / 2));
        QCOMPARE(m_list->layouts, 2);
        QCOMPARE(m_list->currentItem()->text(0), QStringLiteral("batch 2 row 2"));
        QCOMPARE(m_list->selectedItems(), QList<QTreeWidgetItem *>{m_list->topLevelItem(2)});
    }

    // The tree view selects from the first to the last row it laid out: a hold must not leave out the rows
    // that went in meanwhile.
    void selectingEveryRowInAHoldTakesTheRowsThatWentIn()
    {
        m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        RepaintThrottle throttle(intervalMs);
        for (int batch = 0; batch < 3; ++batch)
            addBatch(throttle, batch);
        QVERIFY(!m_list->updatesEnabled());
        m_list->selectAll();
        QCOMPARE(m_list->selectedItems().size(), 15);
    }

    // The entity tree counts the list's rows in its labels: it keeps its updates, catches up when the hold
    // ends, and a click on it ends the hold.
    void theTreeAlongsideCatchesUpWhenTheHoldEnds()
    {
        QTreeWidget tree;
        tree.show();
        int catchUps = 0;
        RepaintThrottle throttle(intervalMs, &tree, [&catchUps] { ++catchUps; });
        for (int batch = 0; batch < 3; ++batch) {
            addBatch(throttle, batch);
            QVERIFY(tree.updatesEnabled());
            QCOMPARE(throttle.isHolding(), batch > 0);
        }
        QCOMPARE(catchUps, 0);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(catchUps, 1);
        QVERIFY(!throttle.isHolding());
        QVERIFY(m_list->updatesEnabled());
    }

    // Changes of the tree's own are paced as the list's are, without holding its painting.
    void theTreeAloneIsPacedWithoutBeingHeld()
    {
        QTreeWidget tree;
        int catchUps = 0;
        RepaintThrottle throttle(200, &tree, [&catchUps] { ++catchUps; });
        for (int change = 0; change < 3; ++change) {
            throttle.aboutToChange(&tree);
            throttle.changed(&tree);
            QVERIFY(tree.updatesEnabled());
        }
        QVERIFY(throttle.isHolding());
        QTRY_COMPARE_WITH_TIMEOUT(catchUps, 1, 5000);
        QVERIFY(!throttle.isHolding());
    }

    // A user folder removed while its list is held: the tree catches up when the hold ends.
    void aListGoneInItsHoldLeavesTheTreeCaughtUp()
    {
        QTreeWidget tree;
        int catchUps = 0;
        RepaintThrottle throttle(200, &tree, [&catchUps] { ++catchUps; });
        for (int batch = 0; batch < 2; ++batch)
            addBatch(throttle, batch);
        QVERIFY(throttle.isHolding());
        m_list.reset();
        QTRY_COMPARE_WITH_TIMEOUT(catchUps, 1, 5000);
    }

    void theUsersInputEndsAHold_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("click") << QStringLiteral("click");
        QTest::newRow("key") << QStringLiteral("key");
        QTest::newRow("wheel") << QStringLiteral("wheel");
        QTest::newRow("scroll bar") << QStringLiteral("scroll bar");
    }

    void theUsersInputEndsAHold()
    {
        QFETCH(QString, input);
        RepaintThrottle throttle(intervalMs);
        for (int batch = 0; batch < 3; ++batch)
            addBatch(throttle, batch);
        QVERIFY(!m_list->updatesEnabled());

        QWidget *viewport = m_list->viewport();
        if (input == QLatin1String("click")) {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, m_rowHeight / 2));
        } else if (input == QLatin1String("key")) {
            QTest::keyClick(m_list.get(), Qt::Key_Down);
        } else if (input == QLatin1String("scroll bar")) {
            QTest::mousePress(m_list->verticalScrollBar(), Qt::LeftButton);
        } else {
            const QPointF at(20, 20);
            QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(viewport, &wheel);
        }
        QVERIFY(m_list->updatesEnabled());
        QCOMPARE(m_list->layouts, 2);
    }

    // The hold after a painting lasts a tenth of a second, longer for a long list, but not while the user
    // is at the list.
    void aLongListIsHeldLongerWhileLeftAlone_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("touched");
        QTest::addColumn<bool>("held");
        QTest::newRow("short list") << 100 << false << false;
        QTest::newRow("long list") << 40000 << false << true;
        QTest::newRow("long list the user is at") << 40000 << true << false;
    }

    void aLongListIsHeldLongerWhileLeftAlone()
    {
        QFETCH(int, rows);
        QFETCH(bool, touched);
        QFETCH(bool, held);
        QList<QTreeWidgetItem *> items;
        for (int row = 0; row < rows; ++row)
            items.append(new QTreeWidgetItem({QString::number(row)}));
        m_list->addTopLevelItems(items);
        QCoreApplication::processEvents();

        RepaintThrottle throttle(100);
        throttle.changed(m_list.get());
        if (touched)
            QTest::keyClick(m_list.get(), Qt::Key_Down);
        QTest::qWait(200);
        throttle.aboutToChange(m_list.get());
        QCOMPARE(!m_list->updatesEnabled(), held);
    }
};

QTEST_MAIN(RepaintThrottleTest)
#include "tst_repaintthrottle.moc"
