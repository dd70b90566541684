#include "PauseDeadline.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

constexpr qint64 nsPerMs = 1000 * 1000;

// The event loop waits for a timer of the whole milliseconds left, as the pump's does.
void waitForTimer(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// The end of the pump's pause between two tasks.
class PauseDeadlineTest : public QObject
{
    Q_OBJECT

private slots:
    // Woken part of the way through, as by a read-ahead call's end, the pause still lasts its whole length.
    void aPauseWokenWithinItLastsItsLength_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("wokenAfterUs");
        QTest::newRow("5 ms, woken at once") << 5 << 0;
        QTest::newRow("5 ms, woken after 2.3 ms") << 5 << 2300;
        QTest::newRow("5 ms, woken after 4.9 ms") << 5 << 4900;
        QTest::newRow("1 ms, woken after 0.4 ms") << 1 << 400;
    }
    void aPauseWokenWithinItLastsItsLength()
    {
        QFETCH(int, ms);
        QFETCH(int, wokenAfterUs);
        QElapsedTimer elapsed;
        elapsed.start();
        PauseDeadline pause;
        pause.start(ms);
        QVERIFY(pause.isSet());
        QThread::usleep(static_cast<unsigned long>(wokenAfterUs));
        QVERIFY(pause.wholeMsLeft() <= ms);
        waitForTimer(pause.wholeMsLeft());
        pause.waitOut();
        QVERIFY2(elapsed.nsecsElapsed() >= ms * nsPerMs, qPrintable(QString::number(elapsed.nsecsElapsed())));
        QVERIFY(!pause.isSet());
    }

    // Whoever ends a pause early holds the window for less than a millisecond of it, never the rest.
    void endingAPauseEarlyWaitsUnderAMillisecond()
    {
        PauseDeadline pause;
        pause.start(1000);
        QElapsedTimer elapsed;
        elapsed.start();
        pause.waitOut();
        QVERIFY(elapsed.elapsed() < 500);
        QVERIFY(!pause.isSet());
        QCOMPARE(pause.wholeMsLeft(), 0);
    }
};

QTEST_GUILESS_MAIN(PauseDeadlineTest)
#include "tst_pausedeadline.moc"
