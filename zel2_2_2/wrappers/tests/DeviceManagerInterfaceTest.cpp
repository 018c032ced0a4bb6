// DeviceManagerInterface against a scripted device manager in Core's root POA: its attributes and
// registrations with their lines, declared exception and copied-out message, the ladder (with the
// codes of its own for a device manager that is gone), the lookups of a device, a service and the
// mount point, the not-initialised answer and the initialisation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/tests/ScriptedDevice.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/tests/RadioDeviceManagers.h"
#include "wrappers/tests/ScriptedDeviceManager.h"
#include "wrappers/tests/ScriptedFileSystem.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::raising;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = DeviceManagerStatusTable;
using Line = MessageCapture::Line;
using Lines = std::vector<Line>;
using Strings = std::vector<std::string>;
using Verdict = MessageCapture::Verdict;

// The ORB is declared first because both servants are activated in its root POA while the members
// are being built, and they must be gone before it is destroyed.
class DeviceManagerInterfaceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("KIVO_FS_DIRECTORY", radiodevices::stationDirectory().c_str(), 1);
  }
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    // The wrapper treats a nil file system as an error, so the servant needs a real one for the
    // success row of fileSys. The temporary _var keeps the reference alive for the length of the
    // call and then releases it.
    servant->answerFileSys(CF::FileSystem_var(fileSystem.reference<CF::FileSystem>()).in());
    CResultsString results;
    ASSERT_EQ(deviceManager.initializeInterface(servant.reference<CF::DeviceManager>(), results),
              0u);
    // Drops the lines written by the initialisation, so that a test's first take() starts with its
    // own calls.
    capture.clear();
  }

  wrappertest::CoreOrb orb;  // its context, "WrapperTest", is the domain name
  sca::ActiveServant<wrappertest::ScriptedDeviceManager> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedDeviceManager);
  sca::ActiveServant<wrappertest::ScriptedFileSystem> fileSystem =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedFileSystem);
  DeviceManagerInterface deviceManager;
  MessageCapture capture;
};

// One row for each operation of the wrapper, in a form that lets the tests run them all in the
// same loop.
struct Operation {
  const char* name;
  // The worker form where there is one; message starts as "kept".
  std::function<uint32_t(DeviceManagerInterface&, std::string&, CResultsString&)> call;
  Strings success;  // every line (all at DBG) of a call that raises nothing
  bool declaresInvalidObjectReference;
};

