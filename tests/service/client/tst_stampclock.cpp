#include "AttemptWindow.h"
#include "ClockReading.h"
#include "StampClock.h"

#include <QTest>
#include <QTimeZone>

namespace {

const qint64 base = QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch();

// A reading of this boot, secs into it, with the wall clock set stepMs ahead of where it ran from.
ClockReading at(qint64 secs, qint64 stepMs = 0)
{
    ClockReading reading;
    reading.boot = ClockReading::now().boot;
    reading.steadyMs = 1000000 + secs * 1000;
    reading.wallMs = base + secs * 1000 + stepMs;
    return reading;
}

// The date of an item the service made secs into the boot, its dates running offsetSecs from the wall clock.
QDateTime dated(qint64 secs, qint64 offsetSecs)
{
    return QDateTime::fromMSecsSinceEpoch(base + (secs + offsetSecs) * 1000, QTimeZone::utc());
}

} // namespace

class StampClockTest : public QObject
{
    Q_OBJECT

private slots:
    // Learnt from a short call, narrowed by an item that agrees, and sure only for a moment between what it
    // was learnt before and an item confirmed after.
    void learnsFromShortCallsAndIsSureOnlyBetweenConfirmations()
    {
        StampClock clock;
        QVERIFY(clock.confirmed(at(100), at(103), dated(101, 3600)));
        const StampClock::Offset first = *clock.offsetAt(at(103));
        QVERIFY(first.low <= 3600 * 1000 && 3600 * 1000 <= first.high);
        QVERIFY(first.high - first.low <= 4000);
        QVERIFY(!clock.heldAt(at(200)));

        QVERIFY(clock.confirmed(at(300), at(300), dated(300, 3600)));
        const StampClock::Offset narrowed = *clock.offsetAt(at(300));
        QVERIFY(narrowed.high - narrowed.low < 1000);
        QVERIFY(clock.heldAt(at(200)));
        QVERIFY(!clock.heldAt(at(400)));
        QVERIFY(!clock.heldAt(at(50)));
    }

    // A 16-minute call (a large fax on a slow line) pins nothing: nothing is learnt from it, and nothing it
    // disagrees with is disputed.
    void longCallTeachesNothing()
    {
        StampClock clock;
        QVERIFY(!clock.confirmed(at(0), at(16 * 60), dated(8 * 60, 0)));
        QVERIFY(!clock.offsetAt(at(0)));
        QVERIFY(clock.confirmed(at(1000), at(1001), dated(1000, 0)));
        QVERIFY(!clock.confirmed(at(1100), at(1100 + 16 * 60), dated(1100 + 8 * 60 + 900, 0)));
        QVERIFY(clock.confirmed(at(3000), at(3000), dated(3000, 0)));
        QVERIFY(clock.heldAt(at(2000)));
    }

    // The wall clock set within the boot moves the offset the other way; the service's dates stay put.
    void wallClockSetMovesTheOffsetExactly()
    {
        StampClock clock;
        QVERIFY(clock.confirmed(at(10), at(10), dated(10, 0)));
        const StampClock::Offset before = *clock.offsetAt(at(10));
        const StampClock::Offset after = *clock.offsetAt(at(20, 600 * 1000));
        QCOMPARE(after.low, before.low - 600 * 1000);
        QCOMPARE(after.high, before.high - 600 * 1000);
        // An item confirmed on the set clock agrees.
        QVERIFY(clock.confirmed(at(30, 600 * 1000), at(30, 600 * 1000), dated(30, 0)));
        QVERIFY(clock.heldAt(at(20, 600 * 1000)));
    }

    // The service moves the zone it stamps in: the first item on the new zone disputes the kept offset (no
    // moment is sure any more), and only a second one agreeing with it replaces it.
    void disputedAndReplacedOnlyByItemsThatAgree()
    {
        StampClock clock;
        QVERIFY(clock.confirmed(at(0), at(0), dated(0, 3600)));
        QVERIFY(clock.confirmed(at(100), at(100), dated(100, 3600)));
        QVERIFY(clock.heldAt(at(50)));
        QVERIFY(clock.confirmed(at(200), at(200), dated(200, 7200)));
        QVERIFY(!clock.heldAt(at(50)));
        QVERIFY(!clock.heldAt(at(150)));
        QVERIFY(qAbs(clock.offsetAt(at(200))->low - 3600 * 1000) < 2000);
        QVERIFY(clock.confirmed(at(300), at(300), dated(300, 7200)));
        QVERIFY(qAbs(clock.offsetAt(at(300))->low - 7200 * 1000) < 2000);
        QVERIFY(!clock.heldAt(at(250)));
        QVERIFY(clock.confirmed(at(400), at(400), dated(400, 7200)));
        QVERIFY(clock.heldAt(at(350)));
    }

