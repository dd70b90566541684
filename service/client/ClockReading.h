#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A moment as the computer's clocks read it: the wall clock, which the user or time synchronisation may set
// at any time, and the steady clock of the boot, which only runs (on while the computer sleeps). Two readings
// of one boot tell how far the wall clock was set between them; readings of different boots tell nothing.
struct ClockReading
{
    qint64 wallMs = 0;
    qint64 steadyMs = 0;
    // A digest of the boot's id; 0 for no reading.
    quint32 boot = 0;

    // The wall clock as ServiceClock::computerNow() reads it.
    static ClockReading now();
    bool isValid() const { return boot != 0; }
    // By how far the wall clock was set between this reading and later, in ms (positive: forward); none for
    // readings of different boots.
    std::optional<qint64> wallStepTo(const ClockReading &later) const;
    // Whether this reading is known to come before other: on the steady clock within a boot; a reading of
    // the running boot comes after any of an earlier one.
    bool isBefore(const ClockReading &other) const;
    // The wall clock of this reading's moment as the wall clock of later reads it (later's wall moved by what
    // was set between them); as read then when they are of different boots.
    qint64 wallAsOf(const ClockReading &later) const;

    // "boot steady wall", as a note keeps it.
    QString toText() const;
    // A reading that is none (boot 0) where the text is not one, or holds a value out of range.
    static ClockReading fromText(const QString &text);

    // The farthest readings taken from a file: the wall clock to the end of the year 9999, the steady clock
    // to a century since the boot. Sums and differences of readings so bounded cannot overflow.
    static constexpr qint64 maxWallMs = 253402300799999;
    static constexpr qint64 maxSteadyMs = 100LL * 366 * 86400 * 1000;
};
