#pragma once
// Wrapper of one CF::LoadableDevice: load and unload of files. Its Device part is its base, so one
// initialisation gives a test every operation from CF::LifeCycle up.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/DeviceInterface.h"
#include "Utils/WrappedObject.h"

class LoadableDeviceInterface : public DeviceInterface {
 public:
  LoadableDeviceInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::LoadableDevice_var loadableDevice, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::LoadableDevice_ptr getLoadableDevice() const;

  // The worker forms hand back the error number and message an exception carries; otherwise they
  // keep what the caller put there. The file system is taken over.
  uint32_t load(CF::FileSystem_var fileSystem, const std::string& fileName,
                CF::LoadableDevice::LoadType loadKind, CResultsString& results);
  uint32_t load(CF::FileSystem_var fileSystem, const std::string& fileName,
                CF::LoadableDevice::LoadType loadKind, CF::ErrorNumberType& errorNumber,
                std::string& message, CResultsString& results);
  uint32_t unload(const std::string& fileName, CResultsString& results);
  uint32_t unload(const std::string& fileName, CF::ErrorNumberType& errorNumber,
                  std::string& message, CResultsString& results);

 private:
  WrappedObject<CF::LoadableDevice> loadableDevice_;
};
