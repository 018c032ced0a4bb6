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

// The componentinstantiation ids of the members; none is no failure.
uint32_t memberIds(DeviceManagerInterface& manager, const std::string& deviceId,
                   std::vector<std::string>& ids, CResultsString& results) {
  std::string dcd;
  CF::FileSystem_var fileSystem;
  if (const uint32_t read = PlacedDevice::dcdOf(manager, dcd, fileSystem, results)) return read;
  XMLUtilsInterface xml;
  CF::Properties values;
  const uint32_t read = xml.queryFileValues(
      dcd, values,
      "/deviceconfiguration/partitioning/componentplacement[compositepartofdevice/@refid=" +
          xpathLiteral(deviceId) + "]/componentinstantiation/@id",
      fileSystem.in(), results);
  if (read == kXmlZeroEntries) return 0;
  if (read != 0) return read;
  for (CORBA::ULong i = 0; i < values.length(); ++i) {
    const char* id = nullptr;
    if (values[i].value >>= id) ids.push_back(id);
  }
  return 0;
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
    if (missing == 0) missing = code;
  }
  return missing;
}

uint32_t aggregateOf(DeviceManagerInterface& manager, const std::string& deviceId,
                     std::string& aggregateId, CResultsString& results) {
  aggregateId.clear();
  std::string dcd;
  CF::FileSystem_var fileSystem;
  if (const uint32_t read = PlacedDevice::dcdOf(manager, dcd, fileSystem, results)) return read;
  XMLUtilsInterface xml;
  CF::Properties values;
  const uint32_t read = xml.queryFileValues(
      dcd, values,
      "/deviceconfiguration/partitioning/componentplacement[componentinstantiation/@id=" +
          xpathLiteral(deviceId) + "]/compositepartofdevice/@refid",
      fileSystem.in(), results);
  if (read == kXmlZeroEntries) return 0;
  if (read != 0) return read;
  const char* id = nullptr;
  if (values.length() != 0 && (values[0].value >>= id)) aggregateId = id;
  return 0;
}

}  // namespace dcd_members
