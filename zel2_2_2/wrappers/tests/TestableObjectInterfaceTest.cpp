// TestableObjectInterface against a scripted resource in Core's root POA: runTest with its
// declared exceptions, the values written before and after the call, the values that survive a
// failure, the invalid properties handed out, the ladder and the initialisation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/tests/ScriptedResource.h"
#include "ServantLifetime.h"
#include "wrappers/TestableObjectInterface.h"
#include "wrappers/TestableObjectStatusTable.h"

namespace {

using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = TestableObjectStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// Builds one property per id, all with the same value, stored in the Any as an unsigned long; the
// log lines therefore call it "kind: ulong". No ids give an empty sequence.
CF::Properties levels(const Strings& ids, CORBA::ULong value) {
  CF::Properties properties;
  // The length has to be set first, since a CORBA sequence may only be indexed below its length.
  properties.length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    properties[i].id = ids[i].c_str();
    properties[i].value <<= value;
  }
  return properties;
}

// Reads the value of a sequence that must hold exactly one unsigned long. The length is tested
// first, so an empty sequence is not indexed. Otherwise it records a failure and returns what it
// has, 0 when nothing was extracted.
CORBA::ULong valueOf(const CF::Properties& properties) {
  CORBA::ULong value = 0;
  EXPECT_TRUE(properties.length() == 1 && (properties[0].value >>= value));
  return value;
}

// Each test gets a fresh servant and a wrapper already bound to it. The members are built in the
// order they are declared, so the orb must stay ahead of the servant, which is activated in its
// root POA, and is destroyed after it.
class TestableObjectInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(testable.initializeInterface(servant.reference<CF::TestableObject>(), results), 0u);
    // Drops the lines the initialisation logged, so that a test can compare the captured lines
    // from its own first call on.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedResource> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  TestableObjectInterface testable;
  MessageCapture capture;
};

// Runs success, the two declared exceptions and the system exceptions through the same call and
// checks code, values, invalid list and INF lines for each.
TEST_F(TestableObjectInterfaceTest, RunTestMapsEveryOutcome) {
  struct Outcome {
    wrappertest::Rung rung;
    Strings invalidIds;  // handed out; "kept" where nothing is
  };
  // The rung's fields are its name, what the servant raises (null for success), the expected code
  // and the expected INF lines.
  std::vector<Outcome> outcomes = {
      {{"success", nullptr, 0, {}}, {"kept"}},
      {{"UnknownTest",
        raising(CF::TestableObject::UnknownTest()),
        Codes::kUnknownTest,
        {"runTest operation raised UnknownTest exception.",
         "UnknownTest exception ID: IDL:CF/TestableObject/UnknownTest:1.0."}},
       {"kept"}},
      {{"UnknownProperties",
        raising(CF::UnknownProperties(levels({"LEVEL", "GAIN"}, 0))),
        Codes::kUnknownProperties,
        {"runTest operation raised UnknownProperties exception.",
         "UnknownProperties exception ID: IDL:CF/UnknownProperties:1.0.",
         "There are 2 unknown properties."}},
       {"LEVEL", "GAIN"}},
  };
  for (const wrappertest::Rung& rung : wrappertest::systemRungs())
    outcomes.push_back({rung, {"kept"}});
  for (const Outcome& outcome : outcomes) {
    SCOPED_TRACE(outcome.rung.name);
    // The success entry has an empty function, which must not be handed to the script.
    if (outcome.rung.raise) servant->script.raiseNext(outcome.rung.raise);
    // The three numbers differ so that the result tells its source: 5 is what the test put in, 3
    // is the test id the servant writes back, and 0 is the value in the exception's list.
    CF::Properties values = levels({"LEVEL"}, 5);
    // Filled beforehand so that an untouched list can be told from an emptied one. For
    // UnknownProperties the result is exactly LEVEL and GAIN, so the exception's list replaces
    // "kept" and is not added to it.
    CF::Properties invalid = levels({"kept"}, 0);
    CResultsString results;
    EXPECT_EQ(testable.runTest(3, values, invalid, results), outcome.rung.code);
    // The component answers every value with the test id; a failure leaves the values alone.
    EXPECT_EQ(valueOf(values), outcome.rung.code == 0 ? 3u : 5u);
    Strings invalidIds;
    for (CORBA::ULong i = 0; i < invalid.length(); ++i) invalidIds.emplace_back(invalid[i].id.in());
    EXPECT_EQ(invalidIds, outcome.invalidIds);
    // Only the INF lines are compared here; the DBG lines around the call are checked in the next
    // test.
    EXPECT_EQ(
        wrappertest::firstOf(textsAt(capture.take().lines, CLogMsg::INF), outcome.rung.infLines),
        outcome.rung.infLines);
  }
  // One servant call per outcome, with those that raise counted too: three written out above and
  // four from systemRungs. A rung added there changes this number.
  EXPECT_EQ(servant->count("runTest"), 7);
}

