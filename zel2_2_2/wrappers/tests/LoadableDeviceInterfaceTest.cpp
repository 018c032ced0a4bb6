// LoadableDeviceInterface against a scripted loadable device in Core's root POA: load and unload
// with each declared exception, its lines and copied-out data, the ladder, the not-initialised
// answer and the initialisation of the stack below it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/tests/ScriptedDevice.h"
#include "wrappers/LoadableDeviceInterface.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::textsAt;
using Codes = LoadableDeviceStatusTable;
using Line = MessageCapture::Line;
using Lines = std::vector<Line>;
using Strings = std::vector<std::string>;

class LoadableDeviceInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(device.initializeInterface(servant.reference<CF::LoadableDevice>(), results), 0u);
    capture.clear();
  }

  // The servant needs the ORB's root POA when it is constructed, so the ORB is declared before it
  // and destroyed after it.
  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedLoadableDevice> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedLoadableDevice);
  LoadableDeviceInterface device;
  MessageCapture capture;
};

// Holds the declared exceptions, success and the system exceptions in one shape, so that a single
// loop can check them all. An empty raise stands for success.
struct Outcome {
  const char* name;
  std::function<void()> raise;
  uint32_t code;
  Strings infLines;  // every line at INF, or the first ones of a system-exception report
  CF::ErrorNumberType errorNumber;  // the worker form's, which start as CFEPERM and "kept"
  const char* message;
};

// trace holds the DBG lines of a call. They belong to the operation and not to the outcome, since
// they describe the arguments before the call is made.
struct Operation {
  const char* name;
  std::function<uint32_t(LoadableDeviceInterface&, CF::ErrorNumberType&, std::string&,
                         CResultsString&)>
      call;
  Strings trace;
  std::vector<Outcome> declared;
};

// InvalidState carries a message but no error number, so a call that starts with CFEPERM and
// "kept" ends with CFEPERM and "busy". The operation's name is a parameter because it opens the
// first line.
Outcome invalidState(const std::string& operation) {
  return {"InvalidState",
          raising(CF::Device::InvalidState("busy")),
          Codes::kInvalidState,
          {operation + " operation raised InvalidState exception.",
           "InvalidState exception ID: IDL:CF/Device/InvalidState:1.0.", "msg: busy"},
          CF::CF_EPERM,
          "busy"};
}

// Unlike InvalidState, this exception carries both values, so both out-parameters are replaced.
// The number is logged after the message.
Outcome invalidFileName(const std::string& operation) {
  return {"InvalidFileName",
          raising(CF::InvalidFileName(CF::CF_EINVAL, "bad name")),
          Codes::kInvalidFileName,
          {operation + " operation raised InvalidFileName exception.",
           "InvalidFileName exception ID: IDL:CF/InvalidFileName:1.0.", "msg: bad name",
           "errorNumber: CFEINVAL(16)"},
          CF::CF_EINVAL,
          "bad name"};
}

const std::vector<Operation>& operations() {
  // Built on the first call and shared afterwards, so the entries are set up once and both tests
  // that use them read the same table.
  static const std::vector<Operation> all = {
      {"load",
       [](auto& d, auto& n, auto& m, auto& r) {
         // The nil file system is passed on and not refused by the wrapper: with nothing queued,
         // this same call is expected to return 0.
         return d.load(CF::FileSystem::_nil(), "/f.bin", CF::LoadableDevice::EXECUTABLE, n, m, r);
       },
       {"Calling load with", "  fileName: /f.bin", "  loadKind: EXECUTABLE"},
       {invalidState("load"),
        // Carries nothing: the out-parameters keep their values.
        {"InvalidLoadKind",
         raising(CF::LoadableDevice::InvalidLoadKind()),
         Codes::kInvalidLoadKind,
         {"load operation raised InvalidLoadKind exception.",
          "InvalidLoadKind exception ID: IDL:CF/LoadableDevice/InvalidLoadKind:1.0."},
         CF::CF_EPERM,
         "kept"},
        invalidFileName("load"),
        {"LoadFail",
         raising(CF::LoadableDevice::LoadFail(CF::CF_EIO, "no space")),
         Codes::kLoadFail,
         {"load operation raised LoadFail exception.",
          "LoadFail exception ID: IDL:CF/LoadableDevice/LoadFail:1.0.", "msg: no space",
          "errorNumber: CFEIO(17)"},
         CF::CF_EIO,
         "no space"}}},
      {"unload",
       [](auto& d, auto& n, auto& m, auto& r) { return d.unload("/f.bin", n, m, r); },
       {"Calling unload with:", "  fileName: /f.bin"},
       {invalidState("unload"), invalidFileName("unload")}},
  };
  return all;
}

