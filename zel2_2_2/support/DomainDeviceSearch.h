#pragma once
// The search for a device through every device manager of the domain, which hands back what it
// read: a device found afterwards by other means may be one of those it read the identifier of,
// that answered the search another identifier.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"

class DeviceInterface;
class DeviceManagerInterface;

namespace DomainDeviceSearch {

// Looks through the registered devices of every device manager of the domain; 0 with both
// wrappers bound, else 0x60006 (also for a domain without device managers) or the code of the
// last device manager's failing step. Every device of the lists it read the identifiers of is
// added to searched.
uint32_t find(const std::string& deviceId, DeviceInterface& device,
              DeviceManagerInterface& deviceManager, CF::DeviceSequence& searched,
              CResultsString& results);

}  // namespace DomainDeviceSearch
