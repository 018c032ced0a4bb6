/*
 * RadioCalls keeps two records in static state: when the last call that may write was made, from
 * which leftOf works out how much of a delay remains, and which calls the current test has sent.
 * Most tests feed both by hand through noteCall and noteSent. The last one lets the ORB's
 * interceptor do it against a running naming service. beginTest opens the list, and a mark from
 * sentInTest lets sentSince return just what followed.
 */
#include "RadioCalls.h"

#include <gtest/gtest.h>

#include <thread>

#include <omniORB4/Naming.hh>

#include "LoopbackOrb.h"
#include "OmniNamesServer.h"

namespace {

using namespace std::chrono_literals;

// The whole name has to match: get_n_records_and_more starts with a reading operation's name and
// still comes out false. An empty or null name is also treated as one that may write.
TEST(RadioCallsTest, OnlyTheLogsReadsAndTheOrbsQuestionsLeaveTheClockAlone) {
  struct Case {
    const char* operation;
    bool onlyReads;
  };
  const Case cases[] = {
      {"get_n_records", true},      {"retrieve_records_by_level", true},
      {"get_availability_status", true}, {"_is_a", true},
      {"_non_existent", true},      {"write_records", false},
      {"set_max_size", false},      {"clear_log", false},
      {"_get_identifier", false},   {"_set_label", false},
      {"configure", false},         {"get_n_records_and_more", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.onlyReads, RadioCalls::onlyReads(c.operation)) << c.operation;
  EXPECT_FALSE(RadioCalls::onlyReads(nullptr));
}

// One process per test case (ctest): the watch starts, or not, in each.
TEST(RadioCallsTest, UnwatchedEveryWaitIsWhole) {
  // Without start() this call gives no time to count from, so leftOf returns the full 10 s. A
  // started watch that has seen no call returns zero instead.
  RadioCalls::noteCall("configure");
  EXPECT_FALSE(RadioCalls::started());
  EXPECT_EQ(RadioCalls::Clock::duration(10s), RadioCalls::leftOf(10s));
}

TEST(RadioCallsTest, TheDelayRunsFromTheLastCallThatMayWrite) {
  LoopbackOrb::instance();
  RadioCalls::start();
  ASSERT_TRUE(RadioCalls::started());
  EXPECT_FALSE(RadioCalls::lastThatMayWrite());
  EXPECT_EQ(RadioCalls::Clock::duration::zero(), RadioCalls::leftOf(10s));

  RadioCalls::noteCall("configure");
  // Kept so that the reading call further down can be shown not to move it.
  const RadioCalls::Clock::time_point called = *RadioCalls::lastThatMayWrite();
  std::this_thread::sleep_for(50ms);
  const RadioCalls::Clock::duration left = RadioCalls::leftOf(10s);
  // The sleep lasts at least 50 ms, so at most 9.95 s remain. The lower bound of 5 s leaves room
  // for a slow machine.
  EXPECT_LE(left, RadioCalls::Clock::duration(10s - 50ms));
  EXPECT_GT(left, RadioCalls::Clock::duration(5s));

  RadioCalls::noteCall("retrieve_records");
  EXPECT_EQ(called, *RadioCalls::lastThatMayWrite());
  // More than 40 ms have passed since "configure", and the result stops at zero instead of turning
  // negative.
  EXPECT_EQ(RadioCalls::Clock::duration::zero(), RadioCalls::leftOf(40ms));
}

TEST(RadioCallsTest, ATestsCallsAreCountedPerInterfaceAndOperationOnEveryThread) {
  RadioCalls::noteSent("IDL:CF/File:1.0", "read");  // before any test: not kept
  RadioCalls::beginTest();
  EXPECT_EQ(0u, RadioCalls::sentInTest());
  RadioCalls::noteSent("IDL:CF/File:1.0", "read");
  // The first read lies before the mark, so it is missing from the result below but still counts
  // as number 1.
  const std::size_t mark = RadioCalls::sentInTest();
  // The other thread's read takes number 2 without entering this thread's list, which is why the
  // next one here is number 3. Joining at once fixes that order.
  std::thread([] { RadioCalls::noteSent("IDL:CF/File:1.0", "read"); }).join();
  RadioCalls::noteSent("IDL:CF/File:1.0", "read");
  RadioCalls::noteSent("IDL:CF/ExecutableDevice:1.0", "read");
  RadioCalls::noteSent("IDL:omg.org/CosNaming/NamingContextExt:1.0", "resolve");

  // Repository ids are shortened on the way: "IDL:CF/File:1.0" becomes "CF::File", and the
  // "omg.org/" prefix is dropped. "read" on another interface has its own count.
  const std::vector<RadioCall> since = RadioCalls::sentSince(mark);
  const std::vector<RadioCall> expected = {{"CF::File", "read", 3},
                                           {"CF::ExecutableDevice", "read", 1},
                                           {"CosNaming::NamingContextExt", "resolve", 1}};
  EXPECT_EQ(expected, since);

  // A new test restarts the counts as well as the list, so the next read is number 1 again.
  RadioCalls::beginTest();
  RadioCalls::noteSent("IDL:CF/File:1.0", "read");
  EXPECT_EQ((std::vector<RadioCall>{{"CF::File", "read", 1}}), RadioCalls::sentSince(0));
}

// A call that met no object on the radio is taken back, and the next of its kind counts as it;
// one a later call of its kind was counted after is kept, as the radio counted that one.
TEST(RadioCallsTest, ACallTakenBackLeavesItsCountToTheNext) {
  RadioCalls::beginTest();
  RadioCalls::noteSent("IDL:CF/File:1.0", "_get_filePointer");
  RadioCalls::noteSent("IDL:CF/File:1.0", "_get_filePointer");
  // Takes back number 2, so the following _get_filePointer gets 2 and not 3.
  RadioCalls::forgetLastSent();
  RadioCalls::noteSent("IDL:CF/File:1.0", "_get_filePointer");
  RadioCalls::noteSent("IDL:CF/File:1.0", "read");
  std::thread([] { RadioCalls::noteSent("IDL:CF/File:1.0", "read"); }).join();
  // This thread's last call is read number 1, but the other thread has since been given number 2,
  // so the entry stays.
  RadioCalls::forgetLastSent();
  const std::vector<RadioCall> expected = {{"CF::File", "_get_filePointer", 1},
                                           {"CF::File", "_get_filePointer", 2},
                                           {"CF::File", "read", 1}};
  EXPECT_EQ(expected, RadioCalls::sentSince(0));
}

// A servant of the station's serving a call of the radio's sends calls for the test's call: the
// test's thread sees them, and no others of another thread's.
TEST(RadioCallsTest, AServantsCallsWhileServingAreTheTestsCall) {
  RadioCalls::beginTest();
  const std::size_t mark = RadioCalls::sentInTest();
  std::thread([] {
    RadioCalls::noteSent("IDL:CF/File:1.0", "sizeOf");
    // The bracket applies to the thread that calls it: "open" falls inside and is listed for the
    // test, while "sizeOf" before it and "close" after it are left out.
    RadioCalls::beginServing();
    RadioCalls::noteSent("IDL:CF/FileSystem:1.0", "open");
    RadioCalls::endServing();
    RadioCalls::noteSent("IDL:CF/File:1.0", "close");
  }).join();
  RadioCalls::noteSent("IDL:CF/ApplicationFactory:1.0", "create");
  const std::vector<RadioCall> expected = {{"CF::FileSystem", "open", 1},
                                           {"CF::ApplicationFactory", "create", 1}};
  EXPECT_EQ(expected, RadioCalls::sentSince(mark));
}

TEST(RadioCallsTest, TheInterceptorNamesTheCallsThatLeaveForAnotherProcess) {
  OmniNamesServer naming;
  ASSERT_TRUE(naming.running());
  CORBA::ORB_ptr orb = LoopbackOrb::instance().orb();
  RadioCalls::start();
  RadioCalls::beginTest();
  CORBA::Object_var object = orb->string_to_object(naming.corbaloc().c_str());
  CosNaming::NamingContext_var root = CosNaming::NamingContext::_narrow(object);
  ASSERT_FALSE(CORBA::is_nil(root));
  // Taken after _narrow, which may itself ask the server for the type with a remote call, so that
  // just the two resolves follow the mark.
  const std::size_t mark = RadioCalls::sentInTest();
  CosNaming::Name name;
  name.length(1);
  // The name element takes ownership of the duplicated string and frees it.
  name[0].id = CORBA::string_dup("nothing here");
  // The name is not bound, so each resolve ends in NotFound, yet the request has left the process
  // and is counted. Two rounds let the numbers be compared with each other, without assuming that
  // the first is 1.
  for (int i = 0; i < 2; ++i) {
    try {
      CORBA::Object_var found = root->resolve(name);
    } catch (const CosNaming::NamingContext::NotFound&) {
    }
  }
  const std::vector<RadioCall> since = RadioCalls::sentSince(mark);
  ASSERT_EQ(2u, since.size());
  // A reference made from an address names no type: the one the station narrowed it to stands.
  EXPECT_EQ("CosNaming::NamingContext", since[1].interface);
  EXPECT_EQ("resolve", since[1].operation);
  EXPECT_EQ(since[0].nth + 1, since[1].nth);
}

}  // namespace
