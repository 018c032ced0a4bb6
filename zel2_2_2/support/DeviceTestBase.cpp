/*
 * Carries the groundwork that device tests share: finding the device under test, locating its
 * descriptor files, changing and restoring its adminState, and turning answers into verdicts.
 * Finding comes first, because it fills the device wrappers, the identifier and the list of
 * searched devices that the other steps read. The descriptor steps go from the device's
 * softwareProfile to its SPD, check that against the SPD its DCD places, and follow the result to
 * the PRF or SCD. A state change leaves its own undoing with the caller's PutBack. Calls to the
 * device are mostly made under a CommunicationWatch, so that a verdict can tell a wrong answer
 * from a call that went unanswered.
 */
#include "support/DeviceTestBase.h"

#include "support/DcdPlacement.h"
#include "support/DomainDeviceSearch.h"
#include "support/PlacedDevice.h"

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "PiloCommon.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/Kivo_FileSystem_i.h"
#include "wf/Utils/ZelUtils.h"
#include "Utils/Wait.h"

namespace {

using Codes = DeviceStatusTable;
using LoadableCodes = LoadableDeviceStatusTable;

// How long a device set back is looked at before the state it shows is taken.
constexpr std::chrono::seconds kPutBackSettling{2};

// For log lines only: whatever is neither LOCKED nor UNLOCKED reads as SHUTTING_DOWN, so the text
// must not be used to tell states apart.
const char* adminStateName(CF::Device::AdminType state) {
  switch (state) {
    case CF::Device::LOCKED:
      return "LOCKED";
    case CF::Device::UNLOCKED:
      return "UNLOCKED";
    default:
      return "SHUTTING_DOWN";
  }
}

}  // namespace

DeviceTestBase::DeviceTestBase() { DeviceStatusTable::family.registerRows(); }

DeviceTestBase::~DeviceTestBase() = default;

// Connects to the domain, then finds the device either across the whole domain or among the
// devices of one named manager. It returns 0 once the device itself is found, even when it turns
// out to be neither loadable nor executable, so a test that needs one of those kinds has to check
// its wrapper.
uint32_t DeviceTestBase::findTestObjects(std::string deviceManagerId, std::string deviceId,
                                         CResultsString& results) {
  if (domainManager.initializeInterface(results) != 0) {
    results << CLogMsg::ERR << "The DomainManager interface class has not been initialized.\n";
    return DomainManagerStatusTable::kNotInitialized;
  }
  uint32_t status = 0;
  // Without a manager named, the search over the domain is handed deviceManager as well, because
  // the SPD lookup later asks that manager for its DCD.
  if (deviceManagerId == ZelUtils::kEmptyParam) {
    status = DomainDeviceSearch::find(deviceId, device, deviceManager, searched_, results);
  } else {
    results << CLogMsg::DBG << "Looking for DeviceManager with ID of " << deviceManagerId << "\n";
    if ((status = domainManager.findDeviceManager(deviceManagerId, deviceManager, results)) != 0)
      return status;
    results << CLogMsg::DBG
            << "Use the generic findDevice utility to obtain the Device object under test.\n";
    // The devices searched are kept: a device found later as the domain knows it may be one of
    // them, that answered the search another identifier.
    CF::DeviceSequence_var devices;
    status = deviceManager.registeredDevices(devices.out(), results);
    // The sequence is touched only after a successful read, since a failed one may have left
    // nothing behind the _var. The assignment copies it, so searched_ outlives devices.
    if (status == 0) {
      searched_ = devices.in();
      status = findDeviceById(searched_, deviceId, device, results);
    }
  }
  if (status != 0) return status;
  // Set only on success: getSoftwareProfileSpdPath refuses to run without deviceFound_, and the
  // DCD lookup uses deviceId_ as the instantiation id to search for.
  deviceFound_ = true;
  deviceId_ = deviceId;

  // The narrows ask the device itself. One it does not answer leaves the device unwrapped as that
  // kind: the tests that need it then say so; the others go on, and the operator learns why.
  CF::Device_var found = device.getDevice();
  const auto narrowed = [&](const char* kind, auto narrow) {
    try {
      narrow();
    } catch (const CORBA::Exception& e) {
      // The exception ends here and does not reach the caller as a status, so it is noted for any
      // watch that is open around the search.
      CommunicationWatch::noteRaised();
      results << CLogMsg::WRN << "Asking the Device whether it is a " << kind << " (is_a) raised "
              << e._name() << ": it is not used as one.\n";
    }
  };
  narrowed("CF::LoadableDevice", [&] {
    // A device of another kind gives nil without an exception, and the wrapper then stays
    // uninitialized. _retn gives up the reference held by the _var, so that it is not released at
    // the end of this block.
    CF::LoadableDevice_var loadable = CF::LoadableDevice::_narrow(found.in());
    if (!CORBA::is_nil(loadable)) loadableDevice.initializeInterface(loadable._retn(), results);
  });
  narrowed("CF::ExecutableDevice", [&] {
    CF::ExecutableDevice_var executable = CF::ExecutableDevice::_narrow(found.in());
    if (!CORBA::is_nil(executable))
      executableDevice.initializeInterface(executable._retn(), results);
  });
  return 0;
}

