/*
 * Resolves a device id to a device object in two stages: which manager's DCD places the id, then
 * which of that manager's registered devices it is. find walks the managers, placement and dcdOf
 * read each DCD, and registered picks the device. A DCD or a device that cannot be read does not
 * end the search; the first such code is kept and turns a negative answer into NotShown. Each
 * CommunicationWatch is built just before the call it covers and must stay there, since the
 * verdict on that call is drawn from it.
 */
#include "support/PlacedDevice.h"

#include <string>
#include <vector>

#include "Core.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/LastRaised.h"
#include "Utils/ListedEntries.h"
#include "XMLUtils/ComponentInstantiationInfo.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"

namespace {

// A manager whose object is gone answers nothing of its own: the dead entry is the fault of the
// list that holds it, the DomainManager's deviceManagers, as a dead registeredDevices entry is its
// manager's list's.
void failRefusedManagerRead(CResultsString& results, const char* requirement, uint32_t code,
                            const CommunicationWatch& watch) {
  // code can be 0 here, as dcdOf hands on its fileSys result unchecked. objectNotExist() takes no
  // watch, so raised() is asked first to tie the exception to this very read.
  if (code != 0 && watch.raised() && LastRaised::objectNotExist()) {
    results << CLogMsg::ERR << "A DeviceManager of the DomainManager's deviceManagers does not "
            << "exist.\n";
    // The blame moves for this report only: a registeredDevices read that would fail OE0471 fails
    // OE0204 when the manager itself is gone.
    requirement = "OE0204";
  }
  CallJudgement::failRefusedStep(results, requirement, code, watch);
}

}  // namespace

// The first manager in list order whose DCD places the id decides the outcome, and the DCDs after
// it are not read. code is 0 on Found, NotPlaced and NotRegistered, and holds the failed read's
// code on NotShown.
PlacedDevice::Outcome PlacedDevice::find(DomainManagerInterface& domainManager,
                                         const std::string& deviceId, DeviceInterface& device,
                                         uint32_t& code, CResultsString& results) {
  code = 0;
  CF::DomainManager::DeviceManagerSequence_var managers;
  const CommunicationWatch managersRead;
  if (const uint32_t read = domainManager.deviceManagers(managers.out(), results)) {
    CallJudgement::failRefusedStep(results, "OE0204", read, managersRead);
    results << CLogMsg::WRN << "The DomainManager's deviceManagers could not be read: which of "
            << "the domain's devices " << deviceId << " is, is not shown.\n";
    code = read;
    return Outcome::NotShown;
  }
  // The lookup knows the one device it looks for: it can fail the lists on its way, never pass
  // them.
  CallJudgement::report(results, "OE0204",
                        ListedEntries::readVerdict(0, managersRead, managers,
                                                   "DomainManager's deviceManagers", results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  // Code of the first DCD that could not be read. It counts only if no later DCD places the
  // device: with the first of three managers unreadable, a placement by the second still goes on
  // to registered(), while none by the second or third gives NotShown with the first one's code.
  uint32_t unread = 0;
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    DeviceManagerInterface manager;
    if (manager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) != 0)
      continue;
    // Fresh for each manager, because placement() sets placed to true but never back to false.
    bool placed = false;
    std::string usageName;
    if (const uint32_t read = placement(manager, deviceId, placed, usageName, results)) {
      results << CLogMsg::WRN << "The DCD of DeviceManager " << (i + 1) << " of "
              << managers->length() << " could not be read through its "
              << "deviceConfigurationProfile and fileSys: whether it places " << deviceId
              << " is not shown.\n";
      if (unread == 0) unread = read;
      continue;
    }
    if (placed) return registered(manager, deviceId, usageName, device, code, results);
  }
  if (unread == 0) return Outcome::NotPlaced;
  code = unread;
  return Outcome::NotShown;
}

// Three steps, each needing the one before: the profile attribute, the file name taken from it,
// then the manager's file system. dcd may already be filled when the last step fails, so both
// outputs are to be used only on a return of 0.
uint32_t PlacedDevice::dcdOf(DeviceManagerInterface& manager, std::string& dcd,
                            CF::FileSystem_var& fileSystem, CResultsString& results) {
  // The callers look for a device among every manager's DCD and go on past one they cannot
  // read: the read that failed is named here, and a refused one fails its own attribute, as the
  // lookup's verdicts do not rest on it.
  std::string profile;
  const CommunicationWatch profileRead;
  if (const uint32_t read = manager.deviceConfigurationProfile(profile, results)) {
    failRefusedManagerRead(results, "OE0470", read, profileRead);
    CallJudgement::warnPassedOver(results, "The DeviceManager's DCD",
                                  "name (deviceConfigurationProfile)", read, profileRead);
    return read;
  }
  XMLUtilsInterface xml;
  if (const uint32_t read = xml.getFileNameFromProfile(profile, dcd, results)) return read;
  const CommunicationWatch fileSysRead;
  const uint32_t read = manager.fileSys(fileSystem, results);
  failRefusedManagerRead(results, "OE0469", read, fileSysRead);
  CallJudgement::warnPassedOver(results, "The DeviceManager's DCD", "file system (fileSys)", read,
                                fileSysRead);
  return read;
}

