#pragma once
// When the station last made a call that may have the radio write a log record or send an event:
// every request it sends, except the reads of a log (its records, counts, sizes and settings) and
// the ORB's own questions about an object. A log or event delay is the longest a radio may take to
// show what a call made it do, so it runs from that call: a look that comes the whole delay after
// it has nothing left to wait for.
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "VerdictBasis.h"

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

// The calls of the test under way, in the order the station sent them: each is counted from the
// test's start, on every thread, per interface and operation (RadioCall::nth), as the radio counts
// the calls it receives; a verdict names those its check judged. The count begins afresh at
// beginTest; before the first test, calls are not kept.
void beginTest();
// Whether a test began, so that the calls sent are kept: a call of the test the interceptor did not
// see never left the station (a call of one of its own servants).
bool keptInTest();
// How many calls the test has sent so far: a mark to take the calls made after it.
std::size_t sentInTest();
// The calls this thread sent since the mark, in order, with those a station servant sent on any
// thread while serving a call of the radio's (see beginServing).
std::vector<RadioCall> sentSince(std::size_t mark);
// Around a call of the radio's a station servant serves (a device of the station's fetching from
// the radio the file it is to load): the calls this thread sends meanwhile are made for the test's
// call the radio was carrying out, and the watches of the test's thread see them.
void beginServing();
void endServing();
// The call this thread sent last in the test; nullopt when it sent none.
std::optional<RadioCall> lastSent();
// Takes back the call this thread sent last, when no later call of its interface and operation
// was counted: a call the ORB answered for an object the radio no longer serves (OBJECT_NOT_EXIST
// for a File it closed) reached nothing there that counts it.
void forgetLastSent();
// Counts a call as the interceptor does: its target's repository id and its operation.
void noteSent(const char* repositoryId, const char* operation);

}  // namespace RadioCalls