// Compares object references, not identifiers, so it also recognizes a device that changed its
// answer. True is firm, but CORBA allows _is_equivalent to answer false for two references to one
// object, so false does not prove that they differ.
bool DeviceTestBase::searchedIn(CF::Device_ptr candidate) const {
  if (CORBA::is_nil(candidate)) return false;
  for (CORBA::ULong i = 0; i < searched_.length(); ++i)
    if (!CORBA::is_nil(searched_[i]) && candidate->_is_equivalent(searched_[i])) return true;
  return false;
}

// Goes from the device's softwareProfile to the SPD, from there to the propertyfile's local name,
// and resolves that name against the SPD's path. The SPD may be the one the DCD places and not the
// one the profile names, since getSoftwareProfileSpdPath has the last word on it.
uint32_t DeviceTestBase::getPRFPathName(std::string& prfPath, CResultsString& results) {
  results << CLogMsg::INF << "Use the device object to access the softwareProfile attribute.\n";
  std::string spdPath;
  if (const uint32_t status = getSoftwareProfileSpdPath(spdPath, results)) return status;
  results << CLogMsg::INF
          << "Extract the Properties Descriptor file from the Software Package Descriptor file ("
          << spdPath << ").\n";
  XMLUtilsInterface xml;
  std::string name;
  const uint32_t read = xml.getSoftPkgPropertyfileLocalfile(spdPath, name, results);
  // An SPD without a propertyfile is a warning with a code of its own, not an error:
  // runPropertySetCheck recognizes that code and ends without a failure.
  if (read == kXmlZeroEntries) {
    LogWarningMessage(Codes::kNoPropertyFile, results);
    return Codes::kNoPropertyFile;
  }
  if (read != 0) {
    LogErrorMessage(read, results);
    results << CLogMsg::ERR
            << "Extracting PRF file name from the CF::DeviceManagers SPD returned "
               "an error.\n";
    // The code of the XML read goes to the log only. Callers get one common code for every read
    // that failed for another reason than a missing entry.
    return Codes::kXmlUtilityFailed;
  }
  if (const uint32_t status = ProfilePath::resolveChecked(spdPath, name, prfPath, results))
    return status;
  results << CLogMsg::DBG << "Property Descriptor file = " << prfPath << ".\n";
  return 0;
}

// Takes the same route as getPRFPathName, but asks the SPD for its descriptor entry, and a missing
// one has its own code, kNoDescriptorFile. The softwareProfile is read again on each call, so
// OE0401 is reported again too.
uint32_t DeviceTestBase::getSCDPathName(std::string& scdPath, CResultsString& results) {
  std::string spdPath;
  if (const uint32_t status = getSoftwareProfileSpdPath(spdPath, results)) return status;
  results << CLogMsg::INF
          << "Extract the Software Component Descriptor file from the Software Package Descriptor "
             "file.\n";
  XMLUtilsInterface xml;
  std::string name;
  const uint32_t read = xml.getSoftPkgDescriptorLocalfile(spdPath, name, results);
  if (read == kXmlZeroEntries) {
    LogWarningMessage(Codes::kNoDescriptorFile, results);
    return Codes::kNoDescriptorFile;
  }
  if (read != 0) {
    LogErrorMessage(read, results);
    results << CLogMsg::ERR
            << "Extracting SCD file name from the CF::DeviceManagers SPD returned "
               "an error.\n";
    return Codes::kXmlUtilityFailed;
  }
  if (const uint32_t status = ProfilePath::resolveChecked(spdPath, name, scdPath, results))
    return status;
  results << CLogMsg::DBG << "Software Component Descriptor file = " << scdPath << ".\n";
  return 0;
}

