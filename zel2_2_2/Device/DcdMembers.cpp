/*
 * Works out aggregate membership from the DCD with two mirrored XPath queries: one goes from an
 * aggregate to the ids placed in it, the other from a device to the aggregate that holds it. Both
 * go through dcdValues, which fetches the DCD and collects the selected strings. Only find then
 * looks each id up in the domain, so aggregateOf can name an aggregate that is not registered.
 */
#include "Device/DcdMembers.h"

#include "Core.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XMLUtils/XPathLiteral.h"
#include "support/PlacedDevice.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DeviceStatusTable.h"

namespace dcd_members {

namespace {

// The values an XPath selects from the manager's DCD; none selected is no failure.
uint32_t dcdValues(DeviceManagerInterface& manager, const std::string& xpath,
                   std::vector<std::string>& found, CResultsString& results) {
  std::string dcd;
  CF::FileSystem_var fileSystem;
  if (const uint32_t read = PlacedDevice::dcdOf(manager, dcd, fileSystem, results)) return read;
  XMLUtilsInterface xml;
  CF::Properties values;
  const uint32_t read = xml.queryFileValues(dcd, values, xpath, fileSystem.in(), results);
  if (read == kXmlZeroEntries) return 0;
  if (read != 0) return read;
  for (CORBA::ULong i = 0; i < values.length(); ++i) {
    const char* value = nullptr;
    // A value that does not hold a string is skipped without an error.
    if (values[i].value >>= value) found.push_back(value);
  }
  return 0;
}

// The componentinstantiation ids of the members.
uint32_t memberIds(DeviceManagerInterface& manager, const std::string& deviceId,
                   std::vector<std::string>& ids, CResultsString& results) {
  // The predicate tests the placement, not the instantiation: for device D1 it picks placements
  // whose compositepartofdevice refid is D1, then returns their instantiation ids.
  return dcdValues(manager,
                   "/deviceconfiguration/partitioning/componentplacement[compositepartofdevice/"
                   "@refid=" + xpathLiteral(deviceId) + "]/componentinstantiation/@id",
                   ids, results);
}

}  // namespace

uint32_t find(DeviceManagerInterface& manager, DomainManagerInterface& domainManager,
              const std::string& deviceId, std::vector<CF::Device_var>& members,
              CResultsString& results) {
  std::vector<std::string> ids;
  if (const uint32_t read = memberIds(manager, deviceId, ids, results)) {
    results << CLogMsg::WRN << "The DCD of the Device's DeviceManager could not be read: which "
            << "devices it places as members of " << deviceId << " is not shown.\n";
    return read;
  }
  uint32_t missing = 0;
  for (const std::string& id : ids) {
    results << CLogMsg::DBG << "The DCD places " << id << " as a member of " << deviceId << ".\n";
    DeviceInterface member;
    uint32_t code = 0;
    switch (PlacedDevice::find(domainManager, id, member, code, results)) {
      case PlacedDevice::Outcome::Found:
        members.push_back(member.getDevice());
        // Goes on with the next id, past the line after the switch that records a failure.
        continue;
      case PlacedDevice::Outcome::NotShown:
        break;
      case PlacedDevice::Outcome::NotPlaced:
      case PlacedDevice::Outcome::NotRegistered:
        results << CLogMsg::WRN << "The device " << id << ", which the DCD places as a member of "
                << deviceId << ", is not among the domain's registered devices.\n";
        code = DeviceStatusTable::kNotFound;
        break;
    }
    // Only the first failure's code is kept, and the loop still tries the remaining ids. If the
    // second of three ids is not registered, the first and third can still land in members, and
    // kNotFound is returned.
    if (missing == 0) missing = code;
  }
  return missing;
}

uint32_t aggregateOf(DeviceManagerInterface& manager, const std::string& deviceId,
                     std::string& aggregateId, CResultsString& results) {
  // Cleared first, so a failed read and a device in no aggregate both leave it empty; only the
  // return value tells them apart.
  aggregateId.clear();
  std::vector<std::string> refids;
  const uint32_t read = dcdValues(
      manager,
      "/deviceconfiguration/partitioning/componentplacement[componentinstantiation/@id=" +
          xpathLiteral(deviceId) + "]/compositepartofdevice/@refid",
      refids, results);
  if (read == 0 && !refids.empty()) aggregateId = refids.front();
  return read;
}

}  // namespace dcd_members