TEST_F(TestableObjectInterfaceTest, TheValuesAreWrittenBeforeAndAfterTheCall) {
  // Goes in as 5 and comes back as 9, the test id, so the two logged property lines cannot be
  // mistaken for each other.
  CF::Properties values = levels({"LEVEL"}, 5);
  CResultsString results;
  EXPECT_EQ(testable.runTest(9, values, results), 0u);
  // An empty sequence still reaches the call and is logged as "Empty property sequence" both
  // before and after it.
  CF::Properties none;
  EXPECT_EQ(testable.runTest(1, none, results), 0u);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, "Calling runTest with: "},
                               {CLogMsg::DBG, "testid: 9"},
                               {CLogMsg::DBG, "testValues: Property: LEVEL; kind: ulong; value: 5"},
                               {CLogMsg::DBG, "testValues after calling runTest"},
                               {CLogMsg::DBG, "Property: LEVEL; kind: ulong; value: 9"},
                               {CLogMsg::DBG, "Calling runTest with: "},
                               {CLogMsg::DBG, "testid: 1"},
                               {CLogMsg::DBG, "testValues: Empty property sequence"},
                               {CLogMsg::DBG, "testValues after calling runTest"},
                               {CLogMsg::DBG, "Empty property sequence"}}));

  // By now values holds 9, while the exception carries LEVEL with 0. The last line showing 0
  // therefore proves that the exception's properties are logged, not the caller's.
  servant->script.raiseNext(raising(CF::UnknownProperties(levels({"LEVEL"}, 0))));
  EXPECT_EQ(testable.runTest(9, values, results), Codes::kUnknownProperties);
  const auto lines = capture.take().lines;
  EXPECT_EQ(lines.back(), (Line{CLogMsg::DBG, "Property: LEVEL; kind: ulong; value: 0"}));
}

// Takes a second wrapper through nil, valid and nil again, with a runTest before and after, while
// the fixture's own wrapper stays bound.
TEST_F(TestableObjectInterfaceTest, NotInitialisedAndInitialisation) {
  TestableObjectInterface other;
  CResultsString results;
  CF::Properties values = levels({"LEVEL"}, 5);
  CF::Properties invalid;
  EXPECT_EQ(other.runTest(1, values, invalid, results), Codes::kNotInitialized);
  EXPECT_EQ(other.initializeInterface(CF::TestableObject::_nil(), results), Codes::kNullParameter);
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::TestableObject>(), results), 0u);
  // A nil object after a good one does not leave the old reference in place: the overwriting line
  // is logged before the nil one, and the next runTest is refused as not initialised.
  EXPECT_EQ(other.initializeInterface(CF::TestableObject::_nil(), results), Codes::kNullParameter);
  EXPECT_EQ(other.runTest(1, values, results), Codes::kNotInitialized);
  EXPECT_EQ(valueOf(values), 5u);
  EXPECT_EQ(servant->count("runTest"), 0);
  // Neither refused runTest logs "Calling runTest with: ", so the check for initialisation comes
  // before the trace of the arguments.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::INF, "Testable Object Interface has not been initialized"},
                {CLogMsg::INF,
                 "A nil CORBA object was passed to the TestableObject initializeInterface."},
                {CLogMsg::DBG, "TestableObject was initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the TestableObject interface."},
                {CLogMsg::INF,
                 "A nil CORBA object was passed to the TestableObject initializeInterface."},
                {CLogMsg::INF, "Testable Object Interface has not been initialized"}}));
  // Registered by the construction alone.
  EXPECT_EQ(getStatusString(Codes::kUnknownProperties),
            "Ostrana Req. 31: runTest() threw an unknown properties exception");
}

}  // namespace