// Reads the profile, extracts the SPD name, puts the mount point before it and compares the result
// with what the DCD places. Once the attribute has been read, successfully or not, each way out
// reports OE0401 one time; a new early return has to keep to that. A mismatch still returns 0,
// with spdPath set to the placed SPD, so that the calling test goes on.
uint32_t DeviceTestBase::getSoftwareProfileSpdPath(std::string& spdPath, CResultsString& results) {
  if (!deviceFound_) {
    results << CLogMsg::ERR << "The Device Interface has not been initialized.\n";
    return Codes::kNotInitialized;
  }
  std::string profile;
  const CommunicationWatch watch;
  const uint32_t read = device.softwareProfile(profile, results);
  if (read != 0) {
    LogErrorMessage(read, results);
    results << CLogMsg::ERR << "Error obtaining the device's softwareProfile attribute.\n";
    CallJudgement::report(results, "OE0401", CallJudgement::returnVerdict(read, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return read;
  }
  // Taken before any other call is made, so that the verdict on the attribute rests on its own
  // read and not on the file reads that follow.
  const VerdictBasis profileRead = watch.calls();
  // Used on the error returns below as well: the device did answer its attribute, and an SPD name
  // or a mount point that can't be obtained afterwards does not change that.
  const auto answered = [&] {
    CallJudgement::report(results, "OE0401", CallJudgement::Verdict::Passed.restsOn(profileRead),
                          CLogMsg::SECONDARY_REQUIREMENT);
  };
  results << CLogMsg::INF
          << "Extract the Software Package Descriptor file from the "
             "softwareProfile.\n";
  XMLUtilsInterface xml;
  std::string spdName;
  if (const uint32_t status = xml.getSPDFileNameFromProfileAttribute(profile, spdName, results)) {
    answered();
    LogErrorMessage(status, results);
    results
        << CLogMsg::ERR
        << "Extracting SPD file name from the CF::Device's softwareProfile returned an error.\n";
    return Codes::kXmlUtilityFailed;
  }
  std::string mountPoint;
  std::string dcdPath;
  if (const uint32_t status = deviceManager.locateOwnDcd(dcdPath, mountPoint, results)) {
    answered();
    LogErrorMessage(status, results);
    results << CLogMsg::ERR << "Obtaining the CF::DeviceManager's MountPoint returned an error.\n";
    return Codes::kPiloUtilityFailed;
  }
  // Joined without a separator: the mount point "/dm" and the name "/a/a.spd.xml" give
  // "/dm/a/a.spd.xml".
  spdPath = mountPoint + spdName;
  // The SPD the DCD places for the device the operator named is what the station knows of the
  // device on its own: a softwareProfile naming another is not the device's, and the device is
  // judged against the one placed. A DCD that places none leaves the profile's as the only one.
  std::string placed;
  // A second watch, so that the calls of the DCD read can be looked at and reported apart from the
  // read of the profile.
  const CommunicationWatch placing;
  // Stays Read when the DCD was reached but could not be used, for example because its content
  // failed to parse. Only a call that went unanswered, raised or was refused changes it below.
  placementRead_ = PlacementRead::Read;
  if (placedSpd(dcdPath, mountPoint, placed, results) != 0) {
    // The operator learns the call the radio stopped the read at.
    const bool stopped = placing.unanswered() || placing.raised() || placing.refusedOnReceipt();
    if (stopped)
      placementRead_ =
          placing.unanswered() ? PlacementRead::Unanswered : PlacementRead::Refused;
    results << CLogMsg::WRN << "The DCD " << dcdPath << " could not be read for the SPD it places "
            << "for the Device " << deviceId_;
    // Closing the file can follow the call that failed, so close is left out; otherwise it could
    // be named as the call where the read stopped.
    const VerdictBasis made = placing.calls().without("close");
    if (stopped && !made.calls.empty()) {
      std::string operation = made.calls.back().operation;
      // CORBA sends the read of an attribute as an operation with the prefix _get_. Its five
      // characters are cut off, so _get_softwareProfile is shown as softwareProfile.
      if (operation.rfind("_get_", 0) == 0) operation.erase(0, 5);
      results << " (the last call made was " << operation << " on a "
              << made.calls.back().interface << ")";
    }
    results << ": the softwareProfile's SPD is taken as it is.\n";
  }
  // A failed DCD read ends here too, because placedSpd leaves placed empty whenever it returns an
  // error. With nothing to compare against, the profile's SPD stands and the attribute passes.
  if (placed.empty() || sameFile(placed, spdPath)) {
    answered();
    return 0;
  }
  results << CLogMsg::ERR << "The Device's softwareProfile names " << spdPath
          << ", but its DeviceManager's DCD " << dcdPath << " places " << placed
          << " for the Device " << deviceId_ << ": the Device is judged against the SPD placed.\n";
  // The verdict rests on both sides of the comparison, the read of the profile and the calls that
  // read the DCD.
  CallJudgement::report(
      results, "OE0401",
      CallJudgement::Verdict::Failed.restsOn(profileRead).restsOn(placing.calls().without("close")),
      CLogMsg::SECONDARY_REQUIREMENT);
  spdPath = placed;
  return 0;
}

// Looks up the device's placement, then the file its reference stands for, and builds a full path
// from that name. A return of 0 with placed empty means that the DCD gave no usable SPD: no such
// device, no componentfile with the referenced id, or a name that did not resolve. Only a failed
// read gives another code.
uint32_t DeviceTestBase::placedSpd(const std::string& dcdPath, const std::string& mountPoint,
                                   std::string& placed, CResultsString& results) {
  placed.clear();
  DcdPlacement placement;
  uint32_t code = DcdPlacement::of(dcdPath, deviceId_, CF::FileSystem::_nil(), placement, results);
  std::string name;
  if (code == 0 && placement.found)
    code = placement.componentFile(dcdPath, CF::FileSystem::_nil(), name, results);
  if (code != 0 || name.empty()) return code;
  // An absolute name in the DCD is one on its device manager's file system.
  const bool absolute = name[0] == '/' || name[0] == '\\';
  // A relative name is resolved against the DCD's own path. An absolute one gets the mount point
  // in front and no base: "/a/a.spd.xml" under "/dm" is resolved as "/dm/a/a.spd.xml".
  if (!ProfilePath::resolve(absolute ? std::string() : dcdPath,
                            absolute ? mountPoint + name : name, placed))
    placed.clear();
  return 0;
}

// Compares the two paths in the form that ProfilePath::resolve gives them, not as they were
// written. A path that does not resolve matches nothing, not even itself.
bool DeviceTestBase::sameFile(const std::string& one, const std::string& other) {
  std::string first;
  std::string second;
  return ProfilePath::resolve(std::string(), one, first) &&
         ProfilePath::resolve(std::string(), other, second) && first == second;
}

// Checks only that the value is one of the type's three. Whether it fits what the device is doing
// at the moment is not judged here.
uint32_t DeviceTestBase::verifyUsageState(CF::Device::UsageType state, CResultsString& results) {
  results << CLogMsg::INF << "Verifying the usageState is correct.\n";
  if (state == CF::Device::IDLE || state == CF::Device::ACTIVE || state == CF::Device::BUSY) {
    results << CLogMsg::DBG << "The usageState is correct.\n";
    return 0;
  }
  results << CLogMsg::ERR << "The usageState is incorrect.\n";
  return Codes::kUsageStateIncorrect;
}

// As with the usageState, either value of the type is accepted, DISABLED included. Tests that need
// a working device call requireEnabled for that.
uint32_t DeviceTestBase::verifyOperationalState(CF::Device::OperationalType state,
                                                CResultsString& results) {
  results << CLogMsg::INF << "Verifying the operationalState is correct.\n";
  if (state == CF::Device::ENABLED || state == CF::Device::DISABLED) {
    results << CLogMsg::DBG << "The operationalState is correct.\n";
    return 0;
  }
  results << CLogMsg::ERR << "The operationalState is incorrect.\n";
  return Codes::kOperationalStateIncorrect;
}

// The match is exact, so a difference in case or a trailing blank makes the label incorrect. Both
// texts are logged to let the operator see it.
uint32_t DeviceTestBase::verifyLabel(const std::string& expected, const std::string& received,
                                     CResultsString& results) {
  results << CLogMsg::INF << "Verifying correct label is retrieved.\n";
  if (received == expected) {
    results << CLogMsg::DBG << "The label is correct.\n";
    return 0;
  }
  results << CLogMsg::ERR << "The label is incorrect.\n";
  results << CLogMsg::DBG << "Expected label: " << expected << "\n"
          << "Received label: " << received << "\n";
  return Codes::kLabelIncorrect;
}

// ---- Steps several tests share -----------------------------------------------------------------

uint32_t DeviceTestBase::readDeviceIdentifiers(char* params, std::string& deviceManagerId,
                                               std::string& deviceId,
                                               const char* deviceManagerMissing,
                                               const char* deviceMissing, CResultsString& results) {
  if (getStringParameter(deviceManagerId, params) != 0)
    results << CLogMsg::ERR << deviceManagerMissing;
  // Passing nullptr goes on in the parameter string that the read above was given, so the order of
  // the two reads is the order in which the parameters must be written.
  const uint32_t status = getStringParameter(deviceId, nullptr);
  if (status != 0) results << CLogMsg::ERR << deviceMissing;
  return status;
}

uint32_t DeviceTestBase::readDeviceParameters(char* params, std::string& deviceManagerId,
                                              std::string& deviceId, const char* unexpectedLine,
                                              CResultsString& results) {
  if (const uint32_t status =
          readDeviceIdentifiers(params, deviceManagerId, deviceId,
                                "Error retrieving DeviceManager Identifier parameter \n",
                                "Error retrieving Device Identifier parameter\n", results))
    return status;
  // Must follow the reads above, since whatever they have not taken counts as too many parameters.
  return checkNoMoreParameters(unexpectedLine, results);
}

uint32_t DeviceTestBase::checkNoMoreParameters(const char* message, CResultsString& results,
                                               bool atErrorLevel) {
  if (checkParameterEnd(nullptr)) return 0;
  // Without atErrorLevel the message is written with no level of its own, so the caller's text has
  // to bring what it needs.
  if (atErrorLevel) results << CLogMsg::ERR;
  results << message;
  return kCoreTooManyParameters;
}

// Finds out why a search came up empty by looking for the device the DCD places under this
// identifier. It only refines kNotFound and hands back any other status unchanged, as it does when
// the second look brings no device or that device's identifier can't be read.
uint32_t DeviceTestBase::whyNotFound(uint32_t status, const std::string& deviceId,
                                     const CommunicationWatch& search, CResultsString& results) {
  // If a call of the search went unanswered, the device may simply not have been heard, so nothing
  // can be concluded about its identifier.
  if (status != Codes::kNotFound || search.unanswered()) return status;
  DeviceInterface placed;
  uint32_t code = 0;
  switch (PlacedDevice::find(domainManager, deviceId, placed, code, results)) {
    case PlacedDevice::Outcome::NotRegistered:
      results << CLogMsg::WRN << "The Device " << deviceId << ", which its DeviceManager's DCD "
              << "places, is missing from its DeviceManager's registeredDevices: it is not "
              << "judged.\n";
      return status;
    case PlacedDevice::Outcome::Found:
      break;
    default:
      return status;
  }
  std::string answered;
  if (placed.identifier(answered, results) != 0) return status;
  CF::Device_var object = placed.getDevice();
  results << CLogMsg::ERR << "The Device its DeviceManager's DCD places under " << deviceId
          << " is registered (found by its label), but ";
  // Say A was asked for. If the placed device answers B, the first line applies. If it answers A
  // now and its reference was among those searched, it must have answered differently before. If
  // it answers A but was not among them, the registeredDevices lacked it. The three cases share
  // one code, and only the text tells them apart.
  if (answered != deviceId)
    results << "answers " << answered << " as its identifier: no registered Device answered "
            << deviceId << ".\n";
  else if (searchedIn(object.in()))
    results << "answered another identifier when the search of its DeviceManager's "
            << "registeredDevices read it.\n";
  else
    results << "is not among the registeredDevices searched, which no Device answered "
            << deviceId << ".\n";
  return Codes::kPlacedAnswersOtherIdentifier;
}

// Every failure comes back as kTestAborted; the actual cause is only in the log, after whyNotFound
// had the chance to refine it.
uint32_t DeviceTestBase::findDeviceOrAbort(const std::string& deviceManagerId,
                                           const std::string& deviceId, CResultsString& results) {
  // Has to be started before the search, because whyNotFound asks it whether all of the search was
  // answered.
  const CommunicationWatch search;
  const uint32_t status = findTestObjects(deviceManagerId, deviceId, results);
  if (status == 0) return 0;
  LogErrorMessage(whyNotFound(status, deviceId, search, results), results);
  results << CLogMsg::ERR << "Test Objects were not found.\n";
  return Codes::kTestAborted;
}

// Returns 0 when the test may go on, which includes a state read that failed in a way the device
// can be judged for. It stops the test only for a DISABLED device or for a failed read that allows
// no verdict, where the code of the read is passed on.
uint32_t DeviceTestBase::requireEnabled(CResultsString& results) {
  results << CLogMsg::INF << "Verify the Device is ENABLED.\n";
  CF::Device::OperationalType state = CF::Device::ENABLED;
  const CommunicationWatch watch;
  const uint32_t read = device.operationalState(state, results);
  if (read != 0) {
    // A device that answers the read of its own state with an exception breaks the attribute's
    // requirement; the state is still unknown, so the test goes on and judges its calls as they
    // come.
    const CallJudgement::Verdict answered = CallJudgement::returnVerdict(read, watch, results);
    if (answered == CallJudgement::Verdict::None) return read;
    CallJudgement::report(results, "OE0395", answered, CLogMsg::SECONDARY_REQUIREMENT);
    results << CLogMsg::WRN
            << "The Device's operationalState could not be read: the test goes on as if it were "
               "ENABLED.\n";
    return 0;
  }
  if (state != CF::Device::DISABLED) return 0;
  results << CLogMsg::ERR << "The Device is DISABLED: it refuses the calls this test judges.\n";
  LogErrorMessage(Codes::kDeviceDisabled, results);
  return Codes::kDeviceDisabled;
}

uint32_t DeviceTestBase::findEnabledDeviceOrAbort(const std::string& deviceManagerId,
                                                  const std::string& deviceId,
                                                  CResultsString& results) {
  if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results)) return status;
  return requireEnabled(results);
}

