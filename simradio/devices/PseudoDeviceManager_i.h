#pragma once
// The radio-side pseudo device manager the station's device manager tests
// steer: a device manager of the radio that also takes the domain manager and
// the station's file system through configure ("PDM_DOMAINMANAGER",
// "PDM_FILESYSTEM") and, on registerPseudoDeviceManager, registers itself with
// that domain and starts the components of its DCD. What starting means is
// its node's business, handed in as a function.
#include <functional>
#include <mutex>

#include "PseudoDeviceMgr.hh"
#include "devices/DeviceManager_i.h"

namespace simradio {

class PseudoDeviceManager_i : public DeviceManagerServant<POA_PseudoDeviceMgr::DeviceMgr> {
 public:
  // Registers with the domain given (nil: the radio's own) and starts the
  // components; answers how many components are registered.
  using Establish = std::function<CORBA::ULong(CF::DomainManager_ptr)>;

  PseudoDeviceManager_i(const DeviceManagerSettings& settings, PortableServer::POA_ptr poa,
                        CF::FileSystem_ptr fileSys, std::shared_ptr<LogRecordStore> log,
                        Establish establish);

  void configure(const CF::Properties& configProperties) override;
  CORBA::ULong registerPseudoDeviceManager() override;

  // The domain manager a client configured; nil when none did.
  CF::DomainManager_ptr configuredDomainManager() const;

 private:
  bool takeReference(const CF::DataType& property);

  const Establish establish_;
  mutable std::mutex configMutex_;
  CF::DomainManager_var configuredDomain_;
  CORBA::Object_var stationFileSystem_;
};

}  // namespace simradio
