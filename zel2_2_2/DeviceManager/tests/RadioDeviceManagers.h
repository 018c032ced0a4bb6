#pragma once
// The simulated radio's device managers and devices, as the wrapper tests that run against it
// reach them: through the domain manager's deviceManagers and the wrappers themselves.
#include "SourceRoot.h"
#include <cstdint>
#include <string>

#include "CResultsString.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"

namespace radiodevices {

// zel2_2_2/ of the source tree, which holds XML/dtd/2_2_2 as the station's directory does: the
// profile reads of the path lookups validate against it.
inline std::string stationDirectory() { return KIVO_SOURCE_ROOT "/zel2_2_2"; }

// The identifiers the radio's DCDs give.
inline const char* const kExecDevMgr = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000";
inline const char* const kBasicDevMgr = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2000";
inline const char* const kChassis = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1101";  // aggregate
inline const char* const kGpp = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1201";      // executable
inline const char* const kAntenna = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2101";  // device
inline const char* const kFpga = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2201";     // loadable

// Initialises deviceManager with the registered device manager of that identifier; false when
// the domain has none. The domain manager's name must have been built.
inline bool findDeviceManager(const std::string& identifier, DeviceManagerInterface& deviceManager,
                              CResultsString& results) {
  DomainManagerInterface domainManager;
  return domainManager.initializeInterface(results) == 0 &&
         domainManager.findDeviceManager(identifier, deviceManager, results) == 0;
}

// The device of that identifier that the device manager of that identifier registered, as
// Interface (CF::Device, CF::LoadableDevice, ...); nil when there is none. The caller releases it.
template <class Interface>
typename Interface::_ptr_type findDevice(const std::string& deviceManagerIdentifier,
                                         const std::string& deviceIdentifier,
                                         CResultsString& results) {
  DeviceManagerInterface deviceManager;
  DeviceInterface device;
  if (!findDeviceManager(deviceManagerIdentifier, deviceManager, results) ||
      deviceManager.findDevice(deviceIdentifier, device, results) != 0)
    return Interface::_nil();
  CF::Device_var reference = device.getDevice();
  return Interface::_narrow(reference.in());
}

// The domain's FileManager, the file system devices load from; nil when it cannot be read.
inline CF::FileSystem_ptr domainFileManager(CResultsString& results) {
  DomainManagerInterface domainManager;
  CF::FileManager_var fileManager;
  if (domainManager.initializeInterface(results) != 0 ||
      domainManager.fileMgr(fileManager, results) != 0)
    return CF::FileSystem::_nil();
  return fileManager._retn();
}

}  // namespace radiodevices