// A return of 0 means the DCD was read, not that it places the device; the caller has to look at
// placed as well.
uint32_t PlacedDevice::placement(DeviceManagerInterface& manager, const std::string& deviceId,
                                 bool& placed, std::string& usageName, CResultsString& results) {
  std::string dcd;
  CF::FileSystem_var fileSystem;
  if (const uint32_t read = dcdOf(manager, dcd, fileSystem, results)) return read;
  XMLUtilsInterface xml;
  std::vector<ComponentInstantiationInfo> instantiations;
  if (const uint32_t read =
          xml.getDCDDeviceComponentInstantiationInfo(dcd, instantiations, fileSystem.in(), results))
    return read;
  // The walk does not stop at a match: should two instantiations carry the same id, the usagename
  // of the last one is kept.
  for (const ComponentInstantiationInfo& instantiation : instantiations)
    if (instantiation.id == deviceId) {
      placed = true;
      usageName = instantiation.usagename;
      results << CLogMsg::DBG << dcd << " places " << deviceId << " as " << usageName << ".\n";
    }
  return 0;
}

// Only the manager whose DCD places the device is asked, so a device registered with another
// manager under the same id is not considered.
PlacedDevice::Outcome PlacedDevice::registered(DeviceManagerInterface& manager,
                                               const std::string& deviceId,
                                               const std::string& usageName,
                                               DeviceInterface& device, uint32_t& code,
                                               CResultsString& results) {
  CF::DeviceSequence_var devices;
  const CommunicationWatch devicesRead;
  if (const uint32_t read = manager.registeredDevices(devices.out(), results)) {
    failRefusedManagerRead(results, "OE0471", read, devicesRead);
    results << CLogMsg::WRN << "The registeredDevices of the DeviceManager whose DCD places "
            << deviceId << " could not be read: whether it is registered is not shown.\n";
    code = read;
    return Outcome::NotShown;
  }
  CallJudgement::report(results, "OE0471",
                        ListedEntries::readVerdict(0, devicesRead, devices,
                                                   "DeviceManager's registeredDevices", results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  // First code of a device that did not answer, shared by both passes below. It is ignored once a
  // device is found, so one silent device does not spoil a match with another.
  uint32_t unanswered = 0;
  // What each device says of itself: its identifier first, the label its DCD gives it after.
  const auto lookFor = [&](bool byIdentifier) {
    for (CORBA::ULong i = 0; i < devices->length(); ++i) {
      DeviceInterface candidate;
      if (candidate.initializeInterface(CF::Device::_duplicate(devices[i]), results) != 0)
        continue;
      std::string answer;
      const CommunicationWatch watch;
      const uint32_t read = byIdentifier ? candidate.identifier(answer, results)
                                         : candidate.label(answer, results);
      if (read != 0) {
        CallJudgement::warnPassedOver(results,
                                      "Registered device " + std::to_string(i + 1) + " of " +
                                          std::to_string(devices->length()) +
                                          " of the DeviceManager whose DCD places " + deviceId,
                                      byIdentifier ? "identifier" : "label", read, watch);
        // The device is only passed over for this pass: one that refuses its identifier can still
        // be matched by its label in the next.
        if (unanswered == 0) unanswered = read;
        continue;
      }
      if (answer != (byIdentifier ? deviceId : usageName)) continue;
      if (!byIdentifier)
        results << CLogMsg::INF << "The registered device labelled " << usageName
                << " does not answer " << deviceId << " as its identifier; it is the device its "
                << "DCD places under that id.\n";
      // The only place where device is set, so the other outcomes leave the caller's wrapper as it
      // was. The duplicate keeps the object reference alive after the devices sequence has
      // released its own.
      device.initializeInterface(CF::Device::_duplicate(devices[i]), results);
      return true;
    }
    return false;
  };
  // The identifier pass runs over the whole list before any label is asked. If the first device
  // has the right label and the third answers the right identifier, the third is taken.
  if (lookFor(true) || lookFor(false)) return Outcome::Found;
  if (unanswered == 0) return Outcome::NotRegistered;
  results << CLogMsg::WRN << "Not every registered device of the DeviceManager whose DCD places "
          << deviceId << " said its identifier and label: whether " << deviceId
          << " is registered is not shown.\n";
  code = unanswered;
  return Outcome::NotShown;
}
