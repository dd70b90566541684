#include "StampClock.h"

#include "StoredNumber.h"

#include <QStringList>
#include <algorithm>

namespace {

// Items are dated to the second, and a few hundred ms may pass between the service's clocks.
const qint64 stampSlackMs = 2000;

} // namespace

std::optional<StampClock::Offset> StampClock::offsetOf(const Learnt &learnt, const ClockReading &at)
{
    // A wall clock set since the offset was learnt moves it the other way; of another boot, it is as read.
    const qint64 step = learnt.at.wallStepTo(at).value_or(0);
    return Offset{learnt.offset.low - step, learnt.offset.high - step};
}

bool StampClock::agree(const Offset &one, const Offset &other)
{
    return one.low <= other.high + stampSlackMs && other.low <= one.high + stampSlackMs;
}

bool StampClock::inRange(const Offset &offset)
{
    // The bounds first: only within them is the width a difference that cannot overflow.
    return offset.low >= westmostMs && offset.high <= eastmostMs && offset.low <= offset.high &&
           offset.high - offset.low <= pinLimitMs + stampSlackMs;
}

bool StampClock::confirmed(const ClockReading &start, const ClockReading &end, const QDateTime &stamp)
{
    if (!start.isValid() || !end.isValid() || start.boot != end.boot || !stamp.isValid())
        return false;
    const qint64 callMs = end.steadyMs - start.steadyMs;
    if (callMs < 0 || callMs > pinLimitMs)
        return false;
    // Dated somewhere within the call, to the second (the date is the second it began).
    const qint64 dated = stamp.toMSecsSinceEpoch();
    const Offset measured{dated - end.wallMs, dated + 999 - start.wallAsOf(end)};
    if (!inRange(measured))
        return false;
    const Learnt learnt{measured, end};
    if (m_kept && agree(*offsetOf(*m_kept, end), measured)) {
        const Offset kept = *offsetOf(*m_kept, end);
        Offset narrowed{std::max(kept.low, measured.low), std::min(kept.high, measured.high)};
        // Within the slack but apart: the later item stands.
        if (narrowed.low > narrowed.high)
            narrowed = measured;
        m_kept = Learnt{narrowed, end};
        m_disputing.reset();
        m_confirmed = end;
        return true;
    }
    m_changed = end;
    if (!m_kept || (m_disputing && agree(*offsetOf(*m_disputing, end), measured))) {
        m_kept = learnt;
        m_disputing.reset();
        m_confirmed = end;
    } else {
        m_disputing = learnt;
    }
    return true;
}

std::optional<StampClock::Offset> StampClock::offsetAt(const ClockReading &at) const
{
    if (!m_kept)
        return std::nullopt;
    return offsetOf(*m_kept, at);
}

bool StampClock::agreesAt(const ClockReading &at, const Offset &offset, qint64 slackMs) const
{
    const std::optional<Offset> kept = offsetAt(at);
    return kept && kept->low <= offset.high + slackMs && offset.low <= kept->high + slackMs;
}

bool StampClock::heldAt(const ClockReading &moment) const
{
    return m_kept && !m_disputing && m_changed.isValid() && m_changed.isBefore(moment) &&
           moment.isBefore(m_confirmed);
}

QString StampClock::toText() const
{
    if (!m_kept)
        return QString();
    QStringList parts{QString::number(m_kept->offset.low), QString::number(m_kept->offset.high),
                      m_kept->at.toText(), m_confirmed.toText(), m_changed.toText()};
    return parts.join(QLatin1Char(' '));
}

bool StampClock::restore(const QString &text)
{
    forget();
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 11)
        return false;
    const std::optional<qint64> low = storedNumber(parts[0], westmostMs, eastmostMs);
    const std::optional<qint64> high = storedNumber(parts[1], westmostMs, eastmostMs);
    const auto reading = [&parts](int from) { return ClockReading::fromText(parts.mid(from, 3).join(' ')); };
    const ClockReading at = reading(2);
    if (!low || !high || !inRange(Offset{*low, *high}) || !at.isValid())
        return false;
    const Offset offset{*low, *high};
    m_kept = Learnt{offset, at};
    m_confirmed = reading(5);
    m_changed = reading(8);
    return true;
}

void StampClock::forget()
{
    m_kept.reset();
    m_disputing.reset();
    m_confirmed = {};
    m_changed = {};
}