    // What the cache kept comes back whole; damaged or out of range, it is dropped.
    void restoresWhatWasKeptAndDropsDamage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        StampClock learnt;
        learnt.confirmed(at(0), at(1), dated(0, -7200));
        QTest::newRow("as kept") << learnt.toText() << true;
        QTest::newRow("a zone of 999999 s") << "999999000 999999500 " + at(0).toText() + " 0 0 0 0 0 0" << false;
        QTest::newRow("low above high") << "5000 1000 " + at(0).toText() + " 0 0 0 0 0 0" << false;
        QTest::newRow("spread of an hour") << "0 3600000 " + at(0).toText() + " 0 0 0 0 0 0" << false;
        const QString rest = QStringLiteral(" 0 0 0 0 0 0");
        const QString boot = QString::number(at(0).boot);
        QTest::newRow("a low bound of the 64-bit minimum")
            << "-9223372036854775808 1000 " + at(0).toText() + rest << false;
        QTest::newRow("a high bound of the 64-bit maximum")
            << "-7200000 9223372036854775807 " + at(0).toText() + rest << false;
        QTest::newRow("a steady reading of the 64-bit minimum")
            << "-7200000 -7199000 " + boot + " -9223372036854775808 " + QString::number(base) + rest << false;
        QTest::newRow("a wall reading of the 64-bit minimum")
            << "-7200000 -7199000 " + boot + " 1000000 -9223372036854775808" + rest << false;
        StampClock east;
        east.confirmed(at(0), at(1), dated(0, 3600));
        QTest::newRow("a sign the program never writes") << '+' + east.toText() << false;
        QTest::newRow("cut short") << "1000 2000 " << false;
        QTest::newRow("not numbers") << "a b c d e f g h i j k" << false;
        QTest::newRow("none") << QString() << false;
    }

    void restoresWhatWasKeptAndDropsDamage()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        StampClock clock;
        QCOMPARE(clock.restore(text), kept);
        QCOMPARE(clock.offsetAt(at(5)).has_value(), kept);
        QCOMPARE(clock.toText(), kept ? text : QString());
    }

    // Where an attempt's window puts an item the service dated, as the clocks were read at the attempt and
    // are now. The item clock runs an hour ahead of the wall clock, learnt before the attempt at 1000 s.
    void placesItemsAgainstTheAttempt_data()
    {
        QTest::addColumn<qint64>("datedAt");       // secs into the boot, on the wall clock as it ran
        QTest::addColumn<qint64>("wallStepMs");    // the wall clock set between the attempt and now
        QTest::addColumn<bool>("confirmedAfter");  // an item confirmed after the attempt agreed
        QTest::addColumn<bool>("zoneMovedAfter");  // an item confirmed after it was dated an hour further
        QTest::addColumn<int>("placement");
        using P = AttemptWindow::Placement;
        QTest::newRow("dated during the call") << 1002LL << 0LL << true << false << int(P::Within);
        QTest::newRow("dated during the call, clock set back since") << 1002LL << -600000LL << false << false
                                                                       << int(P::Within);
        QTest::newRow("45 s later, clocks sure") << 1050LL << 0LL << true << false << int(P::Outside);
        QTest::newRow("45 s later, nothing confirmed since") << 1050LL << 0LL << false << false
                                                             << int(P::Unsure);
        QTest::newRow("45 s later, clock set since") << 1050LL << 60000LL << true << false << int(P::Unsure);
        QTest::newRow("an hour later, zone moved since") << 1002LL + 3600 << 0LL << false << true
                                                         << int(P::Unsure);
    }

    void placesItemsAgainstTheAttempt()
    {
        QFETCH(qint64, datedAt);
        QFETCH(qint64, wallStepMs);
        QFETCH(bool, confirmedAfter);
        QFETCH(bool, zoneMovedAfter);
        QFETCH(int, placement);
        StampClock clock;
        QVERIFY(clock.confirmed(at(0), at(0), dated(0, 3600)));
        QVERIFY(clock.confirmed(at(500), at(500), dated(500, 3600)));
        AttemptWindow window = AttemptWindow::at(at(1000), clock);
        window.setCallBoundMs(4000);
        // Noted so, and read back as a later start does; this run knows the call's end.
        const std::optional<AttemptWindow> noted = AttemptWindow::fromText(window.toText());
        QVERIFY(noted);
        window.setCallEnd(at(1004));
        if (confirmedAfter)
            QVERIFY(clock.confirmed(at(2000, wallStepMs), at(2000, wallStepMs), dated(2000, 3600)));
        if (zoneMovedAfter)
            QVERIFY(clock.confirmed(at(2000), at(2000), dated(2000, 7200)));
        const ClockReading now = at(3000, wallStepMs);
        QCOMPARE(int(window.place(dated(datedAt, 3600), clock, now)), placement);
        QCOMPARE(int(noted->place(dated(datedAt, 3600), clock, now)), placement);
    }

    // A date that is no date, or one days away, teaches nothing.
    void unusableDatesTeachNothing()
    {
        StampClock clock;
        QVERIFY(!clock.confirmed(at(0), at(1), QDateTime()));
        QVERIFY(!clock.confirmed(at(0), at(1), dated(0, 3 * 24 * 3600)));
        QVERIFY(!clock.offsetAt(at(1)));
    }
};

QTEST_GUILESS_MAIN(StampClockTest)
#include "tst_stampclock.moc"
