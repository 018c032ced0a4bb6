#pragma once
// The members of a device as its DCD places them: the devices whose componentplacement's
// compositepartofdevice names the device's componentinstantiation. The station reads the DCD of
// the device's own manager itself (its deviceConfigurationProfile on its fileSys) and finds each
// member as the domain knows it (PlacedDevice). An aggregate's `devices` answer is what the tests
// of the aggregate judge, so it cannot also be what tells them which members it has.
#include <cstdint>
#include <string>
#include <vector>

#include "CF.hh"
#include "CResultsString.h"

class DeviceManagerInterface;
class DomainManagerInterface;

namespace dcd_members {

// The members found, in the DCD's order. 0 when every member the DCD names was found; otherwise
// the code of the read that failed, or 0x60006 for a member the domain's managers do not list,
// with a WRN naming what was not found: `members` then holds those that were.
uint32_t find(DeviceManagerInterface& manager, DomainManagerInterface& domainManager,
              const std::string& deviceId, std::vector<CF::Device_var>& members,
              CResultsString& results);

// The componentinstantiation id of the aggregate the DCD places the device in (its
// compositepartofdevice), "" when it places it in none. 0, or the code of the read that failed.
uint32_t aggregateOf(DeviceManagerInterface& manager, const std::string& deviceId,
                     std::string& aggregateId, CResultsString& results);

}  // namespace dcd_members