// Sets the adminState and waits for it, and leaves the way back with putBack. The undo step keeps
// this object, results, line and gone by reference or pointer, so all of them must still exist
// when putBack runs.
uint32_t DeviceTestBase::changeAdminState(CF::Device::AdminType wanted, PutBack& putBack,
                                          const char* line, CResultsString& results,
                                          const bool* gone) {
  // Left at `wanted` when the state could not be read: then nothing was asked of the device.
  CF::Device::AdminType before = wanted;
  const CommunicationWatch watch;
  const uint32_t status = device.setAdminStateAndWait(wanted, before, results);
  // Added before the status is looked at, because a set that failed or timed out may still take
  // effect later. A device that already was in the wanted state needs no way back.
  if (before != wanted)
    putBack.add([this, before, wanted, line, gone, &results] {
      // Read when the undo runs, not now: a device that the test has removed in the meantime is
      // left alone, and that counts as success.
      return gone && *gone ? 0 : restoreAdminState(before, wanted, line, results);
    });
  if (status == 0) return 0;
  CallJudgement::warnCleanUpFailed(results, "the Device's adminState", status, watch);
  // The set was answered without an exception and the device still shows the state it was in:
  // the answer was not true. A device on its way (SHUTTING_DOWN) is not judged.
  CF::Device::AdminType now = wanted;
  // With UNLOCKED before and LOCKED wanted, a timeout with the device still UNLOCKED fails OE0387.
  // If it shows SHUTTING_DOWN, only the general line below is written and no verdict is given.
  if (status == Codes::kAdminStateTimeout && device.adminState(now, results) == 0 &&
      now == before) {
    results << CLogMsg::ERR << "The Device answered the set of its adminState to "
            << adminStateName(wanted) << " without an exception, yet it stays "
            << adminStateName(before) << ".  This test can not continue.\n";
    CallJudgement::report(results, "OE0387", CallJudgement::Verdict::Failed.restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return LoadableCodes::kAdminStateNotChanged;
  }
  results << CLogMsg::ERR << "Unable to set the Device to the " << adminStateName(wanted)
          << " state.  This test can not continue.\n";
  return LoadableCodes::kAdminStateNotChanged;
}

// The set remembers a requirement for as long as this object lives, so a step that repeats the
// same failure adds no second FAILED for it, even if its basis differs.
void DeviceTestBase::reportFailedOnce(const char* requirement, const VerdictBasis& basis,
                                      CResultsString& results) {
  if (failedReported_.insert(requirement).second)
    CallJudgement::report(results, requirement, CallJudgement::Verdict::Failed.restsOn(basis));
}

// Sets the state back, has confirmAdminStatePutBack look at the result, and reports OE0387 from
// both. saved is the state to return to and left the one the test had put the device in. The
// result is 0 whenever the device ends in saved, even if the first set returned an error.
uint32_t DeviceTestBase::restoreAdminState(CF::Device::AdminType saved,
                                           CF::Device::AdminType left, const char* line,
                                           CResultsString& results) {
  results << CLogMsg::INF << line;
  const CommunicationWatch watch;
  const uint32_t status = device.setAdminState(saved, results);
  if (status != 0) {
    LogErrorMessage(status, results);
    results << CLogMsg::ERR << "Unable to restore the adminState to it's original state.\n";
    if (watch.unanswered())
      results << CLogMsg::WRN << "Setting the Device's adminState back to "
              << adminStateName(saved) << " from " << adminStateName(left)
              << " went unanswered.\n";
    else if (!CallJudgement::mayHaveRun(status, watch))
      results << CLogMsg::WRN << "Setting the Device's adminState back to "
              << adminStateName(saved) << " from " << adminStateName(left) << " was refused.\n";
  }
  // The set's answer alone: the looks after it only tell whether it was carried out.
  const CallJudgement::Verdict answered = CallJudgement::returnVerdict(status, watch, results);
  const bool settled = confirmAdminStatePutBack(saved, status, watch, results);
  // A set answered without an exception that left the device as it was was not carried out: the
  // station knows the state it set. A device on its way shows another state, and is not judged;
  // nor is one whose looks contradict each other, which the warning names.
  CF::Device::AdminType shown = saved;
  // With saved UNLOCKED and left LOCKED, a set answered with 0 and a device that still shows
  // LOCKED gives FAILED. If it shows SHUTTING_DOWN or can't be read, no verdict is reported. A set
  // that returned an error is reported by its own answer, whether or not the device settled.
  if (status == 0 && !settled && device.adminState(shown, results) == 0 && shown == left) {
    results << CLogMsg::ERR << "The Device answered the set of its adminState back to "
            << adminStateName(saved) << " without an exception, yet it stays "
            << adminStateName(left) << ".\n";
    CallJudgement::report(results, "OE0387", CallJudgement::Verdict::Failed.restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
  } else if (status != 0 || settled) {
    CallJudgement::report(results, "OE0387", answered, CLogMsg::SECONDARY_REQUIREMENT);
  }
  if (settled) return 0;
  // Tells the rest of the test that the device is not in the state it was found in; nothing here
  // resets it. The return value below is never 0 on this way, even when the set itself was
  // answered without an error.
  adminStateUnsettled_ = true;
  return status != 0 ? status : LoadableCodes::kAdminStateNotChanged;
}

// Repeats the set if needed, gives the device kPutBackSettling to arrive, then decides by one last
// read. It gives no verdict itself and returns only whether the device shows the saved state.
bool DeviceTestBase::confirmAdminStatePutBack(CF::Device::AdminType saved, uint32_t setStatus,
                                              const CommunicationWatch& setWatch,
                                              CResultsString& results) {
  // The set is repeated only if the first one went unanswered or can't have run. An error from a
  // set that may have run is not followed by another. The result of the second set is ignored,
  // since the reads below show what came of it.
  if (setStatus != 0 && (setWatch.unanswered() || !CallJudgement::mayHaveRun(setStatus, setWatch))) {
    results << CLogMsg::INF << "Setting the Device's adminState back to " << adminStateName(saved)
            << " once more.\n";
    device.setAdminState(saved, results);
  }
  // A device on its way to LOCKED passes through SHUTTING_DOWN first.
  const CF::Device_var of = device.getDevice();
  std::string raisedName;
  if (!CORBA::is_nil(of))
    Wait::until(kPutBackSettling, [&] {
      try {
        return of->adminState() == saved;
      } catch (const CORBA::Exception& raised) {
        CommunicationWatch::noteRaised();
        raisedName = raised._name();
        // Ends the wait, although the state was not seen: a device that answers with an exception
        // is not asked again and again until the time runs out.
        return true;
      }
    });
  if (!raisedName.empty())
    results << CLogMsg::WRN << "A look at the Device's adminState while it went back to "
            << adminStateName(saved) << " was answered with " << raisedName
            << "; the read after it tells.\n";
  // This read decides, not the polling. A device that raised during the wait or arrived just after
  // it still counts as settled if it shows the saved state now.
  CF::Device::AdminType now = saved;
  const uint32_t read = device.adminState(now, results);
  if (read == 0 && now == saved) return true;
  std::string label;
  std::string identifier;
  // The warning has to be written even when the device no longer answers, so each name that can't
  // be read gets a text in its place.
  if (device.label(label, results) != 0) label = "whose label it did not say";
  if (device.identifier(identifier, results) != 0) identifier = "identifier not said";
  results << CLogMsg::WRN << "The Device " << label << " (" << identifier << ") is left "
          << (read == 0 ? adminStateName(now) : std::string("in an adminState it did not say"))
          << ", not " << adminStateName(saved) << ", after the test set its adminState back.\n";
  return false;
}

// Runs the same test for any state attribute: its name, requirement, codes and the read and verify
// steps come in with the StateAttribute. verify is given no value, so it depends on read having
// run first and succeeded. A device that was not found gives the attribute's readFailed code.
uint32_t DeviceTestBase::checkStateAttribute(const std::string& deviceManagerId,
                                             const std::string& deviceId,
                                             const StateAttribute& attribute,
                                             CResultsString& results) {
  if (const uint32_t status = findTestObjects(deviceManagerId, deviceId, results)) {
    LogErrorMessage(status, results);
    results << CLogMsg::ERR << "Test Objects were not found.\n";
    LogErrorMessage(Codes::kTestAborted, results);
    return attribute.readFailed;
  }
  results << CLogMsg::INF << "Testing the Device " << attribute.name << " Attribute.\n"
          << "Retrieve the Device's " << attribute.name << ".\n";
  const CommunicationWatch watch;
  if (const uint32_t status = attribute.read(results)) {
    LogErrorMessage(status, results);
    // Asked before the general verdict, because a value outside the type arrives as a failed read
    // although the device did answer. That is the attribute's failure and gets its incorrect code,
    // not readFailed.
    if (CallJudgement::valueRefused(watch)) {
      // The device answered with a value its type does not have.
      results << CLogMsg::ERR << "The " << attribute.name
              << " the Device answered is none of its type's values.\n";
      LogErrorMessage(attribute.incorrect, results);
      CallJudgement::report(results, attribute.requirement,
                            CallJudgement::Verdict::Failed.restsOn(watch));
      return attribute.incorrect;
    }
    CallJudgement::report(results, attribute.requirement,
                          CallJudgement::returnVerdict(status, watch, results));
    return attribute.readFailed;
  }
  const uint32_t status = attribute.verify(results);
  // The verdict follows from verify alone, while its basis is the read made under the watch.
  CallJudgement::report(results, attribute.requirement,
                        CallJudgement::verdictOf(status == 0).restsOn(watch));
  return status;
}

// Finds the device, gets the PRF path if the check needs one, then runs the check. Codes from the
// PRF lookup and from the check are returned as they are, and are logged here only for a
// configureTest.
uint32_t DeviceTestBase::runPropertySetCheck(const std::string& deviceManagerId,
                                             const std::string& deviceId,
                                             const PropertySetCheck& check,
                                             CResultsString& results) {
  results << CLogMsg::INF << "Finding Test Objects.\n";
  if (const uint32_t status = findTestObjects(deviceManagerId, deviceId, results)) {
    LogErrorMessage(status, results);
    results << CLogMsg::ERR << "Test Objects were not found.\n";
    if (check.configureTest) LogErrorMessage(Codes::kTestAborted, results);
    return Codes::kTestAborted;
  }
  for (const char* line : check.lines) results << CLogMsg::INF << line;
  std::string prfPath;
  uint32_t status = check.needsPrf ? getPRFPathName(prfPath, results) : 0;
  // A device without a PRF has no properties to check: the test ends with a warning and 0, and the
  // check is not run.
  if (status == Codes::kNoPropertyFile) {
    results << CLogMsg::WRN << "No Properties Descriptor file defined for the device.\n";
    return 0;
  }
  // Any other failure to get the PRF skips the check. A check that needs no PRF is run with an
  // empty prfPath.
  if (status == 0) {
    results << CLogMsg::INF << check.lastLine;
    status = check.check(prfPath, results);
  }
  if (status != 0 && check.configureTest) LogErrorMessage(status, results);
  return status;
}

// Judges a call that was meant to be refused with the code expected. The verdict is reported under
// the requirement and also returned with a status, so that the caller can go on from either.
DeviceTestBase::Refusal DeviceTestBase::judgeRefusal(uint32_t expected, uint32_t received,
                                                     const CommunicationWatch& watch,
                                                     const char* requirement,
                                                     CResultsString& results) {
  Refusal refusal;
  refusal.verdict = withLoadWhenFileDenied(
      CallJudgement::refusalVerdict(expected, received, watch, results), received, results);
  CallJudgement::report(results, requirement, refusal.verdict);
  // Without a verdict the code received is passed on, so that the cause of the missing judgement
  // is not lost. Otherwise the status comes from comparing it with the expected one.
  refusal.status = refusal.verdict == CallJudgement::Verdict::None
                       ? received
                       : PiloCommon::instance()->checkExpectedStatus(expected, received, results);
  return refusal;
}
