/*
 * Reads and formats the service's dates, and keeps process-wide atomics for the test skew of the
 * computer's clock and the offset last taken from a reply's HTTP Date. noteReplyDate() measures
 * that Date against computerNow(), so a test skew shifts the offset too.
 */
#include "ServiceClock.h"

#include <QLocale>
#include <QTimeZone>
#include <atomic>

namespace {

std::atomic<int> computerSkew{0};
// The service's clock less the computer's, in seconds.
std::atomic<qint64> replyOffset{0};
// A separate flag tells a real zero offset apart from no Date seen yet.
std::atomic<bool> replyDated{false};
QDateTime httpDate(const QString &text)
{
    // RFC 1123 first; the two older forms a server may still send.
    static const char *const formats[] = {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "dddd, dd-MMM-yy HH:mm:ss 'GMT'",
                                          "ddd MMM d HH:mm:ss yyyy"};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString simplified = text.simplified();
    for (const char *format : formats) {
        // The English locale lets day and month names parse whatever the user's locale is; the
        // first format that parses wins.
        QDateTime date = english.toDateTime(simplified, QLatin1String(format));
        if (date.isValid()) {
            date.setTimeZone(QTimeZone::utc());
            return date;
        }
    }
    return {};
}

} // namespace

QDateTime ServiceClock::computerNow()
{
    return QDateTime::currentDateTimeUtc().addSecs(computerSkew.load(std::memory_order_relaxed));
}

void ServiceClock::setComputerSkew(int seconds)
{
    computerSkew = seconds;
}

void ServiceClock::noteReplyDate(const char *text)
{
    const QDateTime date = httpDate(QString::fromLatin1(text));
    if (date.isValid()) {
        // The offset is positive when the service is ahead: a computer at 12:00:00 and a Date of
        // 12:00:05 give 5, so replyOffsetMs() reports 5000.
        replyOffset = computerNow().secsTo(date);
        replyDated = true;
    }
}

std::optional<qint64> ServiceClock::replyOffsetMs()
{
    if (!replyDated.load())
        return std::nullopt;
    return replyOffset.load() * 1000;
}

QDateTime ServiceClock::itemDate(const QString &text)
{
    // The wall-clock text is taken as UTC as written, not converted from local time.
    QDateTime date = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    date.setTimeZone(QTimeZone::utc());
    return date;
}

QString ServiceClock::itemDateText(qint64 itemClockMs)
{
    return QDateTime::fromMSecsSinceEpoch(itemClockMs, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
