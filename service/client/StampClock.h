#pragma once

#include "ClockReading.h"

#include <QDateTime>
#include <QString>
#include <optional>

// How far the dates the service gives its items read from the computer's wall clock, learnt from the client's
// own confirmed sends: the item was dated between the call's start and its answer, so a short call pins the
// offset to within its length. What is kept is checked by every later confirmed item: one that agrees
// narrows it; one that does not disputes it, and only a further item agreeing with that one replaces it (the
// service may move the zone it stamps in, or the computer's clock may have been set). The offset is kept
// against the steady clock too, so that setting the wall clock within a boot does not move it. GUI thread.
class StampClock
{
public:
    // Item date less the computer's wall clock, in ms: between low and high.
    struct Offset
    {
        qint64 low = 0;
        qint64 high = 0;
    };

    // A send whose call went out at start and whose answer came at end was dated stamp (to the second) by the
    // service. True when what is kept changed and is to be stored.
    bool confirmed(const ClockReading &start, const ClockReading &end, const QDateTime &stamp);
    // The kept offset as the wall clock of the reading at reads it; none while none is learnt.
    std::optional<Offset> offsetAt(const ClockReading &at) const;
    // Whether an offset noted at the moment lies within slackMs of the kept one as read then; false while
    // none is kept.
    bool agreesAt(const ClockReading &at, const Offset &offset, qint64 slackMs) const;
    // Whether the kept offset is known to have held at the moment: it was learnt before it, and an item
    // confirmed after it agreed with it, with no dispute since.
    bool heldAt(const ClockReading &moment) const;

    // The text the account's cache keeps; empty while none is learnt.
    QString toText() const;
    // What the cache kept: false, and nothing kept, when it is damaged or out of range.
    bool restore(const QString &text);
    void forget();

    // Calls longer than this tell too little to learn from.
    static constexpr qint64 pinLimitMs = 30 * 1000;
    // Zones from UTC-12 to UTC+14, and a computer clock up to an hour off: the offsets learnt lie within
    // these, and two of them no farther apart than the span.
    static constexpr qint64 westmostMs = -13LL * 3600 * 1000;
    static constexpr qint64 eastmostMs = 15LL * 3600 * 1000;
    static constexpr qint64 zoneSpanMs = eastmostMs - westmostMs;

private:
    struct Learnt
    {
        Offset offset;
        ClockReading at;
    };
    static std::optional<Offset> offsetOf(const Learnt &learnt, const ClockReading &at);
    static bool agree(const Offset &one, const Offset &other);
    static bool inRange(const Offset &offset);

    std::optional<Learnt> m_kept;
    // An item that disputed the kept offset, waiting for another to agree with it.
    std::optional<Learnt> m_disputing;
    // The last item that agreed with the kept offset, and when the kept offset was learnt or last disputed.
    ClockReading m_confirmed;
    ClockReading m_changed;
};
