#pragma once
// The pseudo device manager: a DeviceManager on the station, built from a DCD, with a pseudo
// service for every service and a pseudo device for every device the DCD places, and three ports
// through which the radio's domain connects it to event channels. The tests register it with the
// radio and watch what the domain does with it; it can push a test event to whatever consumers the
// domain connected to its supplier port.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "KivoEvent_PushConsumer_i.h"
#include "Kivo_DeviceMgrPorts_i.h"
#include "Kivo_Device_i.h"
#include "Kivo_Service_i.h"
#include "LiveServants.h"
#include "StationServant.h"

class Kivo_DeviceMgr_i : public POA_Kivo::DeviceMgr {
 public:
  // createMode: 0 services and devices, 1 devices only, 2 services only, other values neither.
  // fileSystem: where the DCD and the profiles it names are read (nil: the domain's FileManager).
  // Makes the manager and activates it, then its children, which are given its reference. Raises
  // CF::InvalidProfile when the DCD's id cannot be read and Kivo::KivoDeviceManagerCreateException
  // when a child device cannot be built; nothing made before the failure outlives it.
  static station::Active<Kivo_DeviceMgr_i> create(const std::string& label,
                                                  const std::string& dcdFile, int createMode,
                                                  CF::FileSystem_ptr fileSystem);
  ~Kivo_DeviceMgr_i() override;

  char* deviceConfigurationProfile() override;
  CF::FileSystem_ptr fileSys() override;
  // Raises an exception the attribute does not declare for the DCD id that tests a radio's
  // handling of it: the caller receives UNKNOWN.
  char* identifier() override;
  char* label() override;
  CF::DeviceSequence* registeredDevices() override;
  CF::DeviceManager::ServiceSequence* registeredServices() override;
  void registerDevice(CF::Device_ptr registeringDevice) override;
  void unregisterDevice(CF::Device_ptr registeredDevice) override;
  // Only counts.
  void shutdown() override;
  void registerService(CORBA::Object_ptr registeringService, const char* name) override;
  void unregisterService(CORBA::Object_ptr unregisteringService, const char* name) override;
  char* getComponentImplementationId(const char* componentInstantiationId) override;
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  CORBA::Object_ptr getPort(const char* name) override;

  // Pushes a KivoTestEvent about this manager through the supplier port; raises
  // CF::DomainManager::NotConnected when no connected consumer took it.
  void pushEvent();
  // The events that reached the consumer port, after that consumer's delay.
  KivoEvent::anySeq* getEvents();
  // As soon as more than `count` events reached it (KivoEvent_PushConsumer_i::eventsBeyond).
  KivoEvent::anySeq* eventsBeyond(std::size_t count);
  // Sets the operational state of the child device of that instantiation id, if there is one.
  void setDeviceOperationalState(const std::string& instantiationId,
                                 CF::Device::OperationalType state);

 private:
  struct ChildDeviceRecord {
    station::Active<Kivo_Device_i> device;
    std::string instantiationId;
    std::string implementationId;
  };

  Kivo_DeviceMgr_i(const std::string& label, const std::string& dcdFile,
                   CF::FileSystem_ptr fileSystem);
  void createChildren(int createMode, CF::DeviceManager_ptr self);
  std::string implementationIdOf(const std::string& spdFile);

  const std::string profile_;
  const std::string label_;
  const std::string dcdFile_;
  CF::FileSystem_var fileSystem_;
  std::string identifier_;
  bool identifierRaises_ = false;

  std::mutex mutex_;
  uint32_t shutdownCount_ = 0;
  std::vector<station::Active<Kivo_Service_i>> services_;
  std::vector<ChildDeviceRecord> childDevices_;
  CF::DeviceManager::ServiceSequence registeredServices_;
  CF::DeviceSequence registeredDevices_;

  station::Active<KivoEvent_PushConsumer_i> odmConsumer_;
  station::Active<KivoEvent_PushConsumer_i> devMgrConsumer_;
  station::Active<Kivo_DeviceMgrPorts_i> ports_;
  KivoEvent::PushConsumer_var odmConsumerReference_;
  KivoEvent::PushConsumer_var devMgrConsumerReference_;
  Kivo::DeviceMgrPorts_var portsReference_;
  LiveServants::Mark mark_;
};
