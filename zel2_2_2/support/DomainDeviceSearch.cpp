/*
 * Walks the domain's device managers in the order the DomainManager lists them, until one of them
 * has a registered device that answers to the identifier sought. A device manager that cannot be
 * bound or does not give its device list is passed over, while an unreadable list of managers ends
 * the search. Each list read is reported against its own secondary requirement, and the devices
 * read are gathered for the caller along the way.
 */
#include "support/DomainDeviceSearch.h"

#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ListedEntries.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/DomainManagerInterface.h"

namespace DomainDeviceSearch {

uint32_t find(const std::string& deviceId, DeviceInterface& device,
              DeviceManagerInterface& deviceManager, CF::DeviceSequence& searched,
              CResultsString& results) {
  DomainManagerInterface domainManager;
  if (const uint32_t status = domainManager.initializeInterface(results)) {
    results << CLogMsg::INF << "Could not find the DomainManager.\n";
    return status;
  }
  CF::DomainManager::DeviceManagerSequence_var managers;
  const CommunicationWatch readWatch;
  uint32_t status = domainManager.deviceManagers(managers.out(), results);
  CallJudgement::report(results, "OE0204",
                        ListedEntries::readVerdict(status, readWatch, managers,
                                                   "DomainManager's deviceManagers", results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0) return status;
  results << CLogMsg::DBG << "The DomainManager contains " << managers->length()
          << " DeviceManagers.\n";
  // A domain without device managers has not got the device either.
  status = DeviceStatusTable::kNotFound;
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    DeviceManagerInterface candidate;
    status = candidate.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results);
    if (status != 0) {
      results << CLogMsg::INF << "Failed to initialize DeviceManager interface\n";
      continue;
    }
    CF::DeviceSequence_var devices;
    const CommunicationWatch devicesWatch;
    status = candidate.registeredDevices(devices.out(), results);
    CallJudgement::report(results, "OE0471",
                          ListedEntries::readVerdict(status, devicesWatch, devices,
                                                     "DeviceManager's registeredDevices", results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (status != 0) {
      results << CLogMsg::INF << "Failed to get the DeviceSequence.\n";
      CallJudgement::warnPassedOver(results,
                                    "DeviceManager " + std::to_string(i + 1) + " of the domain",
                                    "registeredDevices", status, devicesWatch);
      continue;
    }
    // searched grows at its end and keeps what the caller or an earlier manager put there: with 2
    // entries kept and 3 devices read, the new ones take indexes 2 to 4. The references are
    // duplicated because devices releases its own when it goes out of scope.
    const CORBA::ULong kept = searched.length();
    searched.length(kept + devices->length());
    for (CORBA::ULong d = 0; d < devices->length(); ++d)
      searched[kept + d] = CF::Device::_duplicate(devices[d]);
    status = findDeviceById(devices.in(), deviceId, device, results);
    if (status == 0) {
      // The wrapper handed back stays bound: this return comes before the uninitialize that a
      // candidate without the device gets.
      deviceManager = candidate;
      return 0;
    }
    candidate.uninitialize(results);
  }
  return status;
}

}  // namespace DomainDeviceSearch