// Twelve rows, used for the success and exception runs and again for the wrapper that was never
// initialised, where size() enters the expected line count. The row for shutdown has an empty list
// because a successful shutdown writes no line.
const std::vector<Operation>& operations() {
  static const std::vector<Operation> all = {
      {"deviceConfigurationProfile",
       [](auto& dm, auto&, auto& r) {
         std::string profile;
         return dm.deviceConfigurationProfile(profile, r);
       },
       {"Retrieving DeviceManager's deviceConfigurationProfile",
        "The retrieved deviceConfigurationProfile is /nodes/x.dcd.xml"},
       false},
      {"fileSys",
       [](auto& dm, auto&, auto& r) {
         // A file system that is not nil gets no answer line; there is one only when it is nil, as
         // AnswersAsTheDeviceManagerGivesThem shows.
         CF::FileSystem_var fileSystem;
         return dm.fileSys(fileSystem, r);
       },
       {"Retrieving DeviceManager's fileSys"},
       false},
      {"identifier",
       [](auto& dm, auto&, auto& r) {
         std::string identifier;
         return dm.identifier(identifier, r);
       },
       {"Retrieving DeviceManager's identifier", "The retrieved identifier is DCE:devicemanager"},
       false},
      {"label",
       [](auto& dm, auto&, auto& r) {
         std::string label;
         return dm.label(label, r);
       },
       {"Retrieving DeviceManager's label", "The retrieved label is DevMgr1"},
       false},
      {"registeredDevices",
       [](auto& dm, auto&, auto& r) {
         CF::DeviceSequence_var devices;
         return dm.registeredDevices(devices.out(), r);
       },
       {"Retrieving DeviceManager's registeredDevices", "The retrieved registeredDevices are ",
        "Empty Device sequence"},
       false},
      {"registeredServices",
       [](auto& dm, auto&, auto& r) {
         // The listing of services ends with an empty line, even for an empty sequence. The
         // listing of devices has none.
         CF::DeviceManager::ServiceSequence_var services;
         return dm.registeredServices(services.out(), r);
       },
       {"Retrieving DeviceManager's registeredServices", "The retrieved registeredServices are ",
        "Empty Service sequence", ""},
       false},
      {"registerDevice",
       [](auto& dm, auto& m, auto& r) { return dm.registerDevice(CF::Device::_nil(), m, r); },
       {"Calling registerDevice with a device's ID is nil Device object"},
       true},
      {"unregisterDevice",
       [](auto& dm, auto& m, auto& r) { return dm.unregisterDevice(CF::Device::_nil(), m, r); },
       {"Calling unregisterDevice with a device's ID is nil Device object"},
       true},
      {"registerService",
       [](auto& dm, auto& m, auto& r) {
         // A nil object is enough here: the scripted device manager takes it without complaint,
         // and the line names the service and not the object.
         return dm.registerService(CORBA::Object::_nil(), "Log", m, r);
       },
       {"Calling registerService with the service name Log"},
       true},
      {"unregisterService",
       [](auto& dm, auto& m, auto& r) {
         return dm.unregisterService(CORBA::Object::_nil(), "Log", m, r);
       },
       {"Calling unregisterService with the service name is Log"},
       true},
      {"shutdown", [](auto& dm, auto&, auto& r) { return dm.shutdown(r); }, {}, false},
      {"getComponentImplementationId",
       [](auto& dm, auto&, auto& r) {
         std::string implementationId;
         return dm.getComponentImplementationId("ci1", implementationId, r);
       },
       {"Calling getComponentImplementationId with the ID is ci1",
        "The retrieved componentImplementationId is impl1"},
       false},
  };
  return all;
}

// A failure to provoke and what must come of it. The message is "bad ref" for the declared
// exception and stays "kept" for the system exceptions.
struct Outcome {
  const char* name;
  std::function<void()> raise;
  uint32_t code;
  Strings infLines;  // every line at INF, or the first ones of a system-exception report
  const char* message;
};

// Takes the whole row and not just its name, because the flag decides whether
// InvalidObjectReference belongs to the operation's outcomes.
std::vector<Outcome> outcomesOf(const Operation& operation) {
  // Only label tells a device manager that is gone from other failures.
  const bool label = std::string(operation.name) == "label";
  std::vector<Outcome> outcomes;
  for (const wrappertest::Rung& rung :
       label ? wrappertest::systemRungs(Codes::kObjectNotExist, Codes::kTransient)
             : wrappertest::systemRungs())
    outcomes.push_back({rung.name, rung.raise, rung.code, rung.infLines, "kept"});
  // True for registering and unregistering a device or a service. The expected lines start with
  // the operation's name, so one entry serves all four.
  if (operation.declaresInvalidObjectReference)
    outcomes.push_back(
        {"InvalidObjectReference",
         raising(CF::InvalidObjectReference("bad ref")),
         Codes::kInvalidObjectReference,
         {std::string(operation.name) + " operation raised InvalidObjectReference exception.",
          "InvalidObjectReference exception ID: IDL:CF/InvalidObjectReference:1.0, message: bad "
          "ref"},
         "bad ref"});
  return outcomes;
}

