#pragma once

#include <QElapsedTimer>

// The end of the pump's pause between two tasks, to the microsecond. Qt waits out the rest of a timer in
// whole milliseconds, rounded up, whenever something wakes its event loop in the meantime; the call read
// ahead for the next fetch ends within nearly every pause and does, so each pause would overrun by up to a
// millisecond. The pump times the rest from that wake to the last whole millisecond, and waits out what is
// left, under a millisecond, when the timer fires. GUI thread only.
class PauseDeadline
{
public:
    void start(int ms);
    void clear() { m_deadlineNs = -1; }
    bool isSet() const { return m_deadlineNs >= 0; }
    // Whole milliseconds until the end, rounded down; 0 once it has passed.
    int wholeMsLeft() const;
    // Sleeps until the end, which is under a millisecond away once the timer for wholeMsLeft has fired; then
    // clears it.
    void waitOut();

private:
    qint64 nsLeft() const;

    QElapsedTimer m_clock;
    qint64 m_deadlineNs = -1;
};
