// PropertySetInterface against a scripted resource in Core's root POA: configure and query with
// their declared exceptions, the invalid properties and message handed out, the request that
// survives a failed query, the ladder, and the initialisation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/PropertySetInterface.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/tests/ScriptedResource.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = PropertySetStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// Tests configure and query through the wrapper, with property sequences built from plain lists of
// identifiers and turned back into such lists for comparison. An entry's value is its position
// counted from one, so {A, B} becomes A = 1 and B = 2. A table gives each operation's declared
// exceptions with the expected code, lines, invalid properties and message; the loop adds success
// and the system rungs and arms the servant's script. The other tests follow the values sent and
// received, the wrapper without a component and repeated initialisation.
CF::Properties propertiesOf(const Strings& ids) {
  CF::Properties properties;
  properties.length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    // Assigning a const char* makes the member take a copy, as the CORBA C++ mapping has it, so
    // the strings in ids may go away afterwards.
    properties[i].id = ids[i].c_str();
    // The explicit type decides what the Any holds. The trace test expects it as "kind: ulong" and
    // extracts it as CORBA::ULong.
    properties[i].value <<= CORBA::ULong(i + 1);
  }
  return properties;
}

// Values are left out on purpose of the comparison: the lists made with it show which properties
// are present and in what order, not what they hold.
Strings idsOf(const CF::Properties& properties) {
  Strings ids;
  for (CORBA::ULong i = 0; i < properties.length(); ++i) ids.emplace_back(properties[i].id.in());
  return ids;
}

// What one of an operation's own exceptions does.
struct Declared {
  const char* name;
  std::function<void()> raise;
  uint32_t code;
  Strings infLines;
  Strings invalidIds;   // handed out
  const char* message;  // handed out; "kept" where it is not
};

// Both operations are brought to one signature so that the loop can treat them alike, though query
// has no message to fill.
struct Operation {
  const char* name;
  // The worker form; the request is {A, B}.
  std::function<uint32_t(PropertySetInterface&, CF::Properties& request, CF::Properties& invalid,
                         std::string& message, CResultsString&)>
      call;
  std::vector<Declared> declared;
};

// configure reports invalid properties with two exceptions, of which InvalidConfiguration alone
// carries a message; the PartialConfiguration row therefore expects the caller's "kept" to
// survive.
const Operation kOperations[] = {
    {"configure",
     [](auto& ps, auto& request, auto& invalid, auto& message, auto& r) {
       return ps.configure(request, invalid, message, r);
     },
     {{"PartialConfiguration",
       raising(CF::PropertySet::PartialConfiguration(propertiesOf({"B"}))),
       Codes::kPartialConfiguration,
       {"PartialConfiguration exception ID: IDL:CF/PropertySet/PartialConfiguration:1.0.",
        "Number of invalid properties:  1"},
       {"B"},
       "kept"},
      {"InvalidConfiguration",
       raising(CF::PropertySet::InvalidConfiguration("out of range", propertiesOf({"A", "B"}))),
       Codes::kInvalidConfiguration,
       {"InvalidConfiguration exception ID: IDL:CF/PropertySet/InvalidConfiguration:1.0.",
        "InvalidConfiguration exception message: out of range.", "There are 2 invalid properties."},
       {"A", "B"},
       "out of range"}}},
    {"query",
     [](auto& ps, auto& request, auto& invalid, auto&, auto& r) {
       // The message parameter has no name and is not passed on, so it stays "kept" in each query
       // row.
       return ps.query(request, invalid, r);
     },
     {{"UnknownProperties",
       raising(CF::UnknownProperties(propertiesOf({"B"}))),
       Codes::kUnknownProperties,
       {"UnknownProperties exception ID: IDL:CF/UnknownProperties:1.0.",
        "There are 1 unknown properties."},
       {"B"},
       "kept"}}},
};

class PropertySetInterfaceTest : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture object. The lines of the initialisation are dropped, so
  // a test that compares the whole capture sees just its own.
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(propertySet.initializeInterface(servant.reference<CF::PropertySet>(), results), 0u);
    capture.clear();
  }

  // The servant below is activated in this ORB's root POA, so the ORB must be constructed first
  // and destroyed last.
  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedResource> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  PropertySetInterface propertySet;
  MessageCapture capture;
};

TEST_F(PropertySetInterfaceTest, EveryOperationMapsEveryOutcome) {
  const CF::Properties request = propertiesOf({"A", "B"});
  for (const Operation& operation : kOperations) {
    std::vector<Declared> outcomes = operation.declared;
    // Success leaves the invalid list and the message alone, unlike PortInterface, which clears
    // its outputs on a completed call. The same is expected of the system rungs.
    outcomes.insert(outcomes.begin(), {"success", nullptr, 0, {}, {"kept"}, "kept"});
    for (const wrappertest::Rung& rung : wrappertest::systemRungs())
      outcomes.push_back({rung.name, rung.raise, rung.code, rung.infLines, {"kept"}, "kept"});
    for (const Declared& outcome : outcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // Arming is skipped for the success row, whose function is empty.
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // The request is passed by non-const reference, and query writes its answer into it. A copy
      // per row keeps one row's answer out of the next request.
      CF::Properties asked = request;
      // An identifier that is in no expected exception, so a list the wrapper did not touch can be
      // told from one it replaced.
      CF::Properties invalid = propertiesOf({"kept"});
      std::string message = "kept";
      CResultsString results;
      EXPECT_EQ(operation.call(propertySet, asked, invalid, message, results), outcome.code);
      EXPECT_EQ(idsOf(invalid), outcome.invalidIds);
      EXPECT_EQ(message, outcome.message);
      // A failed query leaves the request as it was.
      EXPECT_EQ(idsOf(asked), (Strings{"A", "B"}));
      EXPECT_EQ(wrappertest::firstOf(textsAt(capture.take().lines, CLogMsg::INF), outcome.infLines),
                outcome.infLines);
    }
  }
  // configure makes one successful call, four for the system rungs and two for its own exceptions,
  // 7 together; query has one exception of its own and comes to 6.
  EXPECT_EQ(servant->count("configure"), 7);
  EXPECT_EQ(servant->count("query"), 6);
}

