/*
 * Takes readings of the wall clock, the boot-time clock and a digest of the boot's id, and
 * compares readings: the boot-time clock only counts between readings of one boot. Readings go to
 * text and back, each number checked against its range, so a damaged note yields an invalid
 * reading.
 */
#include "ClockReading.h"

#include "ServiceClock.h"
#include "StoredNumber.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <ctime>
#include <limits>
#include <unistd.h>

namespace {

quint32 bootDigest()
{
    // Computed once per process, so every reading of one run carries the same digest.
    static const quint32 boot = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        QByteArray id = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
        // Without an id the program's own run stands for the boot: readings of other runs then tell nothing.
        if (id.isEmpty())
            id = QByteArray::number(qint64(std::time(nullptr))) + ' ' + QByteArray::number(qint64(getpid()));
        const QByteArray hashed = QCryptographicHash::hash(id, QCryptographicHash::Md5);
        quint32 digest = 0;
        for (int i = 0; i < 4; ++i)
            digest = digest << 8 | quint8(hashed.at(i));
        // The first four bytes of the hash, most significant first; a digest of 0 becomes 1, since
        // 0 marks no reading.
        return digest == 0 ? 1u : digest;
    }();
    return boot;
}

qint64 steadyNowMs()
{
    timespec now{};
    // CLOCK_BOOTTIME keeps running while the computer sleeps, which CLOCK_MONOTONIC does not.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

ClockReading ClockReading::now()
{
    ClockReading reading;
    reading.steadyMs = steadyNowMs();
    reading.wallMs = ServiceClock::computerNow().toMSecsSinceEpoch();
    reading.boot = bootDigest();
    return reading;
}

std::optional<qint64> ClockReading::wallStepTo(const ClockReading &later) const
{
    if (!isValid() || boot != later.boot)
        return std::nullopt;
    // Example: the wall clock moved 10000 ms while the steady clock moved 4000 ms, so the wall
    // clock was set forward by 6000 ms.
    return (later.wallMs - wallMs) - (later.steadyMs - steadyMs);
}

bool ClockReading::isBefore(const ClockReading &other) const
{
    if (boot == other.boot)
        return steadyMs < other.steadyMs;
    // Across boots, this reading counts as before other whenever other is of the running boot,
    // this one's boot 0 included.
    return other.boot == bootDigest();
}

qint64 ClockReading::wallAsOf(const ClockReading &later) const
{
    // With no step known (different boots, or an invalid reading), the reading's own wall clock is
    // returned.
    return wallMs + wallStepTo(later).value_or(0);
}

QString ClockReading::toText() const
{
    return QString::number(boot) + QLatin1Char(' ') + QString::number(steadyMs) + QLatin1Char(' ') +
           QString::number(wallMs);
}

ClockReading ClockReading::fromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return {};
    const std::optional<qint64> boot = storedNumber(parts[0], 0, std::numeric_limits<quint32>::max());
    const std::optional<qint64> steady = storedNumber(parts[1], 0, maxSteadyMs);
    const std::optional<qint64> wall = storedNumber(parts[2], 0, maxWallMs);
    if (!boot || !steady || !wall)
        return {};
    // A stored boot of 0 still gives an invalid reading.
    return ClockReading{*wall, *steady, quint32(*boot)};
}
