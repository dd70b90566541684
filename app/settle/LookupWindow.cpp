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

namespace {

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

// The call is given up past the bound of its exchange, which grows with the bytes a fax's documents move.
qint64 LookupWindow::answerBoundMs(const TaskItem &task)
{
    qint64 bytes = callOverheadBytes;
    if (auto *sms = taskRecord<SendSmsRequest>(task.type, task.argument))
        bytes += textBytes(sms->numbers + QStringList{sms->content});
    if (auto *fax = taskRecord<SendFaxRequest>(task.type, task.argument)) {
        bytes += textBytes(fax->numbers + QStringList{fax->content, fax->header, fax->report});
        for (const AttachmentInfo *attachment : fax->attachments)
            bytes += attachment->data.size() + textBytes({attachment->filename});
    }
    return ExchangeBound::of(ExchangeBound::defaultAllowance, bytes).count();
}

AttemptWindow LookupWindow::attemptNow(const TaskItem &task) const
{
    AttemptWindow attempt = AttemptWindow::now(m_stamps);
    attempt.setCallBoundMs(answerBoundMs(task));
    return attempt;
}

AttemptWindow::Placement LookupWindow::place(const AttemptWindow &attempt, const QString &date) const
{
    return attempt.place(ServiceClock::itemDate(date), m_stamps, ClockReading::now());
}

QString LookupWindow::attemptDated(const AttemptWindow &attempt) const
{
    return ServiceClock::itemDateText(attempt.itemClockMs(m_stamps));
}

AttemptWindow::Nearness LookupWindow::nearness(const AttemptWindow &attempt, const QString &date) const
{
    return attempt.nearness(ServiceClock::itemDate(date), m_stamps);
}

void LookupWindow::confirmSent(int objectType, int id)
{
    m_confirmed.insert({objectType, id}, {m_callStart, ClockReading::now()});
}

void LookupWindow::learnFrom(const BaseObject &fetched)
{
    // Only sent items are confirmed: the key tells the type.
    const auto confirmed = m_confirmed.constFind({fetched.type, fetched.id});
    if (confirmed == m_confirmed.cend())
        return;
    const bool changed = m_stamps.confirmed(confirmed->first, confirmed->second,
                                            ServiceClock::itemDate(static_cast<const BaseForView &>(fetched).date));
    m_confirmed.erase(confirmed);
    // Kept for later starts. What cannot be stored now is stored with the next item learnt from; until then a
    // later start knows less, and asks where the clocks cannot tell.
    const QString text = m_stamps.toText();
    if (changed && text != m_stored && m_cache.setItemStampOffset(text))
        m_stored = text;
}

void LookupWindow::restore()
{
    m_stored = m_cache.itemStampOffset();
    // Damaged, it is dropped here and in the cache; where the cache cannot take that now, the next item
    // learnt from replaces it.
    if (!m_stamps.restore(m_stored) && !m_stored.isEmpty() && m_cache.setItemStampOffset(QString()))
        m_stored.clear();
}

void LookupWindow::clear()
{
    m_confirmed.clear();
    m_stamps.forget();
    m_stored.clear();
}
