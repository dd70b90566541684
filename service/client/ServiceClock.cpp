#include "ServiceClock.h"

#include <QLocale>
#include <QTimeZone>
#include <atomic>
#include <cmath>

namespace {

std::atomic<int> computerSkew{0};
// The service's clock less the computer's, in seconds.
std::atomic<qint64> replyOffset{0};
std::atomic<int> zone{0};
std::atomic<bool> zoneKnown{false};

const int quarterHour = 15 * 60;

QDateTime httpDate(const QString &text)
{
    // RFC 1123 first; the two older forms a server may still send.
    static const char *const formats[] = {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "dddd, dd-MMM-yy HH:mm:ss 'GMT'",
                                          "ddd MMM d HH:mm:ss yyyy"};
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString simplified = text.simplified();
    for (const char *format : formats) {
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
    if (date.isValid())
        replyOffset = computerNow().secsTo(date);
}

void ServiceClock::noteConfirmedItem(const QDateTime &sentFrom, const QDateTime &sentUntil,
                                     const QDateTime &itemDate)
{
    if (!sentFrom.isValid() || !sentUntil.isValid() || !itemDate.isValid())
        return;
    // The item was stamped between the two, on the service's clock: its zone is what is left, and zones
    // are whole quarter hours.
    const QDateTime middle = sentFrom.addMSecs(sentFrom.msecsTo(sentUntil) / 2).addSecs(replyOffset);
    const double seconds = double(middle.secsTo(itemDate));
    setItemZone(int(std::lround(seconds / quarterHour)) * quarterHour);
}

void ServiceClock::setItemZone(int seconds)
{
    zone = seconds;
    zoneKnown = true;
}

int ServiceClock::itemZone()
{
    return zone;
}

bool ServiceClock::itemZoneKnown()
{
    return zoneKnown;
}

QDateTime ServiceClock::toItemClock(const QDateTime &computerTime)
{
    return computerTime.addSecs(replyOffset + zone);
}

QDateTime ServiceClock::itemDate(const QString &text)
{
    QDateTime date = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    date.setTimeZone(QTimeZone::utc());
    return date;
}
