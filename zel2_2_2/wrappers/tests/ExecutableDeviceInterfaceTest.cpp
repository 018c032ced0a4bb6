// ExecutableDeviceInterface against a scripted executable device in Core's root POA: execute and
// terminate with each declared exception, its lines and copied-out data, the ladder, the process
// id in hexadecimal, the not-initialised answer and the initialisation of the whole stack.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/tests/ScriptedDevice.h"
#include "wrappers/ExecutableDeviceInterface.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::oneProperty;
using wrappertest::raising;
using wrappertest::textsAt;
using Codes = ExecutableDeviceStatusTable;
using Line = MessageCapture::Line;
using Lines = std::vector<Line>;
using Strings = std::vector<std::string>;

// Each test gets its own ORB, servant, wrapper and capture. SetUp connects the wrapper to the
// servant, and the tests then script the servant and compare what the wrapper returns, copies out
// and logs.
class ExecutableDeviceInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(device.initializeInterface(servant.reference<CF::ExecutableDevice>(), results), 0u);
    // Drops the lines written by the initialisation, so that exact comparisons in the tests start
    // from an empty capture.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  // Members are built in the order of declaration, so orb has to stay above servant, whose
  // initialiser already uses the root POA.
  sca::ActiveServant<wrappertest::ScriptedExecutableDevice> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedExecutableDevice);
  ExecutableDeviceInterface device;
  MessageCapture capture;
};

// The worker forms' out-parameters, which start as these.
struct Outs {
  // A recognisable entry rather than an empty list, so a test can tell a list left alone from one
  // that was cleared or replaced.
  CF::Properties invalid = oneProperty("KEPT", CORBA::Long(5));
  CF::ExecutableDevice::ProcessID_Type processId = -1;
  CF::ErrorNumberType errorNumber = CF::CF_EPERM;
  std::string message = "kept";
};

// What one scripted exception must lead to. The last three fields are the out-parameters after the
// call: "KEPT", CF_EPERM and "kept" are the start values from Outs and mean that the wrapper left
// them alone.
struct Outcome {
  const char* name;
  std::function<void()> raise;
  uint32_t code;
  Strings infLines;  // every line at INF, or the first ones of a system-exception report
  Strings dbgAfter;  // the lines at DBG after the trace
  // The id of the one property expected in the invalid list; the list must have exactly one entry
  // after every outcome.
  const char* invalidId;
  CF::ErrorNumberType errorNumber;
  const char* message;
};

// One wrapper operation with fixed arguments, the DBG lines written for those arguments, and the
// exceptions particular to it. System exceptions are added by the test, since they are the same
// for each operation.
struct Operation {
  const char* name;
  std::function<uint32_t(ExecutableDeviceInterface&, Outs&, CResultsString&)> call;
  Strings trace;
  std::vector<Outcome> declared;
};

// InvalidState carries a message but no number, so only the message changes while the error number
// stays CF_EPERM.
Outcome invalidState(const std::string& operation) {
  return {"InvalidState",
          raising(CF::Device::InvalidState("busy")),
          Codes::kInvalidState,
          {operation + " operation raised InvalidState exception.",
           "InvalidState exception ID: IDL:CF/Device/InvalidState:1.0.", "msg: busy"},
          {},
          "KEPT",
          CF::CF_EPERM,
          "busy"};
}

// Returned InvalidParameters or InvalidOptions: the list comes back in the same out-parameter.
template <class E>
Outcome returnedList(const std::string& name, uint32_t code) {
  // The exception's list replaces the "KEPT" entry with "BAD". Its contents are expected at DBG,
  // after the call's own trace, while the heading "Returned ..." is at INF.
  return {
      "a returned list",
      raising(E(oneProperty("BAD", CORBA::Long(5)))),
      code,
      {"execute operation raised " + name + " exception.",
       name + " exception ID: IDL:CF/ExecutableDevice/" + name + ":1.0.", "Returned " + name + ":"},
      {"Property: BAD; kind: long; value: 5"},
      "BAD",
      CF::CF_EPERM,
      "kept"};
}

// The scope is the part of the repository id between "CF/" and the name. With "ExecutableDevice/"
// and "ExecuteFail" the id is IDL:CF/ExecutableDevice/ExecuteFail:1.0; an empty scope gives
// IDL:CF/InvalidFileName:1.0 for an exception declared directly in CF.
template <class E>
Outcome messageAndNumber(const std::string& operation, const std::string& name,
                         const std::string& scope, uint32_t code) {
  return {"message and number",
          raising(E(CF::CF_EINVAL, "refused")),
          code,
          {operation + " operation raised " + name + " exception.",
           name + " exception ID: IDL:CF/" + scope + name + ":1.0.",
           "msg: refused, errorNumber: CFEINVAL(16)"},
          {},
          "KEPT",
          CF::CF_EINVAL,
          "refused"};
}

