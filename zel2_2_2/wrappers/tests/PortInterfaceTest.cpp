// PortInterface against a scripted port in Core's root POA: connectPort and disconnectPort with
// their declared exceptions and the error code and message handed out, the ladder, the trace line
// written even before the not-initialised answer, and an initialisation that keeps the first port
// when a second one is nil.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/PortInterface.h"
#include "wrappers/PortStatusTable.h"
#include "wrappers/tests/ScriptedPort.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::textsAt;
using Codes = PortStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// Drives the wrapper through a table of operations and expected outcomes, with a servant that
// raises whatever the test arms it with. For a row the loop arms the servant, calls the worker
// form, and compares the return code, error code, message and captured lines. The declared
// exceptions come from the table; a success row and the system rungs are added at run time, so
// both operations face the same ladder. The remaining tests step by hand through the shorter
// forms, a wrapper without a port and a change of port. They all rely on the fixture having
// initialised the wrapper and emptied the capture first.
struct Outcome {
  const char* name;
  std::function<void()> raise;
  uint32_t code;
  Strings infLines;
  CORBA::UShort errorCode;  // what the worker form hands back; 7 and "kept" before the call
  const char* message;
};

// One operation with its call reduced to a common signature, so that a single loop can run them
// all. The trace is the DBG line expected first, whatever the outcome.
struct Operation {
  const char* name;
  std::function<uint32_t(PortInterface&, CORBA::Object_ptr connection, CORBA::UShort&, std::string&,
                         CResultsString&)>
      call;
  const char* trace;
  std::vector<Outcome> declared;
};

// The order counts: the success row of connectPort makes the connection C1 that the success row of
// disconnectPort takes away again, which the closing check on C1 needs.
const Operation kOperations[] = {
    {"connectPort",
     [](auto& port, auto connection, auto& code, auto& message, auto& r) {
       // The call is given a reference of its own, so the one the test holds stays valid for the
       // following rows.
       return port.connectPort(CORBA::Object::_duplicate(connection), "C1", code, message, r);
     },
     "Performing connectPort on connectionID: C1",
     {{"InvalidPort",
       raising(CF::Port::InvalidPort(2, "wrong type")),
       Codes::kInvalidPort,
       {"PortInterface connectPort InvalidPort exception", "error code: 2.", "message: wrong type"},
       2,
       "wrong type"},
      {"OccupiedPort",
       raising(CF::Port::OccupiedPort()),
       Codes::kOccupiedPort,
       {"PortInterface connectPort OccupiedPort exception."},
       0,
       ""}}},
    {"disconnectPort",
     [](auto& port, auto, auto& code, auto& message, auto& r) {
       // The connection argument is ignored here, because a disconnect goes by the identifier
       // alone.
       return port.disconnectPort("C1", code, message, r);
     },
     "Performing disconnectPort on connectionID: C1",
     {{"InvalidPort",
       raising(CF::Port::InvalidPort(3, "no such id")),
       Codes::kInvalidPort,
       {"PortInterface disconnectPort InvalidPort exception.", "error code: 3.",
        "message: no such id"},
       3,
       "no such id"}}},
};

class PortInterfaceTest : public ::testing::Test {
 protected:
  // A failed assertion here ends the set-up, and GoogleTest then skips the test body, so no test
  // runs with a wrapper that has no port.
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(port.initializeInterface(servant.reference<CF::Port>(), results), 0u);
    // Initialising writes a line of its own. Without this the first captured line would not be the
    // operation's trace.
    capture.clear();
  }

  // Declared first because the servants below are activated in its root POA while the members are
  // constructed. Members are destroyed in reverse, so the ORB also outlives them.
  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedPort> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedPort);
  // Any object will do as the connection.
  sca::ActiveServant<wrappertest::ScriptedPort> connection =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedPort);
  PortInterface port;
  MessageCapture capture;
};

TEST_F(PortInterfaceTest, EveryOperationMapsEveryOutcome) {
  CORBA::Object_var other = connection.reference();
  for (const Operation& operation : kOperations) {
    // A copy, because the table is const and the shared rows are added to it here.
    std::vector<Outcome> outcomes = operation.declared;
    // The empty function marks a row in which nothing is raised. The expected 0 and empty text
    // differ from the 7 and "kept" set before the call, so success too has to clear both.
    outcomes.insert(outcomes.begin(), {"success", nullptr, 0, {}, 0, ""});
    // A completed call has cleared the error code and message before it failed.
    for (const wrappertest::Rung& rung : wrappertest::systemRungs())
      outcomes.push_back({rung.name, rung.raise, rung.code, rung.infLines, 0, ""});
    for (const Outcome& outcome : outcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // The exception is armed for the next call only, so it has to be set again for each row that
      // wants one.
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // Neither value is an expected result of a row, so an argument the wrapper left untouched
      // shows up as a failure.
      CORBA::UShort errorCode = 7;
      std::string message = "kept";
      CResultsString results;
      EXPECT_EQ(operation.call(port, other.in(), errorCode, message, results), outcome.code);
      EXPECT_EQ(errorCode, outcome.errorCode);
      EXPECT_EQ(message, outcome.message);
      // Taking the lines also empties the capture. Otherwise the first line in the disconnectPort
      // rows would still be the trace of connectPort.
      const auto lines = capture.take().lines;
      EXPECT_EQ(lines.front(), (Line{CLogMsg::DBG, operation.trace}));
      EXPECT_EQ(wrappertest::firstOf(textsAt(lines, CLogMsg::INF), outcome.infLines),
                outcome.infLines);
    }
  }
  EXPECT_TRUE(servant->connected("C1") == false);
  // Calls that raise are recorded as well. For connectPort that is one success, four system rungs
  // and two declared exceptions, which makes 7; disconnectPort declares one exception, which makes
  // 6.
  EXPECT_EQ(servant->operations().size(), 7u + 6u);
}

