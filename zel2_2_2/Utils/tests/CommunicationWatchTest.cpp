// A check learns whether the radio left one of its calls unanswered: the exception ladder counts
// COMM_FAILURE, TRANSIENT, TIMEOUT and NO_RESPONSE, and nothing else, on the thread that called.
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "CResultsString.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"

namespace {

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
  other.join();
  EXPECT_FALSE(watch.unanswered());
}

}  // namespace
