// DeviceInterface against a scripted device in Core's root POA: every operation's success lines
// and answers, its declared exceptions with their lines and copied-out data, the ladder, the
// not-initialised answer, the initialisation, and the wait for an administrative state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/tests/ScriptedDevice.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::oneProperty;
using wrappertest::raising;
using wrappertest::textsAt;
using Codes = DeviceStatusTable;
using Line = MessageCapture::Line;
using Lines = std::vector<Line>;
using Strings = std::vector<std::string>;

// Members are built in the order they are declared and destroyed in reverse. The ORB must
// therefore come first: the servant's initialiser activates the device in its root POA, and the
// device is dropped again while that POA still exists.
class DeviceInterfaceTest : public ::testing::Test {
 protected:
  // The timeout case at the end of this suite goes through all ten of its waits, so the scale has
  // to be set before a test runs. The final 1 makes setenv replace a value already in the
  // environment.
  static void SetUpTestSuite() { ::setenv("KIVO_WAIT_SCALE", "0.001", 1); }
  void SetUp() override {
    // A fatal assertion in SetUp keeps the test body from running, so no test goes on with an ORB
    // that did not start or a wrapper that holds no device.
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(device.initializeInterface(servant.reference<CF::Device>(), results), 0u);
    // Initialising writes lines of its own. Without this clear they would head the first take() of
    // a test and break the exact comparisons.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedDevice> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedDevice);
  DeviceInterface device;
  MessageCapture capture;
};

// The worker forms' out-parameters, as the capacity operations hand them back.
struct Outs {
  // Both members start with a recognisable value, so a test can tell an out-parameter that was
  // left alone ("KEPT", "kept") from one that was filled from an exception.
  CF::Properties invalid = oneProperty("KEPT", CORBA::Long(5));
  std::string message = "kept";
};

struct Operation {
  const char* name;
  // One signature for all rows: a lambda that needs no out-parameters ignores the Outs, and values
  // it reads back stay local to it. The returned number is the wrapper's status code, 0 for
  // success.
  std::function<uint32_t(DeviceInterface&, Outs&, CResultsString&)> call;
  Lines success;  // every line of a call that raises nothing
};

// The table drives two tests. One runs each row through its success and its exceptions; the other
// calls each row on a wrapper without a device and derives its expected line count from size(), so
// a new row is covered by both. Being a local static, the table is built once, on the first call.
const std::vector<Operation>& operations() {
  static const std::vector<Operation> all = {
      {"usageState",
       [](auto& d, auto&, auto& r) {
         // The state needs no starting value, because a row is judged only by its code and lines.
         // That the answer reaches the caller is checked in AnswersAsTheDeviceGivesThem.
         CF::Device::UsageType state;
         return d.usageState(state, r);
       },
       {{CLogMsg::DBG, "Calling Device's usageState"},
        {CLogMsg::DBG, "The retrieved usageState is IDLE"}}},
      {"adminState",
       [](auto& d, auto&, auto& r) {
         CF::Device::AdminType state;
         return d.adminState(state, r);
       },
       {{CLogMsg::DBG, "Calling Device's adminState"},
        {CLogMsg::DBG, "The retrieved adminState is UNLOCKED"}}},
      {"setAdminState",
       [](auto& d, auto&, auto& r) { return d.setAdminState(CF::Device::LOCKED, r); },
       {{CLogMsg::DBG, "Set the adminState to LOCKED"}}},
      {"operationalState",
       [](auto& d, auto&, auto& r) {
         CF::Device::OperationalType state;
         return d.operationalState(state, r);
       },
       {{CLogMsg::DBG, "Calling Device's operationalState"},
        {CLogMsg::DBG, "The retrieved operationalState is ENABLED"}}},
      {"softwareProfile",
       [](auto& d, auto&, auto& r) {
         std::string profile;
         return d.softwareProfile(profile, r);
       },
       {{CLogMsg::DBG, "Calling Device's softwareProfile"},
        {CLogMsg::DBG, "The retrieved softwareProfile is /devices/Device.spd.xml"}}},
      {"label",
       [](auto& d, auto&, auto& r) {
         std::string label;
         return d.label(label, r);
       },
       {{CLogMsg::DBG, "Calling Device's label"}, {CLogMsg::DBG, "The retrieved label is Device"}}},
      {"compositeDevice",
       [](auto& d, auto&, auto& r) {
         // The scripted device has no composite unless a test gives it one. A nil answer counts as
         // success here: the code is 0 and a line tells that it is nil.
         CF::AggregateDevice_var composite;
         return d.compositeDevice(composite, r);
       },
       {{CLogMsg::DBG, "Calling Device's compositeDevice"},
        {CLogMsg::DBG, "The compositeDevice is nil."}}},
      {"allocateCapacity",
       [](auto& d, auto& o, auto& r) {
         // Starting from false ensures that the TRUE in the expected line comes from the device's
         // answer and not from the variable's initial value.
         CORBA::Boolean allocated = false;
         return d.allocateCapacity(oneProperty("CAP", CORBA::Long(5)), allocated, o.invalid,
                                   o.message, r);
       },
       {{CLogMsg::DBG, "Calling allocateCapacity with these properties:"},
        {CLogMsg::DBG, "Property: CAP; kind: long; value: 5"},
        {CLogMsg::DBG, "AllocateCapacity returned TRUE"}}},
      {"deallocateCapacity",
       [](auto& d, auto& o, auto& r) {
         return d.deallocateCapacity(oneProperty("CAP", CORBA::Long(5)), o.invalid, o.message, r);
       },
       {{CLogMsg::DBG, "Calling deallocateCapacity with these properties:"},
        {CLogMsg::DBG, "Property: CAP; kind: long; value: 5"}}},
  };
  return all;
}

// These two rows are the ones for which outcomesOf adds declared exceptions; the other seven get
// the system exceptions alone.
bool isCapacityOperation(const std::string& name) {
  return name == "allocateCapacity" || name == "deallocateCapacity";
}

// One way for a call to fail: what the servant throws, and the code, lines and out-parameters the
// wrapper must then produce.
struct Outcome {
  const char* name;
  std::function<void()> raise;
  uint32_t code;
  // For kCoreSystemException the report goes on after these lines, so they are compared as a
  // prefix. For InvalidState they must be the whole INF output.
  Strings infLines;  // the first lines at INF
  const char* message;
  const char* invalidId;  // the id of the single invalid capacity handed back
};

// Builds the failures expected of one operation. The text of the declared exceptions depends on
// the operation's name, which is why the list is made for each operation and not shared.
std::vector<Outcome> outcomesOf(const std::string& operation) {
  // The Device family has no rows of its own for OBJECT_NOT_EXIST or TRANSIENT.
  std::vector<Outcome> outcomes;
  for (const wrappertest::Rung& rung : wrappertest::systemRungs())
    outcomes.push_back({rung.name, rung.raise, rung.code, rung.infLines, "kept", "KEPT"});
  if (!isCapacityOperation(operation)) return outcomes;
  // InvalidState carries a message but no properties. The message "busy" therefore replaces
  // "kept", while the invalid capacities must still be the "KEPT" entry.
  outcomes.push_back({"InvalidState",
                      raising(CF::Device::InvalidState("busy")),
                      Codes::kInvalidState,
                      {operation + " operation raised InvalidState exception.",
                       "InvalidState exception ID: IDL:CF/Device/InvalidState:1.0.", "msg: busy"},
                      "busy",
                      "KEPT"});
  Strings invalidCapacity = {"InvalidCapacity exception ID: IDL:CF/Device/InvalidCapacity:1.0.",
                             "msg: no room"};
  // deallocateCapacity has never named itself in this line.
  if (operation == "allocateCapacity")
    invalidCapacity.insert(invalidCapacity.begin(),
                           "allocateCapacity operation raised InvalidCapacity exception.");
  // InvalidCapacity is the one outcome that overwrites both out-parameters. Its property is named
  // TOO_MUCH, unlike the CAP of the request, so handing back the request's own properties by
  // mistake would show.
  outcomes.push_back(
      {"InvalidCapacity",
       raising(CF::Device::InvalidCapacity("no room", oneProperty("TOO_MUCH", CORBA::Long(5)))),
       Codes::kInvalidCapacity, invalidCapacity, "no room", "TOO_MUCH"});
  return outcomes;
}

// Each operation first succeeds, then meets its failures one after another on the same wrapper and
// servant. A failure must leave both usable, or the next outcome or operation gives the wrong
// result.
TEST_F(DeviceInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : operations()) {
    SCOPED_TRACE(operation.name);
    Outs outs;
    CResultsString results;
    EXPECT_EQ(operation.call(device, outs, results), 0u);
    // The comparison is exact in text, level and order. take() also empties the capture, so what
    // the next take() returns belongs to the next call alone.
    EXPECT_EQ(capture.take().lines, operation.success);
    EXPECT_EQ(outs.message, "kept");
    for (const Outcome& outcome : outcomesOf(operation.name)) {
      SCOPED_TRACE(outcome.name);
      servant->script.raiseNext(outcome.raise);
      // A fresh Outs for each outcome, hiding the one above. Otherwise the values copied out by
      // one exception would still be there when the next outcome expects "kept".
      Outs outs;
      EXPECT_EQ(operation.call(device, outs, results), outcome.code);
      EXPECT_EQ(outs.message, outcome.message);
      // This has to be a fatal check, because the next line indexes element 0.
      ASSERT_EQ(outs.invalid.length(), 1u);
      EXPECT_STREQ(outs.invalid[0].id.in(), outcome.invalidId);
      const Lines lines = capture.take().lines;
      const Strings inf = textsAt(lines, CLogMsg::INF);
      EXPECT_EQ(wrappertest::firstOf(inf, outcome.infLines), outcome.infLines);
      if (outcome.code == Codes::kInvalidCapacity) {
        // The rejected capacities are listed last, after the lines of the call itself. For
        // allocateCapacity the CAP request also appears among the lines, so taking the last two
        // picks out the exception's TOO_MUCH.
        EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
                  (Lines{{CLogMsg::DBG, "Returned InvalidCapacity:"},
                         {CLogMsg::DBG, "Property: TOO_MUCH; kind: long; value: 5"}}));
      } else if (outcome.code != kCoreSystemException) {
        EXPECT_EQ(inf, outcome.infLines);
      }
    }
  }
}