// Runs each row once without an exception and then once for each of its outcomes, all on one
// wrapper. An armed exception is spent by one call, so the next row's success run is not
// disturbed.
TEST_F(DeviceManagerInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : operations()) {
    SCOPED_TRACE(operation.name);
    std::string message = "kept";
    CResultsString results;
    EXPECT_EQ(operation.call(deviceManager, message, results), 0u);
    EXPECT_EQ(message, "kept");
    const Lines lines = capture.take().lines;
    EXPECT_EQ(textsAt(lines, CLogMsg::DBG), operation.success);
    // The check before this looks at DBG lines only. Equal counts prove that no line of another
    // level was written.
    EXPECT_EQ(textsAt(lines, CLogMsg::DBG).size(), lines.size());
    for (const Outcome& outcome : outcomesOf(operation)) {
      SCOPED_TRACE(outcome.name);
      servant->script.raiseNext(outcome.raise);
      // Set back each time, because InvalidObjectReference overwrites it.
      message = "kept";
      EXPECT_EQ(operation.call(deviceManager, message, results), outcome.code);
      EXPECT_EQ(message, outcome.message);
      // As many lines as the outcome lists are compared from the front; a system exception's
      // report may continue after them.
      EXPECT_EQ(wrappertest::firstOf(textsAt(capture.take().lines, CLogMsg::INF), outcome.infLines),
                outcome.infLines);
    }
  }
  // The public forms answer alike.
  CResultsString results;
  // Armed for one call: registerDevice is refused, and the three calls after it succeed.
  servant->script.raiseNext(raising(CF::InvalidObjectReference("bad ref")));
  EXPECT_EQ(deviceManager.registerDevice(CF::Device::_nil(), results),
            Codes::kInvalidObjectReference);
  EXPECT_EQ(deviceManager.unregisterDevice(CF::Device::_nil(), results), 0u);
  EXPECT_EQ(deviceManager.registerService(CORBA::Object::_nil(), "A", results), 0u);
  EXPECT_EQ(deviceManager.unregisterService(CORBA::Object::_nil(), "B", results), 0u);
  // The servant has also recorded the names used by the table rows above. The last two belong to
  // these calls and show that each form passes its name on.
  const Strings names = servant->serviceNames();
  EXPECT_EQ(Strings(names.end() - 2, names.end()), (Strings{"A", "B"}));
}

// The first half has the device manager answer with nothing, the second with one device and one
// service.
TEST_F(DeviceManagerInterfaceTest, AnswersAsTheDeviceManagerGivesThem) {
  CResultsString results;
  servant->answer("", "", "");
  servant->answerImplementationId("");
  servant->answerFileSys(CF::FileSystem::_nil());
  // Filled beforehand, so that an empty result proves the answer was copied out and not that the
  // string was never touched.
  std::string identifier = "kept", label = "kept", profile = "kept", implementationId = "kept";
  // Starts as a real reference for the same reason: the failing call must replace it with nil.
  CF::FileSystem_var fileSys = fileSystem.reference<CF::FileSystem>();
  EXPECT_EQ(deviceManager.identifier(identifier, results), 0u);
  EXPECT_EQ(deviceManager.label(label, results), 0u);
  EXPECT_EQ(deviceManager.deviceConfigurationProfile(profile, results), 0u);
  EXPECT_EQ(deviceManager.getComponentImplementationId("ci1", implementationId, results), 0u);
  // A device manager without a file system fails the attribute.
  EXPECT_EQ(deviceManager.fileSys(fileSys, results), Codes::kFileSysNil);
  EXPECT_TRUE(CORBA::is_nil(fileSys.in()));
  // The joined string is empty only if all four parts are.
  EXPECT_EQ(identifier + label + profile + implementationId, "");
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG),
            (Strings{"Retrieving DeviceManager's identifier", "No identifier.",
                     "Retrieving DeviceManager's label", "No label.",
                     "Retrieving DeviceManager's deviceConfigurationProfile",
                     "No deviceConfigurationProfile.",
                     "Calling getComponentImplementationId with the ID is ci1",
                     "No componentImplementationId.", "Retrieving DeviceManager's fileSys",
                     "The fileSys is nil."}));

  // The servant must stay active while the lists are read: the line for a device shows its
  // identifier, which is not part of the sequence and has to be asked of the device.
  auto device = sca::activate(orb.rootPoa(), new wrappertest::ScriptedDevice);
  device->setIdentifier("DCE:d1");
  device->answer("D1", "");
  CF::DeviceSequence devices;
  devices.length(1);
  devices[0] = device.reference<CF::Device>();
  servant->answerDevices(devices);
  // The temporary _var owns the new reference and releases it once the servant has been given the
  // object.
  servant->addService(CORBA::Object_var(device.reference()).in(), "Log");
  CF::DeviceSequence_var registered;
  CF::DeviceManager::ServiceSequence_var services;
  EXPECT_EQ(deviceManager.registeredDevices(registered.out(), results), 0u);
  EXPECT_EQ(deviceManager.registeredServices(services.out(), results), 0u);
  EXPECT_EQ(deviceManager.registerDevice(device.reference<CF::Device>(), results), 0u);
  ASSERT_EQ(registered->length(), 1u);
  ASSERT_EQ(services->length(), 1u);
  EXPECT_STREQ(services[0].serviceName.in(), "Log");
  // Entries are numbered from 1. The line of registerDevice names the device by its identifier,
  // where a nil device gave "nil Device object" in the table above.
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG),
            (Strings{"Retrieving DeviceManager's registeredDevices",
                     "The retrieved registeredDevices are ", "Device 1) DCE:d1",
                     "Retrieving DeviceManager's registeredServices",
                     "The retrieved registeredServices are ", "Service 1) Log", "",
                     "Calling registerDevice with a device's ID is DCE:d1"}));
}

