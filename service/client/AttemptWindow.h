#pragma once

#include "ClockReading.h"
#include "StampClock.h"

#include <QDateTime>
#include <QPair>
#include <QString>
#include <optional>

// When a call that creates an item went out, and so when the service may have dated its item: noted at the
// attempt on the computer's clocks and on the service's item clock as then known (in memory, and in the
// task's note across a restart). A wall clock set between the attempt and the lookup, a zone the service
// moved, or an item clock only guessed from the replies' Date leave the window open to doubt: an item
// outside it is then not known to be another's.
class AttemptWindow
{
public:
    // An attempt at that moment (now()), with what the clock knows of the service's item dates.
    static AttemptWindow at(const ClockReading &attempt, const StampClock &clock);
    static AttemptWindow now(const StampClock &clock) { return at(ClockReading::now(), clock); }
    // An attempt known only by the wall clock (a note of an older run): every reading of it is open to doubt.
    static AttemptWindow onWallClock(qint64 wallMs, qint64 boundMs);
    // As toText() wrote it; none when the text is not one or holds a value out of range.
    static std::optional<AttemptWindow> fromText(const QString &text);
    QString toText() const;

    // The call ended (its answer came, or was lost) at end; else it is taken to have ended by the bound.
    void setCallEnd(const ClockReading &end) { m_end = end; }
    void setCallBoundMs(qint64 bound) { m_boundMs = bound; }
    qint64 callBoundMs() const { return m_boundMs; }

    enum class Placement {
        Within,
        // Outside under every reading of the clocks that can be trusted.
        Outside,
        // Outside only as the clocks read now: another reading (a wall clock set since the attempt, a zone
        // moved, a Date that was wrong) may put it within. Or within a window that only a guess placed.
        Unsure,
    };
    Placement place(const QDateTime &dated, const StampClock &clock, const ClockReading &now) const;
    // How near the attempt an item so dated lies on the service's item clock: first how far outside the
    // window (0 within it), then how far from the moment the call went out, in ms. Of two attempts, the
    // nearer one is the likelier maker of the item.
    using Nearness = QPair<qint64, qint64>;
    Nearness nearness(const QDateTime &dated, const StampClock &clock) const;

    // Whether the moment the call went out is read on the service's item clock as learnt, not as a guess from
    // the replies' Date placed it.
    bool isOnItemClock(const StampClock &clock) const { return m_learnt || clock.offsetAt(m_attempt).has_value(); }
    // Whether it is a window this program notes: a bound of its call no longer than maxBoundMs, an item clock
    // pinned no wider than a confirmed send can pin it and, where learnt, agreeing with the one kept, and an
    // attempt no later than now.
    bool isSound(qint64 maxBoundMs, const StampClock &kept, const ClockReading &now) const;

    const ClockReading &attempt() const { return m_attempt; }
    // When the call went out on the service's item clock (ms since the epoch, as itemDate() reads a date): as
    // learnt at the attempt or since, else as the guess that placed the window reads it.
    qint64 itemClockMs(const StampClock &clock) const;

private:
    bool isAfter(const ClockReading &now) const;
    // The window on the service's item clock, in ms.
    std::optional<StampClock::Offset> offset(const StampClock &clock) const;
    // Where on the service's item clock the window lies, in ms since the epoch, slack included.
    QPair<qint64, qint64> span(const StampClock::Offset &itemOffset) const;

    ClockReading m_attempt;
    // Item date less the wall clock at the attempt; learnt from confirmed items, or guessed from a Date.
    std::optional<StampClock::Offset> m_offset;
    bool m_learnt = false;
    ClockReading m_end;
    qint64 m_boundMs = 0;
};
