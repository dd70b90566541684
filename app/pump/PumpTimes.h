#pragma once

// The pump's waits, in milliseconds. Its next turn is read back from the one its timer holds, so each is
// told apart from the others.
namespace PumpTimes {

// The session's first task waits as long as a poll.
constexpr int firstTaskMs = 1000;
// From one task's end to the next one's start.
constexpr int nextTaskMs = 5;
// An idle queue, or one held for new proxy credentials, is looked at again this often.
constexpr int idlePollMs = 1000;
// A call that did not reach the service, or a result the cache could not take: everything waits this long.
// Refused tasks wait as long in the queue.
constexpr int backOffMs = 60000;

} // namespace PumpTimes