// The device looked for is placed last, behind a nil entry, a dead one and one with another
// identifier. The search succeeds only if none of these ends it early.
TEST_F(DeviceManagerInterfaceTest, FindDeviceTakesTheFirstDeviceOfTheIdentifier) {
  auto first = sca::activate(orb.rootPoa(), new wrappertest::ScriptedDevice);
  auto second = sca::activate(orb.rootPoa(), new wrappertest::ScriptedDevice);
  // A device whose server has gone: every call to it fails.
  CF::Device_var gone;
  {
    // Leaving the inner block destroys broken and with it the servant's activation. The reference
    // in gone outlives it and now points to an object that no longer exists.
    auto broken = sca::activate(orb.rootPoa(), new wrappertest::ScriptedDevice);
    gone = broken.reference<CF::Device>();
  }
  first->setIdentifier("DCE:d1");
  first->answer("First", "");
  second->setIdentifier("DCE:d2");
  second->answer("Second", "");
  CF::DeviceSequence devices;
  devices.length(4);
  devices[0] = CF::Device::_nil();
  // A sequence element owns its reference and releases it. The duplicate gives it one of its own,
  // while gone keeps and releases the original.
  devices[1] = CF::Device::_duplicate(gone.in());
  devices[2] = first.reference<CF::Device>();
  devices[3] = second.reference<CF::Device>();
  servant->answerDevices(devices);

  CResultsString results;
  DeviceInterface found;
  EXPECT_EQ(deviceManager.findDevice("DCE:d2", found, results), 0u);
  std::string label;
  // The label proves that the interface handed back is bound to the second device and not to the
  // first.
  EXPECT_EQ(found.label(label, results), 0u);
  EXPECT_EQ(label, "Second");
  const Lines lines = capture.take().lines;
  // The entry that is gone is the list's fault, said once, and the search goes on past it.
  EXPECT_EQ(textsAt(lines, CLogMsg::ERR),
            (Strings{"Internal Error: Failed to initialize the Device interface",
                     "Failed while accessing the identifier",
                     "The Device at zero-based position 1 of the registeredDevices searched does "
                     "not exist."}));
  // These lines count from 1, whereas the error line above gives a zero-based position. The
  // devices at index 2 and 3 therefore appear as 3) and 4), and the nil and the dead entry still
  // take up a number.
  const Strings dbg = textsAt(lines, CLogMsg::DBG);
  EXPECT_EQ(std::count(dbg.begin(), dbg.end(), "Number of Devices: 4."), 1);
  EXPECT_EQ(std::count(dbg.begin(), dbg.end(), "3) DCE:d1"), 1);
  EXPECT_EQ(std::count(dbg.begin(), dbg.end(), "4) DCE:d2"), 1);
  EXPECT_EQ(std::count(dbg.begin(), dbg.end(), "Found the Device that has the ID: DCE:d2"), 1);

  DeviceInterface missing;
  EXPECT_EQ(deviceManager.findDevice("DCE:none", missing, results), DeviceStatusTable::kNotFound);
  // After a search without a hit the interface is still not initialised, so using it by mistake is
  // answered with a code and not with a call.
  EXPECT_EQ(missing.label(label, results), DeviceStatusTable::kNotInitialized);
  // The exception meets the read of registeredDevices. findDevice returns that read's code and
  // does not report the device as not found, which differs from findService below.
  servant->script.raiseNext(raising(CORBA::COMM_FAILURE()));
  EXPECT_EQ(deviceManager.findDevice("DCE:d2", missing, results), kCoreSystemException);
}

