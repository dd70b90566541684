/*
 * Drives a RateFloor through simulated downloads: each row lists timed reads, and the test feeds
 * every read that is due by each step of the floor's own interval, then asks whether the floor
 * still holds. Each row expects either the first failing step or no failure at all.
 */
#include "QelvoxTestCase.h"
#include "RateFloor.h"

#include <QTest>

using Reads = QList<QPair<qint64, qint64>>; // (milliseconds since the start, bytes)

// The floor of a 60 s window at 1 KB/s, asked as a download asks it: at every step.
class RateFloorTest : public QelvoxTestCase
{
    Q_OBJECT

private slots:
    void holdsWhileThePaceIsUsable_data()
    {
        QTest::addColumn<Reads>("reads");
        QTest::addColumn<qint64>("untilMs");
        QTest::addColumn<qint64>("failsAtMs"); // -1: holds throughout
        Reads none;
        QTest::newRow("nothing at all") << none << qint64(120000) << qint64(60000);
        QTest::newRow("a byte every 20 s") << Reads{{0, 1}, {20000, 1}, {40000, 1}, {60000, 1}} << qint64(120000)
                                           << qint64(60000);
        QTest::newRow("a window's bytes at once, then nothing")
            << Reads{{100, 61440}} << qint64(200000) << qint64(65000);
        Reads steady;
        Reads slow;
        for (qint64 ms = 0; ms <= 600000; ms += 1000) {
            steady << qMakePair(ms, qint64(1024));
            slow << qMakePair(ms, qint64(1000));
        }
        QTest::newRow("1 KB/s for ten minutes") << steady << qint64(600000) << qint64(-1);
        QTest::newRow("just under 1 KB/s") << slow << qint64(600000) << qint64(60000);
        // Keeps the reads at 0 through 300000 ms, 301 of them, so the expected failure is the
        // first 5 s step after the last read.
        Reads stopped = steady.mid(0, 301);
        QTest::newRow("1 KB/s for five minutes, then nothing") << stopped << qint64(600000) << qint64(305000);
    }
    void holdsWhileThePaceIsUsable()
    {
        QFETCH(Reads, reads);
        QFETCH(qint64, untilMs);
        QFETCH(qint64, failsAtMs);
        RateFloor floor;
        const qint64 step = floor.step().count();
        // The expected failure times in the data are multiples of 5000 ms, so the loop lands on
        // them only when the step is 5000.
        QCOMPARE(step, 5000);
        qsizetype next = 0;
        for (qint64 now = 0; now <= untilMs; now += step) {
            // Reads are fed in time order before the question is asked, so a read stamped exactly
            // at now counts toward that step's answer.
            for (; next < reads.size() && reads[next].first <= now; ++next)
                floor.add(reads[next].second, reads[next].first);
            if (!floor.holds(now)) {
                QCOMPARE(now, failsAtMs);
                return;
            }
        }
        QCOMPARE(failsAtMs, qint64(-1));
    }
};

QTEST_GUILESS_MAIN(RateFloorTest)
#include "tst_ratefloor.moc"
