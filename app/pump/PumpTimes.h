#pragma once

#include <QObject>

// The pump's turns and their waits, in milliseconds.
namespace PumpTimes {
Q_NAMESPACE

// The session's first task waits as long as a poll.
constexpr int firstTaskMs = 1000;
// From one task's end to the next one's start.
constexpr int nextTaskMs = 5;
// An idle queue, or one held for new proxy credentials, is looked at again this often.
constexpr int idlePollMs = 1000;
// A call that did not reach the service, or a result the cache could not take: everything waits this long.
// Refused tasks wait as long in the queue.
constexpr int backOffMs = 60000;

// What the pump's next turn waits for. The pump keeps it as it moves: waits of different turns may be alike.
enum class Turn {
    // Nothing: no session, or the running task's end times the next turn.
    None,
    // The few milliseconds' pause after a task, or none.
    Soon,
    // A poll: the queue had nothing to take, or holds its tasks for new proxy credentials; the session's
    // first task waits as long.
    Poll,
    // A call did not reach the service, or its result could not be stored: everything waits out the
    // back-off.
    AfterBackOff,
};
Q_ENUM_NS(Turn)

// The usual wait of a turn that is timed.
constexpr int waitMsOf(Turn turn)
{
    switch (turn) {
    case Turn::Soon:
        return nextTaskMs;
    case Turn::Poll:
        return idlePollMs;
    case Turn::AfterBackOff:
        return backOffMs;
    case Turn::None:
        break;
    }
    return 0;
}

} // namespace PumpTimes