const std::vector<Operation>& operations() {
  // Built once, on the first call, and shared by the tests through a const reference.
  static const std::vector<Operation> all = {
      {"execute",
       [](auto& d, auto& o, auto& r) {
         // The longest form of execute is called because it hands back all four out-parameters.
         // The one option and the empty parameter list exercise both ways in which the trace
         // prints a property sequence.
         return d.execute("/bin/f", oneProperty("STACK_SIZE", CORBA::Long(5)), CF::Properties(),
                          o.invalid, o.processId, o.errorNumber, o.message, r);
       },
       {"Calling execute with", "functionName: /bin/f", "options: ",
        "Property: STACK_SIZE; kind: long; value: 5", "parameters: ", "Empty property sequence"},
       {invalidState("execute"),
        {"InvalidFunction",
         raising(CF::ExecutableDevice::InvalidFunction()),
         Codes::kInvalidFunction,
         {"execute operation raised InvalidFunction exception.",
          "InvalidFunction exception ID: IDL:CF/ExecutableDevice/InvalidFunction:1.0."},
         {},
         "KEPT",
         CF::CF_EPERM,
         "kept"},
        returnedList<CF::ExecutableDevice::InvalidParameters>("InvalidParameters",
                                                              Codes::kInvalidParameters),
        returnedList<CF::ExecutableDevice::InvalidOptions>("InvalidOptions",
                                                           Codes::kInvalidOptions),
        messageAndNumber<CF::InvalidFileName>("execute", "InvalidFileName", "",
                                              Codes::kInvalidFileName),
        messageAndNumber<CF::ExecutableDevice::ExecuteFail>(
            "execute", "ExecuteFail", "ExecutableDevice/", Codes::kExecuteFail)}},
      {"terminate",
       [](auto& d, auto& o, auto& r) { return d.terminate(77, o.errorNumber, o.message, r); },
       {"Calling terminate with processId:  77"},
       {invalidState("terminate"),
        messageAndNumber<CF::ExecutableDevice::InvalidProcess>(
            "terminate", "InvalidProcess", "ExecutableDevice/", Codes::kInvalidProcess)}},
  };
  return all;
}

// Runs each operation against its declared exceptions and then against each system exception,
// checking the code, the out-parameters and the log lines each time.
TEST_F(ExecutableDeviceInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : operations()) {
    // A copy, because the system exceptions are appended to it and the shared table must stay as
    // it is.
    std::vector<Outcome> outcomes = operation.declared;
    // This family has no rows of its own for OBJECT_NOT_EXIST or TRANSIENT.
    for (const wrappertest::Rung& rung : wrappertest::systemRungs())
      outcomes.push_back(
          {rung.name, rung.raise, rung.code, rung.infLines, {}, "KEPT", CF::CF_EPERM, "kept"});
    for (const Outcome& outcome : outcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // The exception is armed immediately before the call that is to meet it, so every pass of
      // the loop arms its own.
      servant->script.raiseNext(outcome.raise);
      Outs outs;
      // A fresh results object for each call matters for the trace: terminate is expected to print
      // 77 in decimal, and a successful execute would switch the object to hexadecimal.
      CResultsString results;
      EXPECT_EQ(operation.call(device, outs, results), outcome.code);
      // No outcome in this loop is a success, so the process id must never be written.
      EXPECT_EQ(outs.processId, -1);
      ASSERT_EQ(outs.invalid.length(), 1u);
      EXPECT_STREQ(outs.invalid[0].id.in(), outcome.invalidId);
      EXPECT_EQ(outs.errorNumber, outcome.errorNumber);
      EXPECT_EQ(outs.message, outcome.message);
      const Lines lines = capture.take().lines;
      // The DBG lines must match completely: first the trace of the call, then whatever the
      // exception adds at that level.
      Strings dbg = operation.trace;
      dbg.insert(dbg.end(), outcome.dbgAfter.begin(), outcome.dbgAfter.end());
      EXPECT_EQ(textsAt(lines, CLogMsg::DBG), dbg);
      // Only as many INF lines are compared as the outcome lists, since a system-exception report
      // may go on after them.
      EXPECT_EQ(wrappertest::firstOf(textsAt(lines, CLogMsg::INF), outcome.infLines),
                outcome.infLines);
    }
  }
}

