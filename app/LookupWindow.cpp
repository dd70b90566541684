#include "LookupWindow.h"

#include "AttachmentInfo.h"
#include "BaseForView.h"
#include "CacheDatabase.h"
#include "ExchangeBound.h"
#include "SendFaxRequest.h"
#include "SendSmsRequest.h"
#include "ServiceClock.h"
#include "TaskKind.h"

#include <QStringList>
#include <algorithm>

namespace {

// The service dates its items to the second, and its clock is known to the second from its replies' Date:
// a few seconds either side of the attempt's window.
const int clockSlackSeconds = 5;
// The zones a service may stamp in, in seconds east of UTC: whole quarter hours from UTC-12 to UTC+14.
const qint64 quarterHour = 15 * 60;
const qint64 westmostZone = -12 * 3600;
const qint64 eastmostZone = 14 * 3600;

// The first whole quarter hour at or after seconds.
qint64 quarterHourFrom(qint64 seconds)
{
    return seconds >= 0 ? (seconds + quarterHour - 1) / quarterHour * quarterHour
                        : -(-seconds / quarterHour * quarterHour);
}

// What a creating call moves besides its texts and documents: the envelope, the heads and its short reply.
const qint64 callOverheadBytes = 64 * 1024;
// A text's worst case in the request: a character escaped as a numeric reference.
const qint64 bytesPerTextCharacter = 8;

qint64 textBytes(const QStringList &texts)
{
    qint64 characters = 0;
    for (const QString &text : texts)
        characters += text.size();
    return characters * bytesPerTextCharacter;
}

} // namespace

LookupWindow::LookupWindow(CacheDatabase &cache) : m_cache(cache) {}

// The call is given up past the bound of its exchange, which grows with the bytes a fax's documents move.
QDateTime LookupWindow::answerDueBy(const TaskItem &task, const QDateTime &attempt)
{
    qint64 bytes = callOverheadBytes;
    if (auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument))
        bytes += textBytes(sms->numbers + QStringList{sms->content});
    if (auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument)) {
        bytes += textBytes(fax->numbers + QStringList{fax->content, fax->header, fax->report});
        for (const AttachmentInfo *attachment : fax->attachments)
            bytes += attachment->data.size() + textBytes({attachment->filename});
    }
    return attempt.addMSecs(ExchangeBound::of(ExchangeBound::defaultAllowance, bytes).count());
}

LookupWindow::Fit LookupWindow::fitOf(const QDateTime &attempt, const QDateTime &answerDue, const QString &date)
{
    const QDateTime stamped = ServiceClock::itemDate(date);
    if (!stamped.isValid())
        return Fit::Outside;
    // The zone that would put the stamp at each end of the window, on the service's clock.
    const qint64 fromEnd = ServiceClock::toServiceClock(attempt).addSecs(-clockSlackSeconds).secsTo(stamped);
    const qint64 untilEnd = ServiceClock::toServiceClock(answerDue).addSecs(clockSlackSeconds).secsTo(stamped);
    const auto inWindow = [&](qint64 zone) { return untilEnd <= zone && zone <= fromEnd; };
    if (const std::optional<int> zone = ServiceClock::itemZone())
        return inWindow(*zone) ? Fit::Inside : Fit::Outside;
    // Until the zone is learnt, UTC; where only another zone puts it in the window, it may be the
    // send's, or another client's made hours apart.
    if (inWindow(0))
        return Fit::Inside;
    return quarterHourFrom(std::max(untilEnd, westmostZone)) <= std::min(fromEnd, eastmostZone)
               ? Fit::InsideInAnotherZone
               : Fit::Outside;
}

void LookupWindow::confirmSent(int objectType, int id)
{
    m_confirmed.insert({objectType, id}, {m_lastCall, ServiceClock::computerNow()});
}

void LookupWindow::restoreItemZone()
{
    m_storedZone = m_cache.itemZone();
    ServiceClock::setItemZone(m_storedZone);
}

void LookupWindow::learnZone(const BaseObject &fetched)
{
    // Only sent items are confirmed: the key tells the type.
    const auto confirmed = m_confirmed.constFind({fetched.type, fetched.id});
    if (confirmed == m_confirmed.cend())
        return;
    const std::optional<int> zone = ServiceClock::noteConfirmedItem(
        confirmed->from, confirmed->until, ServiceClock::itemDate(static_cast<const BaseForView &>(fetched).date));
    m_confirmed.erase(confirmed);
    // Kept for later starts. One that cannot be stored is stored with the next confirmed send; until then a
    // later start asks where a zone not known leaves a match in doubt.
    if (zone && zone != m_storedZone && m_cache.setItemZone(*zone))
        m_storedZone = zone;
}