// Names need not be unique in the list, so the test registers two services as "Log" and shows
// which of them wins. It then covers a miss, damaged lists and failed reads.
TEST_F(DeviceManagerInterfaceTest, FindServiceTakesTheLastServiceOfTheName) {
  auto one = sca::activate(orb.rootPoa(), new wrappertest::ScriptedFileSystem);
  auto two = sca::activate(orb.rootPoa(), new wrappertest::ScriptedFileSystem);
  // One list with "Log" at both ends and "Files" between. A search that stopped at the first match
  // would return the object of one, not of two.
  servant->addService(CORBA::Object_var(one.reference()).in(), "Log");
  servant->addService(CORBA::Object_var(fileSystem.reference()).in(), "Files");
  servant->addService(CORBA::Object_var(two.reference()).in(), "Log");
  CResultsString results;
  CORBA::Object_var service;
  EXPECT_EQ(deviceManager.findService("Log", service, results), 0u);
  CORBA::Object_var second = two.reference();
  EXPECT_TRUE(service->_is_equivalent(second.in()));
  MessageCapture::Messages messages = capture.take();
  // A search knows which name it looks for, not which services must be there: the list it read
  // gets no verdict from it but a failing one.
  EXPECT_TRUE(messages.verdicts.empty());
  // The list appears twice. The read writes it as "Service 1) Log" and ends with an empty line,
  // and the search then writes its own count and entries as "1) Log.".
  EXPECT_EQ(
      textsAt(messages.lines, CLogMsg::DBG),
      (Strings{"Searching for the service name: Log",
               "Retrieving DeviceManager's registeredServices",
               "The retrieved registeredServices are ", "Service 1) Log", "Service 2) Files",
               "Service 3) Log", "", "Found 3 Services.", "1) Log.", "2) Files.", "3) Log."}));

  // A name that is not registered, or with a different case: every service is listed, no object.
  EXPECT_EQ(deviceManager.findService("log", service, results), Codes::kServiceNotFound);
  EXPECT_TRUE(CORBA::is_nil(service.in()));
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG).back(),
            "No service found with the name log.");

  // A list holding an entry that stands for no registration of its own fails, the search still
  // finding what it looks for: one object under one name twice, then a nil object.
  const struct {
    CORBA::Object_ptr object;
    const char* name;
    const char* line;
  } amiss[] = {
      {one.reference(), "Log",
       "The DeviceManager's registeredServices lists one registration at zero-based positions 0 "
       "and 3."},
      {CORBA::Object::_nil(), "Nil",
       "The DeviceManager's registeredServices holds a nil object at zero-based position 4."},
  };
  for (const auto& entry : amiss) {
    SCOPED_TRACE(entry.name);
    // The table holds plain pointers. Wrapping one in a _var hands over its ownership, so it is
    // released right after the call and a row can be used only once.
    servant->addService(CORBA::Object_var(entry.object).in(), entry.name);
    EXPECT_EQ(deviceManager.findService("Files", service, results), 0u);
    messages = capture.take();
    // One failed verdict for each search, also in the second round, when the list holds the
    // repeated registration and the nil object together.
    EXPECT_EQ(messages.verdicts,
              (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0472", CLogMsg::FAILED}}));
    const Strings errors = textsAt(messages.lines, CLogMsg::ERR);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), entry.line), 1);
  }

  // A failed read is not found either; the read is judged only when the radio answered it.
  const struct {
    const char* raised;
    std::function<void()> raise;
    std::vector<Verdict> verdicts;
  } failedReads[] = {
      {"BAD_PARAM",
       raising(CORBA::BAD_PARAM()),
       {{CLogMsg::SECONDARY_REQUIREMENT, "OE0472", CLogMsg::FAILED}}},
      {"COMM_FAILURE", raising(CORBA::COMM_FAILURE()), {}},
  };
  for (const auto& read : failedReads) {
    SCOPED_TRACE(read.raised);
    // Given an object again before each search, as the previous one left nil and would hide a
    // search that forgets to clear it.
    service = one.reference();
    servant->script.raiseNext(read.raise);
    EXPECT_EQ(deviceManager.findService("Log", service, results), Codes::kServiceNotFound);
    EXPECT_TRUE(CORBA::is_nil(service.in()));
    EXPECT_EQ(capture.take().verdicts, read.verdicts);
  }
}