// The forms without error code and message must reach the servant too, so its own record of the
// connection is checked after each call and not just the return code.
TEST_F(PortInterfaceTest, ThePublicFormsConnectAndDisconnect) {
  CResultsString results;
  EXPECT_EQ(port.connectPort(connection.reference(), "C2", results), 0u);
  EXPECT_TRUE(servant->connected("C2"));
  EXPECT_EQ(port.disconnectPort("C2", results), 0u);
  EXPECT_FALSE(servant->connected("C2"));
}

// Covers both ways of having no port: a wrapper that was never initialised and one that was
// uninitialised after a good start.
TEST_F(PortInterfaceTest, NotInitialisedStillWritesWhatItWasAskedToDo) {
  PortInterface never;
  CResultsString results;
  CORBA::UShort errorCode = 7;
  std::string message = "kept";
  EXPECT_EQ(never.connectPort(connection.reference(), "C1", errorCode, message, results),
            Codes::kNotInitialized);
  EXPECT_EQ(never.disconnectPort("C1", errorCode, message, results), Codes::kNotInitialized);
  // The two outputs are cleared only once the wrapper knows it has a port, so the caller's 7 and
  // "kept" survive this answer, unlike in a completed call.
  EXPECT_EQ(errorCode, 7u);
  EXPECT_EQ(message, "kept");
  port.uninitialize(results);
  EXPECT_EQ(port.disconnectPort("C1", results), Codes::kNotInitialized);
  // The fixture's wrapper did have this port, so an empty record shows that uninitialize cut the
  // way to it.
  EXPECT_TRUE(servant->operations().empty());
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{{CLogMsg::DBG, "Performing connectPort on connectionID: C1"},
                         {CLogMsg::INF, "PortInterface Interface has not been initialized."},
                         {CLogMsg::DBG, "Performing disconnectPort on connectionID: C1"},
                         {CLogMsg::INF, "PortInterface Interface has not been initialized."},
                         {CLogMsg::DBG, "Interface uninitialized."},
                         {CLogMsg::DBG, "Performing disconnectPort on connectionID: C1"},
                         {CLogMsg::INF, "PortInterface Interface has not been initialized."}}));
}

// Tells the two ports apart by which servant sees a call: the connect must arrive at the first
// port, and the disconnect at the one that replaced it.
TEST_F(PortInterfaceTest, ANilPortLeavesTheWrapperWithItsFirstPort) {
  CResultsString results;
  EXPECT_EQ(port.initializeInterface(CF::Port::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(port.connectPort(connection.reference(), "C3", results), 0u);
  EXPECT_TRUE(servant->connected("C3"));
  // A second good port is taken without a line of overwriting.
  EXPECT_EQ(port.initializeInterface(connection.reference<CF::Port>(), results), 0u);
  EXPECT_EQ(port.disconnectPort("C3", results), 0u);
  // The first servant still holds C3 because the disconnect went to the second one, whose record
  // on the next line has exactly that call.
  EXPECT_TRUE(servant->connected("C3"));
  EXPECT_EQ(connection->operations(), Strings{"disconnectPort C3"});

  // Nothing was taken since the set-up, so this one list covers the refused nil, the connect, the
  // second initialisation and the disconnect.
  const auto lines = capture.take().lines;
  EXPECT_EQ(lines.front(), (Line{CLogMsg::INF, "PortInterface CF::Port pointer is nil."}));
  EXPECT_EQ(textsAt(lines, CLogMsg::DBG),
            (Strings{"Performing connectPort on connectionID: C3",
                     "PortInterface initialized successfully.",
                     "Performing disconnectPort on connectionID: C3"}));
  // With no earlier port to fall back on, a refused nil leaves the wrapper uninitialised, where
  // the fixture's wrapper went on working.
  PortInterface never;
  EXPECT_EQ(never.initializeInterface(CF::Port::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(never.connectPort(connection.reference(), "C4", results), Codes::kNotInitialized);
  EXPECT_EQ(getStatusString(Codes::kNilObject),
            "Unable to  initialize the Port Interface.  The object pointer is nil.");
}

}  // namespace