// Follows one value there and back: A = 1 is configured, the resource keeps it, and the empty
// query returns it with its type.
TEST_F(PropertySetInterfaceTest, ConfigureAndQueryWriteWhatTheySendAndReceive) {
  CResultsString results;
  CF::Properties values = propertiesOf({"A"});
  EXPECT_EQ(propertySet.configure(values, results), 0u);
  // An empty request asks for everything the component has.
  CF::Properties everything;
  EXPECT_EQ(propertySet.query(everything, results), 0u);
  // An assertion and not an expectation, because the lines below index the first element.
  ASSERT_EQ(idsOf(everything), Strings{"A"});
  CORBA::ULong value = 0;
  // Extraction succeeds only if the Any holds an unsigned long, so this checks the type as well as
  // fetching the value.
  EXPECT_TRUE(everything[0].value >>= value);
  EXPECT_EQ(value, 1u);
  // Taking the lines here also empties the capture for the second half of the test. The empty
  // request is written as "Empty property sequence" before the call, and the answer after it.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, "Calling configure with these properties:"},
                               {CLogMsg::DBG, "Property: A; kind: ulong; value: 1"},
                               {CLogMsg::DBG, "Calling query."},
                               {CLogMsg::DBG, "Empty property sequence"},
                               {CLogMsg::DBG, "Properties after calling query:"},
                               {CLogMsg::DBG, "Property: A; kind: ulong; value: 1"}}));

  // The lists an exception carries follow their count at DBG, an empty one too.
  servant->script.raiseNext(raising(CF::PropertySet::PartialConfiguration(CF::Properties())));
  // Filled beforehand, because the exception carries an empty list: the length must drop from 1 to
  // 0, which shows that an empty list replaces the caller's as well.
  CF::Properties invalid = propertiesOf({"kept"});
  EXPECT_EQ(propertySet.configure(values, invalid, results), Codes::kPartialConfiguration);
  EXPECT_EQ(invalid.length(), 0u);
  const auto lines = capture.take().lines;
  // Just the last two lines matter here; the trace of the configured properties and the
  // exception's identifier come before them.
  EXPECT_EQ(std::vector<Line>(lines.end() - 2, lines.end()),
            (std::vector<Line>{{CLogMsg::INF, "Number of invalid properties:  0"},
                               {CLogMsg::DBG, "Empty property sequence"}}));
}

// Goes through the short and the long form of both operations, since either could be the one that
// forgets the check.
TEST_F(PropertySetInterfaceTest, NotInitialisedAnswersWithoutACall) {
  PropertySetInterface never;
  CResultsString results;
  CF::Properties properties = propertiesOf({"A"});
  CF::Properties invalid;
  std::string message;
  EXPECT_EQ(never.configure(properties, results), Codes::kNotInitialized);
  EXPECT_EQ(never.configure(properties, invalid, message, results), Codes::kNotInitialized);
  EXPECT_EQ(never.query(properties, results), Codes::kNotInitialized);
  EXPECT_EQ(never.query(properties, invalid, results), Codes::kNotInitialized);
  EXPECT_TRUE(servant->operations().empty());
  // Four calls give exactly four lines, so a refused call does not write the properties it was
  // asked to send.
  EXPECT_EQ(texts(capture.take().lines),
            Strings(4, "Property Set Interface has not been initialized!"));
}

// The three initialisations are nil, good, nil, followed by a query that shows what state the last
// one left behind.
TEST_F(PropertySetInterfaceTest, InitialisationLines) {
  CResultsString results;
  PropertySetInterface other;
  EXPECT_EQ(other.initializeInterface(CF::PropertySet::_nil(), results), Codes::kNullParameter);
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::PropertySet>(), results), 0u);
  EXPECT_EQ(other.initializeInterface(CF::PropertySet::_nil(), results), Codes::kNullParameter);
  CF::Properties properties;
  // The refused nil has cost the wrapper its component. This differs from PortInterface, which
  // goes on with its first port.
  EXPECT_EQ(other.query(properties, results), Codes::kNotInitialized);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::INF, "NULL parameter passed to PropertySetInterface initialize."},
                {CLogMsg::INF, "Internal Test Error"},
                {CLogMsg::DBG, "PropertySetInterface initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the PropertySetInterface."},
                {CLogMsg::INF, "NULL parameter passed to PropertySetInterface initialize."},
                {CLogMsg::INF, "Internal Test Error"},
                {CLogMsg::INF, "Property Set Interface has not been initialized!"}}));
  EXPECT_EQ(getStatusString(Codes::kPartialConfiguration),
            "configure() threw an partial configuration exception");
}

}  // namespace