TEST_F(LoadableDeviceInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : operations()) {
    // A copy, because success and the system exceptions are added to it while the table itself is
    // shared and constant.
    std::vector<Outcome> outcomes = operation.declared;
    outcomes.push_back({"success", nullptr, 0, {}, CF::CF_EPERM, "kept"});
    // This family has no rows of its own for OBJECT_NOT_EXIST or TRANSIENT.
    for (const wrappertest::Rung& rung : wrappertest::systemRungs())
      outcomes.push_back({rung.name, rung.raise, rung.code, rung.infLines, CF::CF_EPERM, "kept"});
    for (const Outcome& outcome : outcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      CF::ErrorNumberType errorNumber = CF::CF_EPERM;
      std::string message = "kept";
      CResultsString results;
      EXPECT_EQ(operation.call(device, errorNumber, message, results), outcome.code);
      EXPECT_EQ(errorNumber, outcome.errorNumber);
      EXPECT_EQ(message, outcome.message);
      const Lines lines = capture.take().lines;
      // The DBG lines have to match exactly for every outcome, so an exception must not add any at
      // this level. Its report is looked for at INF.
      EXPECT_EQ(textsAt(lines, CLogMsg::DBG), operation.trace);
      EXPECT_EQ(wrappertest::firstOf(textsAt(lines, CLogMsg::INF), outcome.infLines),
                outcome.infLines);
    }
  }
  // The public forms answer alike.
  CResultsString results;
  // Only one exception is queued, so load takes it and the unload after it succeeds.
  servant->script.raiseNext(raising(CF::LoadableDevice::LoadFail(CF::CF_EIO, "no space")));
  EXPECT_EQ(device.load(CF::FileSystem::_nil(), "/f.bin", CF::LoadableDevice::DRIVER, results),
            Codes::kLoadFail);
  EXPECT_EQ(device.unload("/f.bin", results), 0u);
  const Strings received = servant->operations();
  // The loop above has already recorded many calls, so only the last two are compared.
  EXPECT_EQ(Strings(received.end() - 2, received.end()), (Strings{"load", "unload"}));
}

TEST_F(LoadableDeviceInterfaceTest, NotInitialisedOperationsMakeNoCall) {
  LoadableDeviceInterface never;
  CResultsString results;
  for (const Operation& operation : operations()) {
    CF::ErrorNumberType errorNumber = CF::CF_EPERM;
    std::string message = "kept";
    EXPECT_EQ(operation.call(never, errorNumber, message, results), Codes::kNotInitialized);
  }
  // Until now the fixture's interface has made no call. Uninitialising it adds the third of the
  // four lines below; the first two come from the table and the last from the refused unload.
  device.uninitialize(results);
  EXPECT_EQ(device.unload("/f.bin", results), Codes::kNotInitialized);
  EXPECT_EQ(capture.take().lines,
            (Lines{{CLogMsg::DBG, "The LoadableDevice interface has not been initialized."},
                   {CLogMsg::DBG, "The LoadableDevice interface has not been initialized."},
                   {CLogMsg::DBG, "Interface uninitialized."},
                   {CLogMsg::DBG, "The LoadableDevice interface has not been initialized."}}));
  // The Device part below keeps its own state.
  std::string label;
  EXPECT_EQ(device.label(label, results), 0u);
  // label is the only call recorded, which also shows that none of the refused operations before
  // it reached the servant.
  EXPECT_EQ(servant->operations(), Strings{"label"});
}

TEST_F(LoadableDeviceInterfaceTest, InitialisationLinesAndTheStackBelow) {
  CResultsString results;
  LoadableDeviceInterface other;
  EXPECT_EQ(other.initializeInterface(CF::LoadableDevice::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(capture.take().lines,
            (Lines{{CLogMsg::DBG, "No LoadableDevice is passed to the initializeInterface method."},
                   {CLogMsg::DBG, "Internal Test Error"}}));
  // The same object that was refused a nil reference can be initialised afterwards; the failed
  // attempt does not spoil it.
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::LoadableDevice>(), results), 0u);
  const Strings lines = textsAt(capture.take().lines, CLogMsg::DBG);
  // Guards the iterator arithmetic below, which needs at least two lines.
  ASSERT_GE(lines.size(), 2u);
  // The order shows how the stack is built: the Device part reports success before the
  // LoadableDevice part does.
  EXPECT_EQ(Strings(lines.end() - 2, lines.end()),
            (Strings{"DeviceInterface initialized successfully.",
                     "LoadableDeviceInterface initialized successfully"}));
  // Initialising again with a good reference is allowed and returns 0. The notice about
  // overwriting comes before all other lines.
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::LoadableDevice>(), results), 0u);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG).front(),
            "Overwriting previous instance of the LoadableDeviceInterface.");
  CF::LoadableDevice_var held = other.getLoadableDevice();
  CORBA::Object_var served = servant.reference();
  // Two references to one object need not be the same pointer, so they are compared through the
  // ORB.
  EXPECT_TRUE(held->_is_equivalent(served.in()));
  EXPECT_EQ(getStatusString(Codes::kLoadFail), "An LoadFail exception is raised.");
}

}  // namespace
