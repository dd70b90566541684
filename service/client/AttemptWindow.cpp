#include "AttemptWindow.h"

#include "ServiceClock.h"
#include "StoredNumber.h"

#include <QStringList>
#include <limits>

namespace {

// Items are dated to the second, by a clock a few hundred ms from the one that dated the confirmed items.
const qint64 slackMs = 5000;
// A wall clock that moved by more than this against the steady one was set.
const qint64 stepToleranceMs = 2000;
// How far a wall clock may have been set back between two boots.
const qint64 wallSetBackMs = 24LL * 3600 * 1000;

} // namespace

AttemptWindow AttemptWindow::at(const ClockReading &attempt, const StampClock &clock)
{
    AttemptWindow window;
    window.m_attempt = attempt;
    window.m_offset = clock.offsetAt(window.m_attempt);
    window.m_learnt = window.m_offset.has_value();
    if (!window.m_offset) {
        // Nothing learnt yet: the service's clock as the last reply's Date told, dating its items in UTC.
        const qint64 guess = ServiceClock::replyOffsetMs().value_or(0);
        window.m_offset = StampClock::Offset{guess, guess};
    }
    return window;
}

AttemptWindow AttemptWindow::onWallClock(qint64 wallMs, qint64 boundMs)
{
    AttemptWindow window;
    window.m_attempt.wallMs = wallMs;
    window.m_boundMs = boundMs;
    return window;
}

QString AttemptWindow::toText() const
{
    QStringList parts{m_attempt.toText(), QString::number(m_boundMs)};
    if (m_offset)
        parts << QString::number(m_offset->low) << QString::number(m_offset->high) << QString::number(m_learnt);
    return parts.join(QLatin1Char(' '));
}

std::optional<AttemptWindow> AttemptWindow::fromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4 && parts.size() != 7)
        return std::nullopt;
    const ClockReading attempt = ClockReading::fromText(parts.mid(0, 3).join(QLatin1Char(' ')));
    // As onWallClock() writes it: no steady reading and no item clock.
    const bool wallOnly =
        parts.size() == 4 && attempt.boot == 0 && attempt.steadyMs == 0 && attempt.wallMs > 0;
    const std::optional<qint64> bound = storedNumber(parts[3], 0, ClockReading::maxWallMs);
    if ((!attempt.isValid() && !wallOnly) || !bound)
        return std::nullopt;
    AttemptWindow window;
    window.m_attempt = attempt;
    window.m_boundMs = *bound;
    if (parts.size() == 7) {
        // An item date less a wall reading, both within the years a date is written in.
        const std::optional<qint64> low =
            storedNumber(parts[4], -ClockReading::maxWallMs, ClockReading::maxWallMs);
        const std::optional<qint64> high =
            storedNumber(parts[5], -ClockReading::maxWallMs, ClockReading::maxWallMs);
        const QString learnt = parts[6];
        if (!low || !high || *low > *high || (learnt != QLatin1String("0") && learnt != QLatin1String("1")))
            return std::nullopt;
        window.m_offset = StampClock::Offset{*low, *high};
        window.m_learnt = learnt == QLatin1String("1");
    }
    return window;
}

bool AttemptWindow::isSound(qint64 maxBoundMs, const StampClock &kept, const ClockReading &now) const
{
    const bool boundSound = m_boundMs >= 0 && m_boundMs <= maxBoundMs;
    // fromText() bounds both ends: the width is a difference that cannot overflow.
    const bool widthSound = !m_offset || m_offset->high - m_offset->low <= StampClock::pinLimitMs + slackMs;
    // What was learnt at the attempt is the account's clock as kept, read at that moment, or one zone the
    // service moved to since: no farther. A clock kept nowhere cannot vouch for it.
    const bool learntSound = !m_learnt || kept.agreesAt(m_attempt, *m_offset, StampClock::zoneSpanMs);
    return boundSound && widthSound && learntSound && !isAfter(now);
}

bool AttemptWindow::isAfter(const ClockReading &now) const
{
    // On one boot the steady clock tells; across boots only the wall clock, which may have been set back
    // since.
    if (m_attempt.isValid() && m_attempt.boot == now.boot)
        return m_attempt.steadyMs > now.steadyMs;
    return m_attempt.wallMs > now.wallMs + wallSetBackMs;
}

std::optional<StampClock::Offset> AttemptWindow::offset(const StampClock &clock) const
{
    // What was learnt when the call went out holds for it, even where the service has moved its zone since;
    // a guess gives way to what has been learnt since.
    if (m_learnt || !clock.offsetAt(m_attempt))
        return m_offset;
    return clock.offsetAt(m_attempt);
}

qint64 AttemptWindow::itemClockMs(const StampClock &clock) const
{
    // Nothing learnt: the guess that placed the window, the replies' Date read as UTC; a note of an older run
    // kept none, and the wall clock is then the likeliest reading.
    const qint64 guess = ServiceClock::replyOffsetMs().value_or(0);
    const StampClock::Offset reading = offset(clock).value_or(StampClock::Offset{guess, guess});
    return m_attempt.wallMs + (reading.low + reading.high) / 2;
}

QPair<qint64, qint64> AttemptWindow::span(const StampClock::Offset &itemOffset) const
{
    // On the steady clock where the end is known: a wall clock set during the call does not stretch it.
    const qint64 lengthMs = m_end.isValid() && m_end.boot == m_attempt.boot ? m_end.steadyMs - m_attempt.steadyMs
                                                                            : m_boundMs;
    return {m_attempt.wallMs + itemOffset.low - slackMs, m_attempt.wallMs + lengthMs + itemOffset.high + slackMs};
}

AttemptWindow::Placement AttemptWindow::place(const QDateTime &dated, const StampClock &clock,
                                              const ClockReading &now) const
{
    const std::optional<StampClock::Offset> itemOffset = offset(clock);
    if (!dated.isValid() || !itemOffset)
        return Placement::Unsure;
    const auto [from, until] = span(*itemOffset);
    // A date names its second: the item was made within it.
    const qint64 madeFrom = dated.toMSecsSinceEpoch();
    if (madeFrom + 999 >= from && madeFrom <= until) {
        // Nothing learnt of the service's dates: the replies' Date read as UTC may be off by a zone, or by
        // whatever stands between, and another's item may read within as well as the user's own.
        const bool guessed = !m_learnt && !clock.offsetAt(m_attempt);
        return guessed ? Placement::Unsure : Placement::Within;
    }
    const std::optional<qint64> step = m_attempt.wallStepTo(now);
    const bool unset = step && qAbs(*step) <= stepToleranceMs;
    return unset && clock.heldAt(m_attempt) ? Placement::Outside : Placement::Unsure;
}

AttemptWindow::Nearness AttemptWindow::nearness(const QDateTime &dated, const StampClock &clock) const
{
    const std::optional<StampClock::Offset> itemOffset = offset(clock);
    if (!dated.isValid() || !itemOffset)
        return {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    const auto [from, until] = span(*itemOffset);
    const qint64 madeFrom = dated.toMSecsSinceEpoch();
    const qint64 outside = madeFrom + 999 < from ? from - (madeFrom + 999) : qMax<qint64>(0, madeFrom - until);
    const qint64 attemptOnItemClock = m_attempt.wallMs + (itemOffset->low + itemOffset->high) / 2;
    return {outside, qAbs(madeFrom - attemptOnItemClock)};
}
