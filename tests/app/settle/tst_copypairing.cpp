#include "CopyPairing.h"
#include "QelvoxTestCase.h"

#include <QTest>
#include <algorithm>

using Sends = QList<CopyPairing::Send>;
// Send key to the id of the item its question names.
using Named = QHash<int, int>;
Q_DECLARE_METATYPE(Sends)
Q_DECLARE_METATYPE(Named)

namespace {

// Like sends' items are all of one kind.
const int itemType = 7;

// An item listed at that second, so near an attempt: ms outside its window, then ms from the call.
CopyPairing::Copy item(int id, int second, qint64 fromCall, qint64 outside = 0)
{
    const QString date = QStringLiteral("2026-03-02 10:00:%1").arg(second, 2, 10, QLatin1Char('0'));
    return {{itemType, id}, date, {outside, fromCall}};
}

CopyPairing::Send send(int key, qint64 attemptMs, const QList<CopyPairing::Copy> &candidates)
{
    return {key, attemptMs, candidates};
}

// "1: 7/10, 2: 7/11" by key, so that a wrong pairing reads in the failure.
QString described(const QHash<int, CopyPairing::Ref> &named)
{
    QList<int> keys = named.keys();
    std::sort(keys.begin(), keys.end());
    QStringList pairs;
    for (const int key : std::as_const(keys)) {
        const CopyPairing::Ref ref = named.value(key);
        pairs.append(QStringLiteral("%1: %2/%3").arg(key).arg(ref.first).arg(ref.second));
    }
    return pairs.join(QStringLiteral(", "));
}

} // namespace

class CopyPairingTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    void eachSendNamedItsOwnCopy_data()
    {
        QTest::addColumn<Sends>("sends");
        QTest::addColumn<Named>("expected");

        QTest::newRow("one send, one item") << Sends{send(1, 1000, {item(10, 5, 300)})} << Named{{1, 10}};

        // Nearness plays no part while each send can have the copy its turn gives it.
        const QList<CopyPairing::Copy> byDate = {item(10, 3, 50), item(11, 1, 900), item(12, 2, 400)};
        QTest::newRow("attempts in order take items by date")
            << Sends{send(1, 1000, byDate), send(2, 2000, byDate), send(3, 3000, byDate)}
            << Named{{1, 11}, {2, 12}, {3, 10}};
        const QList<CopyPairing::Copy> sameSecond = {item(21, 4, 100), item(20, 4, 200)};
        QTest::newRow("items of one second by id")
            << Sends{send(1, 1000, sameSecond), send(2, 2000, sameSecond)} << Named{{1, 20}, {2, 21}};
        const QList<CopyPairing::Copy> three = {item(10, 1, 100), item(11, 2, 100), item(12, 3, 100)};
        QTest::newRow("sends given out of order, by attempt")
            << Sends{send(1, 3000, three), send(2, 1000, three), send(3, 2000, three)}
            << Named{{2, 10}, {3, 11}, {1, 12}};
        QTest::newRow("attempts at one moment in the order given")
            << Sends{send(1, 2000, three), send(5, 1000, three), send(2, 1000, three)}
            << Named{{5, 10}, {2, 11}, {1, 12}};

        // Item 11 is far from both attempts; 12 is the farthest of all from the first and 10 far from the
        // second, yet each is near one of them.
        QTest::newRow("more items than sends: the farthest from every attempt to none")
            << Sends{send(1, 1000, {item(10, 1, 100), item(11, 2, 5000), item(12, 3, 9000)}),
                     send(2, 2000, {item(10, 1, 2000), item(11, 2, 4000), item(12, 3, 100)})}
            << Named{{1, 10}, {2, 12}};
        QTest::newRow("outside the window is farther than any distance within it")
            << Sends{send(1, 1000, {item(10, 1, 90000), item(11, 2, 10, 1)})} << Named{{1, 10}};

        // The third send is nearer the earlier item, so the one it shares is neither the last nor its first
        // listed.
        QTest::newRow("fewer items than sends: the one left over named its nearest")
            << Sends{send(1, 1000, {item(10, 1, 100), item(11, 2, 200)}),
                     send(2, 2000, {item(10, 1, 300), item(11, 2, 100)}),
                     send(3, 3000, {item(11, 2, 900), item(10, 1, 100)})}
            << Named{{1, 10}, {2, 11}, {3, 10}};

        // Taken together, the far item 10 would be dropped as one too many for three sends, and the sends of
        // the first pair would then share item 11.
        QTest::newRow("sends that share nothing are paired apart")
            << Sends{send(1, 1000, {item(10, 1, 9000), item(11, 2, 100)}),
                     send(3, 1500, {item(20, 3, 500), item(21, 4, 600)}),
                     send(2, 2000, {item(10, 1, 9000), item(11, 2, 200)})}
            << Named{{1, 10}, {2, 11}, {3, 20}};

        QTest::newRow("a send with no candidates is named nothing")
            << Sends{send(2, 500, {}), send(1, 1000, {item(10, 1, 100)})} << Named{{1, 10}};
        QTest::newRow("no sends") << Sends{} << Named{};

        // Where only one pairing gives every send a copy of its own, that is the one.
        QTest::newRow("the earlier send's only item is the earlier one")
            << Sends{send(1, 1000, {item(10, 1, 100)}), send(2, 2000, {item(10, 1, 100), item(11, 2, 100)})}
            << Named{{1, 10}, {2, 11}};
        QTest::newRow("the later send's only item is the earlier one")
            << Sends{send(1, 1000, {item(10, 1, 100), item(11, 2, 100)}), send(2, 2000, {item(10, 1, 100)})}
            << Named{{1, 11}, {2, 10}};
        QTest::newRow("the earlier send's only item is the later one")
            << Sends{send(1, 1000, {item(11, 2, 100)}), send(2, 2000, {item(10, 1, 900), item(11, 2, 100)})}
            << Named{{1, 11}, {2, 10}};
        // Item 10 is the farthest of all, but without it the first two sends have only item 11 between them.
        QTest::newRow("more items than sends: one a send alone can have is kept")
            << Sends{send(1, 1000, {item(10, 1, 9000), item(11, 2, 100)}), send(2, 2000, {item(11, 2, 100)}),
                     send(3, 3000, {item(11, 2, 100), item(12, 3, 100), item(13, 4, 200)})}
            << Named{{1, 10}, {2, 11}, {3, 12}};
    }
    void eachSendNamedItsOwnCopy()
    {
        QFETCH(Sends, sends);
        QFETCH(Named, expected);
        QHash<int, CopyPairing::Ref> wanted;
        for (auto named = expected.cbegin(); named != expected.cend(); ++named)
            wanted.insert(named.key(), {itemType, named.value()});

        QCOMPARE(described(CopyPairing::pair(sends)), described(wanted));
    }
};

QTEST_MAIN(CopyPairingTest)
#include "tst_copypairing.moc"
