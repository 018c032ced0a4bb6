// A check learns whether the radio left one of its calls unanswered: the exception ladder counts
// COMM_FAILURE, TRANSIENT, TIMEOUT and NO_RESPONSE, and nothing else, on the thread that called.
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "CF.hh"
#include "CResultsString.h"
#include "RadioCalls.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RefusedCalls.h"

namespace {

// The ladder is given only the results, so it has to be called inside the handler, while the
// exception is still the current one.
template <class E>
void throughTheLadder() {
  CResultsString results;
  try {
    throw E();
  } catch (...) {
    ExceptionLadder::handleCurrentException(results);
  }
}

TEST(CommunicationWatch, TheFourUnansweredExceptionsAreCountedAndNoOther) {
  // Each exception gets a watch of its own: a single watch would already be unanswered after
  // COMM_FAILURE, and the three false cases could not be shown.
  const auto unanswered = [](void (*raise)()) {
    const CommunicationWatch watch;
    raise();
    return watch.unanswered();
  };
  EXPECT_TRUE(unanswered(throughTheLadder<CORBA::COMM_FAILURE>));
  EXPECT_TRUE(unanswered(throughTheLadder<CORBA::TRANSIENT>));
  EXPECT_TRUE(unanswered(throughTheLadder<CORBA::TIMEOUT>));
  EXPECT_TRUE(unanswered(throughTheLadder<CORBA::NO_RESPONSE>));
  EXPECT_FALSE(unanswered(throughTheLadder<CORBA::OBJECT_NOT_EXIST>));
  EXPECT_FALSE(unanswered(throughTheLadder<CORBA::NO_IMPLEMENT>));
  EXPECT_FALSE(unanswered(throughTheLadder<CORBA::BAD_PARAM>));
}

// BAD_OPERATION has to come first, because the same watch serves both halves and stays unanswered
// once TRANSIENT is noted.
TEST(CommunicationWatch, CodeThatCatchesItselfCountsTheSame) {
  const CommunicationWatch watch;
  try {
    throw CORBA::BAD_OPERATION();
  } catch (...) {
    CommunicationWatch::noteRaised();
  }
  EXPECT_FALSE(watch.unanswered());
  try {
    throw CORBA::TRANSIENT();
  } catch (...) {
    CommunicationWatch::noteRaised();
  }
  EXPECT_TRUE(watch.unanswered());
}

TEST(CommunicationWatch, AnotherThreadsCallsAreNotTheChecks) {
  const CommunicationWatch watch;
  std::thread other(throughTheLadder<CORBA::TRANSIENT>);
  // Joining first ensures the other thread's TRANSIENT has been handled, so the false result shows
  // counting per thread and not mere timing.
  other.join();
  EXPECT_FALSE(watch.unanswered());
}

// Every exception follows the noteSent() of the call it belongs to, since a refusal is charged to
// the call its thread sent last.
TEST(RefusedCalls, ARefusedCallIsTheOneSentLastAndAnUnansweredOrDeclaredOneIsNone) {
  RadioCalls::beginTest();
  RadioCalls::noteSent("IDL:CosLwLog/Log:1.0", "get_n_records");
  const std::size_t mark = RefusedCalls::mark();
  RadioCalls::noteSent("IDL:CosLwLog/Log:1.0", "get_record_id_from_time");
  throughTheLadder<CORBA::TRANSIENT>();
  RadioCalls::noteSent("IDL:CosLwLog/Log:1.0", "get_record_id_from_time");
  throughTheLadder<CORBA::BAD_PARAM>();
  RadioCalls::noteSent("IDL:CF/File:1.0", "read");
  throughTheLadder<CF::File::IOException>();
  // This call gets no exception on its own thread; the NO_IMPLEMENT raised on the other thread
  // must not be charged to it.
  RadioCalls::noteSent("IDL:CosLwLog/Log:1.0", "retrieve_records");
  std::thread([] {
    RadioCalls::noteSent("IDL:CosLwLog/Log:1.0", "clear_log");
    throughTheLadder<CORBA::NO_IMPLEMENT>();
  }).join();
  // The 2 counts calls sent, not calls refused: the first get_record_id_from_time met TRANSIENT
  // and is not listed, but it still uses up number 1. The declared IOException leaves CF::File
  // read out too.
  const std::vector<RadioCall> expected = {{"CosLwLog::Log", "get_record_id_from_time", 2}};
  EXPECT_EQ(expected, RefusedCalls::since(mark).calls);
}

}  // namespace