// Scripts answers that differ from the defaults seen in the operations table, then checks both the
// values handed back and the lines, including the wording for empty strings.
TEST_F(DeviceInterfaceTest, AnswersAsTheDeviceGivesThem) {
  servant->setIdentifier("DCE:d1");
  servant->answer("", "");
  servant->answerStates(CF::Device::BUSY, CF::Device::DISABLED);
  servant->answerAllocated(false);
  auto aggregate = sca::activate(orb.rootPoa(), new wrappertest::ScriptedAggregateDevice);
  CF::AggregateDevice_var composite = aggregate.reference<CF::AggregateDevice>();
  servant->answerComposite(composite.in());

  CResultsString results;
  // The starting values are the opposite of what the device was told to answer, IDLE against BUSY
  // for instance, so an out-parameter that is never written fails the test.
  CF::Device::UsageType usage = CF::Device::IDLE;
  CF::Device::OperationalType operational = CF::Device::ENABLED;
  std::string label = "kept", profile = "kept";
  CF::AggregateDevice_var held;
  CORBA::Boolean allocated = true;
  Outs outs;
  EXPECT_EQ(device.usageState(usage, results), 0u);
  EXPECT_EQ(device.operationalState(operational, results), 0u);
  EXPECT_EQ(device.label(label, results), 0u);
  EXPECT_EQ(device.softwareProfile(profile, results), 0u);
  EXPECT_EQ(device.compositeDevice(held, results), 0u);
  EXPECT_EQ(
      device.allocateCapacity(CF::Properties(), allocated, outs.invalid, outs.message, results),
      0u);
  EXPECT_EQ(usage, CF::Device::BUSY);
  EXPECT_EQ(operational, CF::Device::DISABLED);
  EXPECT_EQ(label, "");
  EXPECT_EQ(profile, "");
  // Two references to one object need not be the same pointer, so the ORB is asked whether they
  // are equivalent.
  EXPECT_TRUE(held->_is_equivalent(composite.in()));
  EXPECT_FALSE(allocated);
  // The composite is not nil this time and gets no answer line: the call's line is followed
  // directly by that of allocateCapacity.
  EXPECT_EQ(
      textsAt(capture.take().lines, CLogMsg::DBG),
      (Strings{"Calling Device's usageState", "The retrieved usageState is BUSY",
               "Calling Device's operationalState", "The retrieved operationalState is DISABLED",
               "Calling Device's label", "No label.", "Calling Device's softwareProfile",
               "No softwareProfile.", "Calling Device's compositeDevice",
               "Calling allocateCapacity with these properties:", "Empty property sequence",
               "AllocateCapacity returned FALSE"}));

  // Its Resource part reaches the same object.
  std::string identifier;
  EXPECT_EQ(device.identifier(identifier, results), 0u);
  EXPECT_EQ(identifier, "DCE:d1");
  CF::Device_var reference = device.getDevice();
  CORBA::Object_var served = servant.reference();
  EXPECT_TRUE(reference->_is_equivalent(served.in()));
}

