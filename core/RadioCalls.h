#pragma once
// When the station last made a call that may have the radio write a log record or send an event:
// every request it sends, except the reads of a log (its records, counts, sizes and settings) and
// the ORB's own questions about an object. A log or event delay is the longest a radio may take to
// show what a call made it do, so it runs from that call: a look that comes the whole delay after
// it has nothing left to wait for.
#include <chrono>
#include <optional>

namespace RadioCalls {

using Clock = std::chrono::steady_clock;

// The ORB session starts the watch each time it makes its ORB. Where it did not (an ORB of another
// start-up), nothing is known of the calls made, and every wait is whole.
void start();
bool started();

// The time of the last request or reply of a call that may write; nullopt when none was made.
std::optional<Clock::time_point> lastThatMayWrite();

// Whether a call only reads, by its operation's name on the wire.
bool onlyReads(const char* operation);

// Of a wait of `whole` from now, what is left once the time since the last call that may write
// is counted: `whole` when the watch is not started, nothing when no such call was made.
Clock::duration leftOf(Clock::duration whole);

// Counts a call as if it had gone to the radio now: also for the end of a call no reply marks (a
// oneway call, a call left unanswered, which the radio may still carry out).
void noteCall(const char* operation);

}  // namespace RadioCalls
