/*
 * Checks RowIndex, which keeps the tree rows of each record type and key and gives back every row
 * under one key. Rows are added and removed by pointer. The comparisons go through sorted(), so a
 * check never depends on the order in which rows() lists its rows. The tests cover removal in each
 * order among rows that share a key, adding again after a key has emptied, clear(), and removing a
 * row that was never added.
 */
#include "CustomQTreeWidgetItem.h"
#include "RowIndex.h"
#include "ViewRecords.h"

#include <QTest>
#include <algorithm>
#include <memory>

using ViewRecords::contact;

namespace {

// Orders the rows by pointer value, so two lists holding the same rows compare equal.
QList<QTreeWidgetItem *> sorted(const RowIndex::Rows &rows)
{
    QList<QTreeWidgetItem *> list(rows.cbegin(), rows.cend());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// The index of a list's rows by record key, where several rows may share a key.
class RowIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsSharingAKeyLeaveInAnyOrder_data()
    {
        QTest::addColumn<QList<int>>("order");
        // Each order of leaving puts the first-added row at a different position: first, last and
        // between.
        QTest::newRow("first added first") << QList<int>{0, 1, 2};
        QTest::newRow("first added last") << QList<int>{2, 1, 0};
        QTest::newRow("first added between") << QList<int>{1, 0, 2};
    }
    void rowsSharingAKeyLeaveInAnyOrder()
    {
        QFETCH(QList<int>, order);
        std::vector<std::unique_ptr<QTreeWidgetItem>> shared;
        RowIndex index;
        for (int n = 0; n < 3; ++n) {
            // All three rows are queried under key 0; the row under key 7 shows that other keys
            // stay untouched.
            shared.push_back(std::make_unique<CustomQTreeWidgetItem>(contact(0, 0, QStringLiteral("Eve"))));
            index.add(shared.back().get());
        }
        CustomQTreeWidgetItem alone(contact(7, 0, QStringLiteral("Ann")));
        index.add(&alone);

        QList<QTreeWidgetItem *> left{shared[0].get(), shared[1].get(), shared[2].get()};
        std::sort(left.begin(), left.end());
        QCOMPARE(sorted(index.rows(ObjectType::Contact, 0)), left);
        for (const int leaving : order) {
            index.remove(shared[leaving].get());
            left.removeOne(shared[leaving].get());
            QCOMPARE(sorted(index.rows(ObjectType::Contact, 0)), left);
            QCOMPARE(sorted(index.rows(ObjectType::Contact, 7)), QList<QTreeWidgetItem *>{&alone});
        }
        // Added again after its key was empty.
        index.add(shared[1].get());
        QCOMPARE(sorted(index.rows(ObjectType::Contact, 0)), QList<QTreeWidgetItem *>{shared[1].get()});
        index.clear();
        QVERIFY(index.rows(ObjectType::Contact, 0).isEmpty());
        QVERIFY(index.rows(ObjectType::Contact, 7).isEmpty());
    }

    void aRowNotInTheIndexRemovesNothing()
    {
        RowIndex index;
        CustomQTreeWidgetItem first(contact(0, 0, QStringLiteral("Eve")));
        CustomQTreeWidgetItem second(contact(0, 0, QStringLiteral("Eve")));
        CustomQTreeWidgetItem stranger(contact(0, 0, QStringLiteral("Eve")));
        index.add(&first);
        index.add(&second);
        // The stranger is queried under the same key but was never added, so removing it leaves
        // both added rows.
        index.remove(&stranger);
        QCOMPARE(index.rows(ObjectType::Contact, 0).size(), 2);
        index.remove(&second);
        // Removing the stranger again, with one row left under the key, still keeps that row.
        index.remove(&stranger);
        QCOMPARE(sorted(index.rows(ObjectType::Contact, 0)), QList<QTreeWidgetItem *>{&first});
    }
};

QTEST_MAIN(RowIndexTest)
#include "tst_rowindex.moc"