// Covers both ways of having no device: an interface that was never initialised, and one that was
// and then let its device go.
TEST_F(DeviceInterfaceTest, NotInitialisedOperationsMakeNoCall) {
  DeviceInterface never;
  CResultsString results;
  for (const Operation& operation : operations()) {
    Outs outs;
    EXPECT_EQ(operation.call(never, outs, results), Codes::kNotInitialized) << operation.name;
  }
  CF::Device::AdminType previous = CF::Device::SHUTTING_DOWN;
  EXPECT_EQ(never.setAdminStateAndWait(CF::Device::LOCKED, previous, results),
            Codes::kNotInitialized);
  EXPECT_EQ(previous, CF::Device::SHUTTING_DOWN);
  const Lines lines = capture.take().lines;
  // The nine rows of the table and setAdminStateAndWait make ten calls, each leaving this line
  // once.
  EXPECT_EQ(textsAt(lines, CLogMsg::DBG),
            Strings(operations().size() + 1, "The DeviceInterface has not been initialized"));
  EXPECT_EQ(textsAt(lines, CLogMsg::ERR), Strings{"The Device is not initialized."});

  device.uninitialize(results);
  EXPECT_EQ(capture.take().lines, (Lines{{CLogMsg::DBG, "Interface uninitialized."}}));
  CF::Device::UsageType usage;
  EXPECT_EQ(device.usageState(usage, results), Codes::kNotInitialized);
  // The servant has recorded nothing at all, which also shows that the initialisation in SetUp
  // makes no call to the device.
  EXPECT_TRUE(servant->operations().empty());
}

