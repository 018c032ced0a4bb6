// PortSupplierInterface against a scripted resource in Core's root POA: getPort with UnknownPort,
// a nil port handed over as it came, the ladder, the not-initialised answer that is also left as
// the results' status code, and the initialisation, which registers the family only on success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/PortSupplierInterface.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "wrappers/tests/ScriptedPort.h"
#include "wrappers/tests/ScriptedResource.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = PortSupplierStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// Checks how a port is fetched by name through the wrapper, with a scripted resource that has been
// told which object to hand out under which name. The set-up registers a live port as DATA and a
// nil one as NONE, initialises the wrapper and drops the lines written so far. One test then runs
// success, the system rungs and UnknownPort through getPort, and the others look at the nil port,
// the wrapper without a component and the initialisation. Return codes, the reference handed out,
// the servant's call count and the captured lines are compared together.
class PortSupplierInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    // The variable owns the reference and releases it at the end of the set-up; providePort is
    // handed it through in(), which gives no ownership away.
    CORBA::Object_var reference = port.reference();
    servant->providePort("DATA", reference.in());
    servant->providePort("NONE", CORBA::Object::_nil());
    CResultsString results;
    ASSERT_EQ(supplier.initializeInterface(servant.reference<CF::PortSupplier>(), results), 0u);
    capture.clear();
  }

  // Has to come before the two servants, which are activated in its root POA during construction.
  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedResource> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedResource);
  sca::ActiveServant<wrappertest::ScriptedPort> port =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedPort);
  PortSupplierInterface supplier;
  MessageCapture capture;
};

TEST_F(PortSupplierInterfaceTest, GetPortMapsEveryOutcome) {
  // The rung type is enough for the declared exception too, since UnknownPort carries no data that
  // the wrapper would have to hand out.
  std::vector<wrappertest::Rung> outcomes = wrappertest::systemRungs();
  outcomes.insert(outcomes.begin(), {"success", nullptr, 0, {}});
  outcomes.push_back({"UnknownPort",
                      raising(CF::PortSupplier::UnknownPort()),
                      Codes::kUnknownPort,
                      {"getPort operation raised UnknownPort exception.",
                       "UnknownPort exception ID: IDL:CF/PortSupplier/UnknownPort:1.0."}});
  CORBA::Object_var expected = port.reference();
  for (const wrappertest::Rung& outcome : outcomes) {
    SCOPED_TRACE(outcome.name);
    // The success row has an empty function, so the servant's script is left alone and the
    // provided port comes back.
    if (outcome.raise) servant->script.raiseNext(outcome.raise);
    // A new, nil variable for each row, so a port fetched in the success row cannot be mistaken
    // for the result of a failing one.
    CORBA::Object_var got;
    CResultsString results;
    EXPECT_EQ(supplier.getPort(got, "DATA", results), outcome.code);
    // Both directions in one check: code 0 must come with the registered port, and another code
    // must not. The nil test stands first so that _is_equivalent is not called through a nil
    // reference.
    EXPECT_EQ(!CORBA::is_nil(got.in()) && got->_is_equivalent(expected.in()), outcome.code == 0);
    const auto lines = capture.take().lines;
    EXPECT_EQ(lines.front(), (Line{CLogMsg::DBG, "Calling getPort with port name DATA"}));
    EXPECT_EQ(wrappertest::firstOf(textsAt(lines, CLogMsg::INF), outcome.infLines),
              outcome.infLines);
    // After a call that was made, the code is in the return value alone, even when it failed. Only
    // the not-initialised answer is expected to set it in the results as well.
    EXPECT_EQ(results.StatusCode(), 0u);
  }
  // One success, four system rungs and one UnknownPort make 6; a call that raised is counted too.
  EXPECT_EQ(servant->count("getPort"), 6);
}

TEST_F(PortSupplierInterfaceTest, ANilPortIsHandedOverAsItCame) {
  // Starts out with a live reference, so finding it nil afterwards proves that the wrapper
  // replaced it.
  CORBA::Object_var got = port.reference();
  CResultsString results;
  EXPECT_EQ(supplier.getPort(got, "NONE", results), 0u);
  EXPECT_TRUE(CORBA::is_nil(got.in()));
  EXPECT_EQ(texts(capture.take().lines),
            (Strings{"Calling getPort with port name NONE", "The retrieved port is nil."}));
  // A name the component does not know.
  EXPECT_EQ(supplier.getPort(got, "KIVO_INVALID_PORT", results), Codes::kUnknownPort);
}

// The check for a component comes before the trace here: no "Calling getPort" line is expected for
// either refused call, while PortInterface writes its trace first.
TEST_F(PortSupplierInterfaceTest, NotInitialisedLeavesItsCodeInTheResults) {
  PortSupplierInterface never;
  CResultsString results;
  CORBA::Object_var got;
  EXPECT_EQ(never.getPort(got, "DATA", results), Codes::kNotInitialized);
  EXPECT_EQ(results.StatusCode(), Codes::kNotInitialized);
  supplier.uninitialize(results);
  EXPECT_EQ(supplier.getPort(got, "DATA", results), Codes::kNotInitialized);
  // The second refused call was made on a wrapper that had this servant, so the count of 0 shows
  // that uninitialize let go of it.
  EXPECT_EQ(servant->count("getPort"), 0);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::INF, "PortSupplier Interface has not been initialized"},
                               {CLogMsg::DBG, "Interface uninitialized."},
                               {CLogMsg::INF, "PortSupplier Interface has not been initialized"}}));
}

// Three initialisations in a row: nil, good, nil. The good one writes no overwriting line, since
// the refused nil before it left nothing to overwrite; the last one writes that line before it
// refuses the nil.
TEST_F(PortSupplierInterfaceTest, InitialisationLines) {
  CResultsString results;
  PortSupplierInterface other;
  EXPECT_EQ(other.initializeInterface(CF::PortSupplier::_nil(), results), Codes::kNullParameter);
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::PortSupplier>(), results), 0u);
  EXPECT_EQ(other.initializeInterface(CF::PortSupplier::_nil(), results), Codes::kNullParameter);
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{
                {CLogMsg::INF, "NULL parameter passed to PortSupplier Interface initialize."},
                {CLogMsg::INF, "Internal Test Error"},
                {CLogMsg::DBG, "PortSupplierInterface initialized successfully."},
                {CLogMsg::DBG, "Overwriting previous instance of the PortSupplier interface."},
                {CLogMsg::INF, "NULL parameter passed to PortSupplier Interface initialize."},
                {CLogMsg::INF, "Internal Test Error"}}));
  EXPECT_EQ(getStatusString(Codes::kUnknownPort), "An unknown port exception is raised");
}

}  // namespace
