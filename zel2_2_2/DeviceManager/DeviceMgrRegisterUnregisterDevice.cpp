// The device manager takes a device the station serves, lists it, has the domain announce it on
// ODM_Channel, ignores a second registration of it, and on unregisterDevice removes it and has the
// domain announce that too. The device's profile files are copied into the device manager's file
// system first and removed again; the device is unregistered and the station's servants go on
// every path.
#include <cstdlib>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/DeviceStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "DeviceManager/OdmEventWatch.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/kivoFileSystemInterface.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "StandardEvent.hh"
#include "TestRegistrar.h"
#include "Utils/RefusedStep.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "idl/Kivo_Device_i.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"
#include "Utils/Wait.h"

namespace {

using Codes = DeviceManagerStatusTable;

const char* const kDeviceId = "DCE:12345678-22FA-1000-8000-00A0C9E780D8:1";
const char* const kDeviceLabel = "KivoTestDevice";
const char* const kDeviceDirectory = "/kivoValidDeviceDir";
const char* const kSourceDirectory = "/Zel2_2_2/DomainManagerXML";
const char* const kDeviceFiles[] = {"/kivoValidDevice.spd.xml", "/kivoValidDevice.scd.xml",
                                    "/kivoValidDevice.prf.xml", "/kivoValidDevice.exe",
                                    "/softpkg.2.2.2.dtd",       "/softwarecomponent.2.2.2.dtd",
                                    "/properties.2.2.2.dtd"};
// The Device family's code for a station file system that cannot be made.
constexpr uint32_t kNoKivoFileSystem = 0x60029;

// Whether the two sequences hold the same devices, in any order.
bool sameDevices(const CF::DeviceSequence& before, const CF::DeviceSequence& after) {
  if (before.length() != after.length()) return false;
  std::vector<bool> taken(after.length(), false);
  for (CORBA::ULong i = 0; i < before.length(); ++i) {
    bool found = false;
    for (CORBA::ULong j = 0; j < after.length() && !found; ++j) {
      if (taken[j] || CORBA::is_nil(before[i]) != CORBA::is_nil(after[j])) continue;
      found = CORBA::is_nil(before[i]) || before[i]->_is_equivalent(after[j]);
      taken[j] = found;
    }
    if (!found) return false;
  }
  return true;
}

// The entries by the identifiers they answer, for a line that names them.
std::string identifiers(const CF::DeviceSequence& devices) {
  std::string named;
  for (CORBA::ULong i = 0; i < devices.length(); ++i) {
    if (i != 0) named += ", ";
    if (CORBA::is_nil(devices[i])) {
      named += "nil";
      continue;
    }
    try {
      const CORBA::String_var identifier = devices[i]->identifier();
      named += identifier.in();
    } catch (const CORBA::Exception& raised) {
      CommunicationWatch::noteRaised();
      named += std::string("(identifier not answered: ") + raised._name() + ")";
    }
  }
  return "[" + named + "]";
}

class TestDeviceMgrRegisterUnregisterDev : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kIdParameter, results);
    return code != 0 ? code : testDeviceMgrRegisterUnregisterDev(deviceManagerId, results);
  }

  uint32_t testDeviceMgrRegisterUnregisterDev(const std::string& deviceManagerId,
                                              CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    uint32_t main = setUp(deviceManagerId, results);
    if (main == 0) main = registerAndUnregister(results);
    // Clean-up, whatever happened: what the test made goes, the first failure stays.
    if (registered_) undoRegistration(results);
    const CommunicationWatch unregistration;
    const uint32_t channel = events_.disconnect(results);
    if (channel != 0)
      CallJudgement::report(results, "OE0342",
                            CallJudgement::returnVerdict(channel, unregistration, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
    if (copied_) removeTestDeviceFiles(results);
    device_.deactivate();
    stationFileSystem_.deactivate();
    uint32_t status = main != 0 ? main : checks_;
    if (status == 0) {
      status = channelStatus_ != 0 ? channelStatus_ : channel;
      if (status != 0) LogErrorMessage(status, results);
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  // The device's profile path, once the device manager's profile names a DCD.
  uint32_t getTestDeviceProfilePath(std::string& profilePath, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::string profile;
    const CommunicationWatch watch;
    uint32_t code = deviceManager.deviceConfigurationProfile(profile, results);
    if (code != 0) {
      reportJudged(results, CLogMsg::SECONDARY_REQUIREMENT, "OE0470", code, watch);
    } else {
      XMLUtilsInterface xml;
      std::string dcdFile;
      if (xml.getDCDFileNameFromProfileAttribute(profile, dcdFile, results) != 0) {
        results
            << CLogMsg::ERR
            << "Extracting DCD file name from the CF::DeviceManagers deviceConfigurationProfile "
               "returned an error.\n";
        code = Codes::kXmlUtilityFailed;
      }
    }
    profilePath = std::string(kDeviceDirectory) + "/kivoValidDevice.spd.xml";
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  // Copies the device's files from the station's file system into the device manager's.
  uint32_t installTestDeviceFiles(CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t code = copyFiles(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  void removeTestDeviceFiles(CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    FileSystemInterface target;
    if (deviceManagerFileSystem(target, results) != 0 ||
        target.removeRecursive(kDeviceDirectory, false, results) != 0)
      results << CLogMsg::WRN << "The directory " << kDeviceDirectory
              << " with the KivoTestDevice's files may be left on the DeviceManager's file "
                 "system.\n";
    ZelUtils::traceExit(__FILE__, __LINE__, results);
  }

 private:
  uint32_t setUp(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t code = findDeviceManagerTestObjects(deviceManagerId, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Test Objects were not found." << endl;
      return Codes::kTestAborted;
    }
    std::string profilePath;
    if (const uint32_t code = getTestDeviceProfilePath(profilePath, results)) return code;
    try {
      device_ = station::activate(
          new Kivo_Device_i(kDeviceLabel, profilePath, kDeviceId, CF::DeviceManager::_nil()));
    } catch (const Kivo::KivoDeviceCreateException& e) {
      results << CLogMsg::ERR << "The KivoTestDevice could not be made: " << e.msg.in() << "\n";
      return Codes::kNoCorbaObject;
    }
    if (const uint32_t code = installTestDeviceFiles(results)) return code;
    channelStatus_ = events_.connect(results);
    return 0;
  }

  uint32_t registerAndUnregister(CResultsString& results) {
    results << CLogMsg::INF
            << "Call registerDevice() on the CF DeviceManager using the Kivo Device "
               "object.\n";
    CORBA::ULong mark = events_.mark();
    const CommunicationWatch registering;
    uint32_t code = deviceManager.registerDevice(device_.reference<CF::Device>(), results);
    if (code != 0) {
      results << CLogMsg::ERR << "The DeviceManager registerDevice returned an unexpected result."
              << endl;
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0485", code, registering);
      // A registration whose answer never came, or that was refused after it ran, may have been
      // made: the clean-up undoes it.
      registered_ = CallJudgement::mayHaveRun(code, registering);
      // A registration left unanswered did not fail: the status says what the call met.
      return CallJudgement::answered(code, registering) ? Codes::kRegisterDeviceFailed : code;
    }
    registered_ = true;
    const VerdictBasis registration = registering.calls();
    checkAddedEvent(mark, registration, results);
    results << CLogMsg::INF
            << "Find the Kivo Device in the DeviceManager's registeredDevices sequence.\n";
    DeviceInterface found;
    // A manager may show a registration in its list some time after it answered, as a domain
    // may: the list is looked at again up to the domain's list delay, and the last look is the
    // one judged.
    uint32_t listed = 0;
    CommunicationWatch looking;
    Wait::until(DomainManagerInterface::kListDelay, [&] {
      looking = CommunicationWatch();
      listed = deviceManager.findDevice(kDeviceId, found, results);
      return listed != DeviceStatusTable::kNotFound;
    });
    keepCheck(listed);
    CallJudgement::Verdict registered;
    if (listed == 0) {
      // Found, the device rests on the list it was found in: the identities of the other entries,
      // whether read or passed over, show nothing of it.
      registered = CallJudgement::Verdict::Passed.restsOn(registration)
                       .restsOn(looking.calls().without("_get_identifier"));
    } else if (listed == DeviceStatusTable::kNotFound) {
      // Missing, any entry's identity may be the one that hid it.
      registered = CallJudgement::Verdict::Failed.restsOn(registration).restsOn(looking);
    } else {
      // The list that was to show the registration could not be read: the read fails its own
      // requirement, and the registration is left unjudged.
      CallJudgement::failRefusedStep(results, "OE0471", listed, looking);
    }
    // A device registered again is to be ignored: a second registration refused fails the
    // registration, whatever the first showed.
    const CallJudgement::Verdict again = checkSecondRegistrationIgnored(results);
    if (again == CallJudgement::Verdict::Failed)
      registered =
          registered == CallJudgement::Verdict::Failed ? registered.restsOn(again.basis()) : again;
    CallJudgement::report(results, "OE0485", registered);

    results << CLogMsg::INF << "Call unregisterDevice() on the CF DeviceManager.\n";
    mark = events_.mark();
    const CommunicationWatch unregistering;
    code = deviceManager.unregisterDevice(device_.reference<CF::Device>(), results);
    if (code != 0) {
      results << CLogMsg::ERR << "The DeviceManager unregisterDevice returned an unexpected result."
              << endl;
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0489", code, unregistering);
      return CallJudgement::answered(code, unregistering) ? Codes::kUnregisterDeviceFailed : code;
    }
    registered_ = false;
    const VerdictBasis unregistered = unregistering.calls();
    // A removal event that fails its own check leaves the list's to be made.
    checkRemovedEvent(mark, unregistered, results);
    results << CLogMsg::INF << "Verify the Kivo Device is no longer registered.\n";
    // Gone only from a list that was read: a read that failed shows nothing of the device. The
    // list is read again while it still shows the device, up to the list delay; the last read is
    // the one judged.
    CommunicationWatch reading;
    CF::DeviceSequence_var devices;
    bool stillListed = false;
    Wait::until(DomainManagerInterface::kListDelay, [&] {
      reading = CommunicationWatch();
      code = deviceManager.registeredDevices(devices.out(), results);
      stillListed = code == 0 && findDeviceById(devices.in(), kDeviceId, found, results) == 0;
      return !stillListed;
    });
    if (stillListed) {
      results << CLogMsg::ERR
              << "The DeviceManager unregisterDevice did not removed the Kivo Device from the "
                 "registeredDevices sequence."
              << endl;
      CallJudgement::report(results, "OE0489",
                            CallJudgement::Verdict::Failed.restsOn(unregistered).restsOn(reading));
      return Codes::kDeviceNotRemoved;
    }
    if (code != 0) {
      LogErrorMessage(code, results);
      reportJudged(results, CLogMsg::SECONDARY_REQUIREMENT, "OE0471", code, reading);
      return code;
    }
    // Gone, the device rests on the list it is gone from: the station's device answers its
    // identifier itself, so the reads of the other entries' identities show nothing of it.
    CallJudgement::report(results, "OE0489",
                          CallJudgement::Verdict::Passed.restsOn(unregistered)
                              .restsOn(reading.calls().without("_get_identifier")));
    return 0;
  }

  // Events are looked for only while the consumer listens: one that could not connect judges
  // nothing.
  void checkAddedEvent(CORBA::ULong mark, const VerdictBasis& registration,
                       CResultsString& results) {
    if (!events_.connected()) return;
    results << CLogMsg::INF << "Wait for a DomainManagementObjectAddedEventType event.\n";
    const CommunicationWatch watch;
    CORBA::Any event;
    uint32_t code = 0;
    const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
    const OdmEventWatch::Arrival arrival = events_.lastAbout(
        mark, OdmEventWatch::aboutSource(OdmEventWatch::Kind::Added, kDeviceId, kDeviceLabel),
        event, results);
    if (arrival == OdmEventWatch::Arrival::Unanswered) {
      code = kCoreSystemException;
    } else if (arrival == OdmEventWatch::Arrival::None) {
      results << CLogMsg::ERR
              << "Timed out waiting for DomainManagementObjectAddedEventType event.\n";
      code = Codes::kEventChannelError;
    } else if (!(event >>= added) || !added) {
      code = Codes::kEventFieldsInvalid;
    } else {
      results << CLogMsg::INF << "Got DomainManagementObjectAddedEventType event.\n";
      code =
          verifyAddedEventContent(*added, kDeviceId, kDeviceLabel, StandardEvent::DEVICE, results);
    }
    keepCheck(code);
    reportEventJudged(results, "OE0486", code, watch, registration);
  }

  void checkRemovedEvent(CORBA::ULong mark, const VerdictBasis& unregistration,
                         CResultsString& results) {
    if (!events_.connected()) return;
    results << CLogMsg::INF << "Wait for a DomainManagementObjectRemovedEventType event.\n";
    const CommunicationWatch watch;
    CORBA::Any event;
    const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
    const OdmEventWatch::Arrival arrival = events_.lastAbout(
        mark, OdmEventWatch::aboutSource(OdmEventWatch::Kind::Removed, kDeviceId, kDeviceLabel),
        event, results);
    if (arrival != OdmEventWatch::Arrival::Received) {
      const bool none = arrival == OdmEventWatch::Arrival::None;
      if (none)
        results << CLogMsg::ERR
                << "Timed out waiting for DomainManagementObjectRemovedEventType event.\n";
      const uint32_t code = none ? Codes::kEventChannelError : kCoreSystemException;
      reportEventJudged(results, "OE0490", code, watch, unregistration);
      keepCheck(code);
      return;
    }
    uint32_t code = Codes::kEventFieldsInvalid;
    if ((event >>= removed) && removed) {
      results << CLogMsg::INF << "Got DomainManagementObjectRemovedEventType event.\n";
      code = verifyRemovedEventContent(*removed, kDeviceId, kDeviceLabel, StandardEvent::DEVICE,
                                       results);
    }
    reportEventJudged(results, "OE0490", code, watch, unregistration);
    keepCheck(code);
  }

  // A second registration of the same device leaves registeredDevices as it was. FAILED, resting
  // on it, when the second registration was refused; no verdict otherwise.
  CallJudgement::Verdict checkSecondRegistrationIgnored(CResultsString& results) {
    results << CLogMsg::INF
            << "Check that  the KivoTestDevice is ignored by verifying that the registeredDevices "
               "attribute is unchanged.\n";
    CF::DeviceSequence_var before;
    const CommunicationWatch watch;
    uint32_t code = deviceManager.registeredDevices(before.out(), results);
    // The list is judged by its entries as the registeredDevices test judges it: one whose object
    // does not exist is no registered device.
    const uint32_t listed =
        code == 0 && deadEntries(before.in(), results) != 0 ? Codes::kDeadDeviceListed : code;
    reportListed(listed, watch, results);
    CallJudgement::Verdict refused;
    if (code == 0) {
      const CommunicationWatch registeringAgain;
      code = deviceManager.registerDevice(device_.reference<CF::Device>(), results);
      if (code != 0 && CallJudgement::answered(code, registeringAgain))
        refused = CallJudgement::Verdict::Failed.restsOn(registeringAgain);
    }
    if (code != 0) {
      results << CLogMsg::ERR << "The DeviceManager registerDevice returned an unexpected result."
              << endl;
      keepCheck(Codes::kRegisterDeviceFailed);
      return refused;
    }
    CF::DeviceSequence_var after;
    code = deviceManager.registeredDevices(after.out(), results);
    if (code == 0 && !sameDevices(before.in(), after.in()))
      Wait::until(DomainManagerInterface::kListDelay, [&] {
        code = deviceManager.registeredDevices(after.out(), results);
        return code != 0 || sameDevices(before.in(), after.in());
      });
    const bool changed = code == 0 && !sameDevices(before.in(), after.in());
    if (changed) code = Codes::kRegisterDeviceFailed;
    if (code == 0) code = listed;
    reportListed(code, watch, results);
    keepCheck(code);
    if (changed)
      results << CLogMsg::ERR << "The second registerDevice of the KivoTestDevice changed the "
              << "registeredDevices, read again up to the list delay ("
              << DomainManagerInterface::kListDelay.count() << " s): before it "
              << identifiers(before.in()) << ", after it " << identifiers(after.in()) << ".\n";
    return refused;
  }

  // The list's secondary verdict. The entries' identities are read to tell dead entries and to
  // name them in the trace; only a dead entry's read is judged (its FAILED rests on every read),
  // a list that held is not shown by the others.
  void reportListed(uint32_t code, const CommunicationWatch& watch, CResultsString& results) {
    if (code != 0) {
      reportJudged(results, CLogMsg::SECONDARY_REQUIREMENT, "OE0471", code, watch);
      return;
    }
    CallJudgement::report(
        results, "OE0471",
        CallJudgement::Verdict::Passed.restsOn(watch.calls().without("_get_identifier")),
        CLogMsg::SECONDARY_REQUIREMENT);
  }

  void keepCheck(uint32_t code) {
    if (checks_ == 0) checks_ = code;
  }

  // The registration may still stand: one that cannot be undone is said. InvalidObjectReference is
  // the manager holding no such device (a refused registration or unregistration that had run):
  // nothing is left to undo.
  void undoRegistration(CResultsString& results) {
    const CommunicationWatch undoing;
    const uint32_t code = deviceManager.unregisterDevice(device_.reference<CF::Device>(), results);
    if (code == Codes::kInvalidObjectReference && undoing.raisedBeforeRunning()) return;
    CallJudgement::warnCleanUpFailed(
        results, "unregisterDevice of the KivoTestDevice (undoing the test's registration)", code,
        undoing);
  }

  // The device manager's file system, bound to the wrapper.
  uint32_t deviceManagerFileSystem(FileSystemInterface& fileSystem, CResultsString& results) {
    results << CLogMsg::INF << "Accessing the fileSys attribute.\n";
    CF::FileSystem_var fileSys;
    const CommunicationWatch watch;
    if (const uint32_t code = deviceManager.fileSys(fileSys, results)) {
      results << CLogMsg::ERR << "fileSys attribute failed on the CF::DeviceManager.\n";
      reportJudged(results, CLogMsg::SECONDARY_REQUIREMENT, "OE0469", code, watch);
      return Codes::kFileSysNil;
    }
    return fileSystem.initializeInterface(fileSys._retn(), results);
  }

  uint32_t copyFiles(CResultsString& results) {
    kivoFileSystemInterface source;
    try {
      stationFileSystem_ =
          station::activate(new Kivo_FileSystem_i(std::getenv("KIVO_FS_DIRECTORY")));
    } catch (const CORBA::Exception&) {
      return kNoKivoFileSystem;
    }
    if (const uint32_t code = source.initializeInterface(
            stationFileSystem_.reference<KivoFileSystem::FileSystem>(), results))
      return code;
    FileSystemInterface target;
    if (const uint32_t code = deviceManagerFileSystem(target, results)) return code;
    // A directory left by an earlier run goes first.
    bool left = false;
    const CommunicationWatch looking;
    const uint32_t looked = target.exists(kDeviceDirectory, left, results);
    CallJudgement::warnCleanUpFailed(results,
                                     std::string("exists of ") + kDeviceDirectory +
                                         " on the DeviceManager's file system, looking for what "
                                         "an earlier run left",
                                     looked, looking);
    if ((looked == 0 && left && target.removeRecursive(kDeviceDirectory, false, results) != 0) ||
        looked != 0)
      results << CLogMsg::WRN << "A directory " << kDeviceDirectory
              << " an earlier run left on the DeviceManager's file system may still be there.\n";
    // The directory and the files only lead to the registration: a refused step fails its own
    // requirement, and the registration is not tried.
    const CommunicationWatch making;
    if (const uint32_t code = target.mkdir(kDeviceDirectory, results)) {
      results << CLogMsg::ERR << "Unable to create directory " << kDeviceDirectory << ".\n";
      CallJudgement::failRefusedStep(results, "OE0560", code, making);
      return code;
    }
    copied_ = true;
    for (const char* file : kDeviceFiles)
      if (const uint32_t code = copyFile(source, target, file, results)) {
        results << CLogMsg::ERR << "Unable to create file " << file
                << "in the Kivo Device Directory.\n";
        return code;
      }
    return 0;
  }

  uint32_t copyFile(FileSystemInterface& source, FileSystemInterface& target, const char* file,
                    CResultsString& results) {
    CF::File_var from;
    uint32_t code = source.open(from, std::string(kSourceDirectory) + file, true, results);
    if (code != 0) return code;
    FileInterface reader;
    FileInterface writer;
    CORBA::ULong size = 0;
    CF::OctetSequence_var data;
    CF::File_var to;
    // The source is the station's own file system: only the target's calls reach the radio.
    if ((code = reader.initializeInterface(from, results)) == 0 &&
        (code = reader.sizeOf(size, results)) == 0 &&
        (code = reader.read(data.out(), size, results)) == 0) {
      const CommunicationWatch creating;
      code = target.create(to, std::string(kDeviceDirectory) + file, results);
      CallJudgement::failRefusedStep(results, "OE0547", code, creating);
      if (code == 0 && (code = writer.initializeInterface(to, results)) == 0) {
        const CommunicationWatch writing;
        code = writer.write(data.in(), results);
        CallJudgement::failRefusedStep(results, "OE0516", code, writing);
      }
    }
    reader.close(results);
    if (!CORBA::is_nil(to.in()) && writer.close(results) != 0)
      results << CLogMsg::WRN << "The file " << kDeviceDirectory << file
              << " on the DeviceManager's file system may be left open: its close did not "
                 "succeed.\n";
    return code;
  }

  OdmEventWatch events_{domainManager};
  station::Active<Kivo_Device_i> device_;
  station::Active<Kivo_FileSystem_i> stationFileSystem_;
  bool copied_ = false;
  bool registered_ = false;
  uint32_t checks_ = 0;
  uint32_t channelStatus_ = 0;
};

const TestRegistrar<TestDeviceMgrRegisterUnregisterDev> reg(
    "DeviceManager registerDevice unregisterDevice", {"OE0485", "OE0486", "OE0489", "OE0490"});

}  // namespace