TEST_F(DeviceInterfaceTest, InitialisationLines) {
  CResultsString results;
  DeviceInterface other;
  EXPECT_EQ(other.initializeInterface(CF::Device::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(
      capture.take().lines,
      (Lines{{CLogMsg::INF, "A nil CORBA object was passed to the Device initializeInterface."}}));

  EXPECT_EQ(other.initializeInterface(servant.reference<CF::Device>(), results), 0u);
  const Lines lines = capture.take().lines;
  ASSERT_FALSE(lines.empty());
  // The Device part reports last, after its Resource part, whose own success line is looked for
  // next.
  EXPECT_EQ(lines.back(), (Line{CLogMsg::DBG, "DeviceInterface initialized successfully."}));
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      Line{CLogMsg::DBG, "ResourceInterface initialized successfully."}),
            lines.end());

  // A nil object after a good one: the re-initialisation line, and not initialised after it.
  EXPECT_EQ(other.initializeInterface(CF::Device::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(
      capture.take().lines,
      (Lines{{CLogMsg::DBG, "Overwriting previous instance of the Device interface."},
             {CLogMsg::INF, "A nil CORBA object was passed to the Device initializeInterface."}}));
  std::string label;
  EXPECT_EQ(other.label(label, results), Codes::kNotInitialized);
  // A copy holds the device of its own.
  DeviceInterface copy;
  copy = device;
  EXPECT_EQ(copy.label(label, results), 0u);
  EXPECT_EQ(label, "Device");
  EXPECT_EQ(getStatusString(Codes::kInvalidCapacity), "An InvalidCapacity exception is raised.");
}

// Four cases in a row on one servant, each starting from the administrative state the previous one
// left: no change needed, a delayed change, a change that never shows, and a failed read.
TEST_F(DeviceInterfaceTest, SetAdminStateAndWaitReadsUntilTheDeviceReportsTheState) {
  CResultsString results;
  CF::Device::AdminType previous = CF::Device::SHUTTING_DOWN;
  // Already there: no set.
  EXPECT_EQ(device.setAdminStateAndWait(CF::Device::UNLOCKED, previous, results), 0u);
  EXPECT_EQ(previous, CF::Device::UNLOCKED);
  EXPECT_EQ(servant->count("setAdminState"), 0);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::INF),
            (Strings{"Checking the Device's current adminState.",
                     "The Device's adminState is already UNLOCKED."}));

  // The third read after the change shows it.
  servant->lagAdminState(2);
  EXPECT_EQ(device.setAdminStateAndWait(CF::Device::LOCKED, previous, results), 0u);
  EXPECT_EQ(previous, CF::Device::UNLOCKED);
  EXPECT_EQ(servant->adminStatesSet(), std::vector<CF::Device::AdminType>{CF::Device::LOCKED});
  const Lines lines = capture.take().lines;
  EXPECT_EQ(textsAt(lines, CLogMsg::INF), (Strings{"Checking the Device's current adminState.",
                                                   "Setting the Device's adminState to LOCKED."}));
  EXPECT_EQ(textsAt(lines, CLogMsg::DBG).back(), "Device became LOCKED after 2 seconds.");

  // Never: eleven reads after the change, ten waits, and the state from before is kept.
  servant->lagAdminState(-1);
  // The servant's count runs on over the whole test, so only the difference counts: one read
  // before the set and eleven after it make 12.
  const int readsBefore = servant->count("adminState");
  EXPECT_EQ(device.setAdminStateAndWait(CF::Device::UNLOCKED, previous, results),
            Codes::kAdminStateTimeout);
  EXPECT_EQ(servant->count("adminState") - readsBefore, 1 + 11);
  // On a timeout previous is still written. It holds LOCKED, the state read before the set, so a
  // caller can restore it.
  EXPECT_EQ(previous, CF::Device::LOCKED);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::ERR),
            Strings{"After the Device's adminState was set, it did not change within the timeout "
                    "period."});

  // A failed read is returned as it came, after its error line; previous is not written.
  servant->setAdminStateNow(CF::Device::LOCKED);
  servant->lagAdminState(0);
  previous = CF::Device::SHUTTING_DOWN;
  servant->script.raiseNext(raising(CORBA::OBJECT_NOT_EXIST()));
  EXPECT_EQ(device.setAdminStateAndWait(CF::Device::UNLOCKED, previous, results),
            kCoreSystemException);
  EXPECT_EQ(previous, CF::Device::SHUTTING_DOWN);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::ERR).back(),
            getStatusString(kCoreSystemException));
}

}  // namespace
