#pragma once
// The station's side of the tests that deploy on the running radio: a copy of the station's share
// of the radio's data served from this process, as the station serves its own file system, and
// the radio's device managers and devices found by label, as a client finds them.
#include "SourceRoot.h"
#include <filesystem>
#include <string>

#include "PropertyValues.h"
#include "RadioTestSupport.h"
#include "TempDirectory.h"
#include "files/FileSystem_i.h"

namespace radiotest {

inline const std::filesystem::path kSourceRoot =
    std::filesystem::path(KIVO_SOURCE_ROOT);

class StationFiles {
 public:
  StationFiles() {
    namespace fs = std::filesystem;
    const fs::path root = directory_.path();
    const fs::path data = kSourceRoot / "simradio" / "data";
    fs::copy(data / "station", root, fs::copy_options::recursive);
    // Both carry the same DTDs beside their profiles.
    fs::copy(data / "applications", root,
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    PortableServer::POA_var poa = clientPoa();
    servant_ = sca::activate(poa, new simradio::FileSystem_i(poa, root.string(), 64ull << 20));
    reference_ = servant_.reference<CF::FileSystem>();
  }
  ~StationFiles() { servant_.deactivate(); }
  StationFiles(const StationFiles&) = delete;
  StationFiles& operator=(const StationFiles&) = delete;

  CF::FileSystem_ptr reference() const { return reference_.in(); }

 private:
  TempDirectory directory_{"simradio-station"};
  sca::ActiveServant<simradio::FileSystem_i> servant_;
  CF::FileSystem_var reference_;
};

inline CF::DeviceManager_ptr registeredManager(CF::DomainManager_ptr domain,
                                               const std::string& label) {
  CF::DomainManager::DeviceManagerSequence_var managers = domain->deviceManagers();
  for (CORBA::ULong i = 0; i < managers->length(); ++i)
    if (label == CORBA::String_var(managers[i]->label()).in())
      return CF::DeviceManager::_duplicate(managers[i]);
  return CF::DeviceManager::_nil();
}

inline CF::Device_ptr registeredDevice(CF::DeviceManager_ptr manager, const std::string& label) {
  CF::DeviceSequence_var devices = manager->registeredDevices();
  for (CORBA::ULong i = 0; i < devices->length(); ++i)
    if (label == CORBA::String_var(devices[i]->label()).in())
      return CF::Device::_duplicate(devices[i]);
  return CF::Device::_nil();
}

using simradio::test::any;
using simradio::test::anyString;
using simradio::test::props;

}  // namespace radiotest