// The domain name comes from the context the test ORB was set up with and the label from the
// device manager. The label is the only part that needs a call, so it is the read that can fail.
TEST_F(DeviceManagerInterfaceTest, TheMountPointIsTheDomainNameAndTheLabel) {
  CResultsString results;
  std::string mountPoint;
  EXPECT_EQ(deviceManager.getDomainMountPoint(mountPoint, results), 0u);
  EXPECT_EQ(mountPoint, "/WrapperTest/DevMgr1");
  MessageCapture::Messages messages = capture.take();
  EXPECT_EQ(textsAt(messages.lines, CLogMsg::DBG),
            (Strings{"Building DomainManager MountPoint for DeviceManager.",
                     "DomainName component is WrapperTest.", "Retrieving DeviceManager's label",
                     "The retrieved label is DevMgr1", "HostName component is DevMgr1."}));
  EXPECT_EQ(messages.verdicts,
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0468", CLogMsg::PASSED}}));

  // A label left unanswered judges nothing; one refused fails.
  servant->script.raiseNext(raising(CORBA::TRANSIENT()));
  EXPECT_EQ(deviceManager.getDomainMountPoint(mountPoint, results), Codes::kTransient);
  EXPECT_EQ(mountPoint, "");
  EXPECT_EQ(capture.take().verdicts, std::vector<Verdict>{});
  servant->script.raiseNext(raising(CORBA::BAD_PARAM()));
  // The exact code is left open here; what matters is that the call fails and that the refusal
  // gets a verdict.
  EXPECT_NE(deviceManager.getDomainMountPoint(mountPoint, results), 0u);
  EXPECT_EQ(capture.take().verdicts,
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0468", CLogMsg::FAILED}}));
}

// Where the DCD is found below the domain's mounts, and that its label plays no part in it, is
// shown against the radio (DeviceManagerInterfaceRadioTest); here each step that fails first.
TEST_F(DeviceManagerInterfaceTest, PathLookupsReturnTheCodeOfTheStepThatFailed) {
  CResultsString results;
  // Neither string is ever reset in this test. They are compared once near the end, which covers
  // all the failures up to there.
  std::string path = "kept";
  std::string mountPoint = "kept";
  // The identifier the DCD is looked for by cannot be read: refused, OE0467 fails; unanswered, it
  // gets no verdict.
  servant->script.raiseNext(raising(CORBA::BAD_PARAM()));
  // The armed exception hits the first call made to the device manager, which for this lookup is
  // the read of its identifier.
  EXPECT_EQ(deviceManager.getDCDPathName(path, results), kCoreSystemException);
  EXPECT_EQ(capture.take().verdicts,
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0467", CLogMsg::FAILED}}));
  servant->script.raiseNext(raising(CORBA::COMM_FAILURE()));
  // Looking for the mount point takes the same first step as looking for the path, so it fails in
  // the same way.
  EXPECT_EQ(deviceManager.getDcdMountPoint(mountPoint, results), kCoreSystemException);
  EXPECT_EQ(capture.take().verdicts, std::vector<Verdict>{});

  // The profile cannot be read: refused, OE0470 fails; unanswered, it gets no verdict.
  servant->script.raiseNext(raising(CORBA::BAD_PARAM()));
  // locateDcd is given the identifier and skips that read. The first call is now the one for the
  // profile, so the same exception lands one step further on.
  EXPECT_EQ(deviceManager.locateDcd("DCE:devicemanager", path, mountPoint, results),
            kCoreSystemException);
  EXPECT_EQ(capture.take().verdicts,
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0470", CLogMsg::FAILED}}));
  servant->script.raiseNext(raising(CORBA::COMM_FAILURE()));
  EXPECT_EQ(deviceManager.locateDcd("DCE:devicemanager", path, mountPoint, results),
            kCoreSystemException);
  EXPECT_EQ(capture.take().verdicts, std::vector<Verdict>{});

  // A profile that is not a profile element of a DCD.
  servant->answer("DCE:devicemanager", "DevMgr1", "/nodes/x.dcd.xml");
  EXPECT_EQ(deviceManager.getDCDPathName(path, results), Codes::kXmlUtilityFailed);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::ERR).back(),
            "Extracting DCD file name from the CF::DeviceManagers deviceConfigurationProfile "
            "returned an error.");

  // The domain's mounts, below which the DCD is looked for, cannot be read: there is no domain
  // here. The label is not asked.
  servant->answer("DCE:devicemanager", "DevMgr1", "<profile filename=\"/nodes/x.dcd.xml\"/>");
  // Acts as a trap: if the lookup asked for the label, that read would fail and the last error
  // line would not be the one about the mounts.
  servant->labelUnreadable(true);
  // The code is kept and not compared with a fixed one, because it comes from the search for the
  // domain. The child lookups below must return the very same number.
  const uint32_t noMounts = deviceManager.getDCDPathName(path, results);
  EXPECT_NE(noMounts, 0u);
  MessageCapture::Messages messages = capture.take();
  EXPECT_EQ(textsAt(messages.lines, CLogMsg::ERR).back(),
            "The domain's mounts (getMounts), below which the DCD is looked for, could not be "
            "read.");
  // The profile's read passed; the identifier, with no DCD found to hold it to, has no verdict.
  // What the search for the domain's FileManager reports after it is its own.
  const std::vector<Verdict> readsPassed = {
      {CLogMsg::SECONDARY_REQUIREMENT, "OE0470", CLogMsg::PASSED}};
  ASSERT_GE(messages.verdicts.size(), 1u);
  // Only the first verdict is compared, since later ones may follow from the search for the
  // domain's FileManager.
  EXPECT_EQ(std::vector<Verdict>(messages.verdicts.begin(), messages.verdicts.begin() + 1),
            readsPassed);
  servant->labelUnreadable(false);
  EXPECT_EQ(path, "kept");
  EXPECT_EQ(mountPoint, "kept");

  // Each child lookup stands on its parent, and stops with the DCD's code.
  const struct {
    const char* kind;
    std::function<uint32_t(std::string&, CResultsString&)> lookup;
  } children[] = {
      {"spd", [&](auto& p, auto& r) { return deviceManager.getSPDPathName(p, r); }},
      {"prf", [&](auto& p, auto& r) { return deviceManager.getPRFPathName(p, r); }},
      {"scd", [&](auto& p, auto& r) { return deviceManager.getSCDPathName(p, r); }},
  };
  for (const auto& child : children) {
    SCOPED_TRACE(child.kind);
    // Each child runs the whole DCD lookup again, which is why the verdict on the profile's read
    // appears first each time. None of them writes its path when that lookup fails.
    EXPECT_EQ(child.lookup(path, results), noMounts);
    EXPECT_EQ(path, "kept");
    const std::vector<Verdict> verdicts = capture.take().verdicts;
    ASSERT_GE(verdicts.size(), 1u);
    EXPECT_EQ(std::vector<Verdict>(verdicts.begin(), verdicts.begin() + 1), readsPassed);
  }
}

// All entry points, the table's rows and the lookups alike, must stop before the first call when
// there is no device manager, with the same code and the same line.
TEST_F(DeviceManagerInterfaceTest, NotInitialisedOperationsMakeNoCall) {
  DeviceManagerInterface never;
  CResultsString results;
  for (const Operation& operation : operations()) {
    std::string message = "kept";
    EXPECT_EQ(operation.call(never, message, results), Codes::kNotInitialized) << operation.name;
  }
  DeviceInterface device;
  CORBA::Object_var service = fileSystem.reference();
  std::string mountPoint = "kept";
  EXPECT_EQ(never.findDevice("DCE:d1", device, results), Codes::kNotInitialized);
  EXPECT_EQ(never.findService("Log", service, results), Codes::kNotInitialized);
  // findService clears its result before it does anything else that can fail, so even this early
  // answer leaves nil. The strings of the path lookups are left as they were instead.
  EXPECT_TRUE(CORBA::is_nil(service.in()));
  EXPECT_EQ(never.getDomainMountPoint(mountPoint, results), Codes::kNotInitialized);
  EXPECT_EQ(mountPoint, "kept");
  EXPECT_EQ(never.getDCDPathName(mountPoint, results), Codes::kNotInitialized);
  EXPECT_EQ(never.getDcdMountPoint(mountPoint, results), Codes::kNotInitialized);
  EXPECT_EQ(never.getSPDPathName(mountPoint, results), Codes::kNotInitialized);
  EXPECT_EQ(never.getPRFPathName(mountPoint, results), Codes::kNotInitialized);
  EXPECT_EQ(never.getSCDPathName(mountPoint, results), Codes::kNotInitialized);
  EXPECT_EQ(mountPoint, "kept");
  MessageCapture::Messages messages = capture.take();
  // Twelve rows and the eight lookups make 20 lines. texts looks at all levels, so a lookup that
  // added an error line of its own would break the match.
  EXPECT_EQ(texts(messages.lines), Strings(operations().size() + 8,
                                           "The DeviceManagerInterface has not been initialized."));
  EXPECT_TRUE(messages.verdicts.empty());

  // From here the wrapper from SetUp is tested, which did hold a device manager and must behave
  // like the one that never had any.
  deviceManager.uninitialize(results);
  std::string label;
  EXPECT_EQ(deviceManager.label(label, results), Codes::kNotInitialized);
  // No operation reached the servant, neither from these calls nor from the initialisation and
  // release of the wrapper.
  EXPECT_TRUE(servant->operations().empty());
}

// Follows one wrapper through a nil object, a good one and a repeated initialisation, then
// separates it from its copy and uses it without a reference.
TEST_F(DeviceManagerInterfaceTest, InitialisationCopiesAndAStaleReference) {
  CResultsString results;
  DeviceManagerInterface other;
  EXPECT_EQ(other.initializeInterface(CF::DeviceManager::_nil(), results), Codes::kNilObject);
  EXPECT_EQ(capture.take().lines,
            (Lines{{CLogMsg::INF,
                    "A nil CORBA object was passed to the DeviceManager initializeInterface."}}));
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::DeviceManager>(), results), 0u);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG).back(),
            "DeviceManagerInterface initialized successfully.");
  // Initialising again with the same object is allowed and succeeds; the line about the
  // overwritten instance comes first, before the new initialisation reports.
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::DeviceManager>(), results), 0u);
  EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG).front(),
            "Overwriting previous instance of the DeviceManager interface.");
  // Its parts reach the same object.
  CF::PropertySet_var propertySet = other.getPropertySet();
  CORBA::Object_var served = servant.reference();
  EXPECT_TRUE(propertySet->_is_equivalent(served.in()));

  // A copy keeps the device manager when the original lets it go.
  DeviceManagerInterface copy;
  // Assignment gives the copy a reference of its own, so clearing the original in the next step
  // does not reach it.
  copy = other;
  // Differs from uninitialize: only the object reference is dropped, and the wrapper goes on
  // regarding itself as initialised.
  EXPECT_EQ(other.nullifyObjectReference(results), 0u);
  CF::DeviceManager_var held = other.getDeviceManager();
  EXPECT_TRUE(CORBA::is_nil(held.in()));
  std::string label;
  EXPECT_EQ(copy.label(label, results), 0u);
  // Removes the lines of the calls since the last take(), so that only the stale call's report is
  // examined.
  capture.clear();
  // The stale one still counts as initialised: its call fails in the ORB, not as not-initialised.
  EXPECT_EQ(other.label(label, results), kCoreSystemException);
  const Lines lines = capture.take().lines;
  EXPECT_EQ(textsAt(lines, CLogMsg::DBG), Strings{"Retrieving DeviceManager's label"});
  // The second INF line of the report names the CORBA exception. It is INV_OBJREF because the call
  // was made on a nil reference.
  EXPECT_EQ(textsAt(lines, CLogMsg::INF)[1], "Caught CORBA SystemException =  (INV_OBJREF)");
  EXPECT_EQ(getStatusString(Codes::kServiceNotFound),
            "The specified service was not found within the DeviceManager's registeredService "
            "sequence.");
}

}  // namespace
