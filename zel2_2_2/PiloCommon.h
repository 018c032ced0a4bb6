#pragma once
// The checks and lookups the test groups share. One instance per process, never freed.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"

class DeviceInterface;

class PiloCommon {
 public:
  static PiloCommon* instance();

  // Blocks the calling thread for the operator's milliseconds, shortened by the wait scale in the
  // project's own test runs.
  void sleep(uint32_t milliseconds);

  // Initialises device with the first of devices whose identifier is deviceId; 0, or 0x60006
  // whatever failed on the way. A device that cannot be wrapped or read is passed over.
  uint32_t findDeviceById(CF::DeviceSequence devices, const std::string& deviceId,
                          DeviceInterface& device, CResultsString& results);

 private:
  PiloCommon() = default;
};