TEST_F(ExecutableDeviceInterfaceTest, TheProcessIdComesBackInHexadecimalAndStaysSo) {
  CResultsString results;
  CF::ExecutableDevice::ProcessID_Type processId = 0;
  EXPECT_EQ(device.execute("/bin/f", CF::Properties(), CF::Properties(), processId, results), 0u);
  EXPECT_EQ(processId, 1234);
  // The base is a state of the results object that outlives execute. The following terminate uses
  // the same object and therefore prints its id in hexadecimal too: 1234 is 4*256 + 13*16 + 2,
  // hence 0x000004d2.
  EXPECT_EQ(results.IntegerBase(), CResultsString::HEX_BASE);
  EXPECT_EQ(device.terminate(processId, results), 0u);
  const Strings dbg = textsAt(capture.take().lines, CLogMsg::DBG);
  EXPECT_EQ(
      Strings(dbg.end() - 2, dbg.end()),
      (Strings{"returned processID: 0x000004d2", "Calling terminate with processId:  0x000004d2"}));

  // The shorter forms answer alike.
  CF::ErrorNumberType errorNumber = CF::CF_EPERM;
  std::string message;
  // This form of execute has no list for invalid properties but still copies out the number and
  // the message.
  servant->script.raiseNext(raising(CF::ExecutableDevice::ExecuteFail(CF::CF_EIO, "failed")));
  EXPECT_EQ(device.execute("/bin/f", CF::Properties(), CF::Properties(), processId, errorNumber,
                           message, results),
            Codes::kExecuteFail);
  EXPECT_EQ(errorNumber, CF::CF_EIO);
  EXPECT_EQ(message, "failed");
  servant->script.raiseNext(raising(CF::ExecutableDevice::InvalidProcess(CF::CF_EINVAL, "x")));
  // The shortest form gives back only the code; the number and message of the exception are not
  // available to the caller.
  EXPECT_EQ(device.terminate(processId, results), Codes::kInvalidProcess);
}

// Covers both ways of being uninitialised: a wrapper that was never initialised, and one that was
// and then had uninitialize called.
TEST_F(ExecutableDeviceInterfaceTest, NotInitialisedOperationsMakeNoCall) {
  ExecutableDeviceInterface never;
  CResultsString results;
  for (const Operation& operation : operations()) {
    Outs outs;
    EXPECT_EQ(operation.call(never, outs, results), Codes::kNotInitialized);
  }
  device.uninitialize(results);
  EXPECT_EQ(device.terminate(1, results), Codes::kNotInitialized);
  // Two lines come from the two rows of the table, one from uninitialize and the last from the
  // terminate after it.
  EXPECT_EQ(capture.take().lines,
            (Lines{{CLogMsg::DBG, "The ExecutableDevice interface has not initialized."},
                   {CLogMsg::DBG, "The ExecutableDevice interface has not initialized."},
                   {CLogMsg::DBG, "Interface uninitialized."},
                   {CLogMsg::DBG, "The ExecutableDevice interface has not initialized."}}));
  EXPECT_TRUE(servant->operations().empty());
}

// Each level of the wrapper reports its own success, and the base levels must come first:
// Resource, Device, LoadableDevice, then ExecutableDevice.
TEST_F(ExecutableDeviceInterfaceTest, InitialisationRunsTheWholeStackInOrder) {
  CResultsString results;
  ExecutableDeviceInterface other;
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::ExecutableDevice>(), results), 0u);
  const Strings lines = textsAt(capture.take().lines, CLogMsg::DBG);
  ASSERT_GE(lines.size(), 4u);
  // Only the last four lines are compared, so other DBG lines may come before them.
  EXPECT_EQ(Strings(lines.end() - 4, lines.end()),
            (Strings{"ResourceInterface initialized successfully.",
                     "DeviceInterface initialized successfully.",
                     "LoadableDeviceInterface initialized successfully",
                     "ExecutableDeviceInterface initialized successfully."}));

  // A nil object after a good one leaves this level uninitialised and the levels below as they
  // were.
  EXPECT_EQ(other.initializeInterface(CF::ExecutableDevice::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(
      capture.take().lines,
      (Lines{{CLogMsg::DBG, "Overwriting previous instance of the ExecutableDeviceInterface."},
             {CLogMsg::DBG, "No ExecutableDevice is passed to initializeExecutableDevice."},
             {CLogMsg::DBG, "Internal Test Error."}}));
  EXPECT_EQ(other.terminate(1, results), Codes::kNotInitialized);
  // unload and label belong to lower levels, which still hold the reference from the first
  // initialisation, so these calls reach the servant.
  EXPECT_EQ(other.unload("/f.bin", results), 0u);
  std::string label;
  EXPECT_EQ(other.label(label, results), 0u);
  // The refused terminate is absent from this list, which shows that it was answered without a
  // call.
  EXPECT_EQ(servant->operations(), (Strings{"unload", "label"}));
  EXPECT_EQ(getStatusString(Codes::kNilObject),
            "The ExecutableDeviceInterface::initializeInterface function recieved a nil device.");
}

}  // namespace
