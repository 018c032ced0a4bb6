#pragma once
// The pseudo device: an SCA ExecutableDevice that lives on the station. The radio registers it,
// queries and configures it, connects to it, loads files onto it and executes them; every call is
// written to the log, and three test properties let the tests read back what the radio did.
//
// It runs for real only the component programs the station ships: a loaded file is copied into a
// load directory of the device's own, and executed (argument vector, no shell, no descriptor
// inherited) only when its bytes are one of those programs. Its processes are reaped, and the
// ones still running are ended with the device.
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "DeviceLoadDirectory.h"
#include "KivoEvent_PushConsumer_i.h"
#include "Kivo.hh"
#include "LiveServants.h"
#include "StationServant.h"

class Kivo_Device_i : public POA_Kivo::Device {
 public:
  // A device that only needs to exist: no consumer, no load directory, writes nothing.
  Kivo_Device_i();
  // profileFile: the SPD's path on the device manager's file system. Raises
  // Kivo::KivoDeviceCreateException with the reason when the device cannot be built.
  Kivo_Device_i(const std::string& label, const std::string& profileFile,
                const std::string& identifier, CF::DeviceManager_ptr deviceManager);
  ~Kivo_Device_i() override;

  // The pseudo device manager disables and enables its child through this.
  void setOperationalState(CF::Device::OperationalType state);

  void initialize() override;
  void releaseObject() override;
  void runTest(CORBA::ULong testid, CF::Properties& testValues) override;
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  CORBA::Object_ptr getPort(const char* name) override;
  // Raises an exception the attribute does not declare for the identifier that tests a radio's
  // handling of it: the caller receives UNKNOWN.
  char* identifier() override;
  void start() override;
  void stop() override;
  CF::Device::UsageType usageState() override;
  CF::Device::AdminType adminState() override;
  void adminState(CF::Device::AdminType state) override;
  CF::Device::OperationalType operationalState() override;
  char* softwareProfile() override;
  char* label() override;
  CF::AggregateDevice_ptr compositeDevice() override;
  CORBA::Boolean allocateCapacity(const CF::Properties& capacities) override;
  void deallocateCapacity(const CF::Properties& capacities) override;
  void load(CF::FileSystem_ptr fs, const char* fileName,
            CF::LoadableDevice::LoadType loadKind) override;
  void unload(const char* fileName) override;
  void terminate(CF::ExecutableDevice::ProcessID_Type processId) override;
  CF::ExecutableDevice::ProcessID_Type execute(const char* name, const CF::Properties& options,
                                               const CF::Properties& parameters) override;
  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override;
  void disconnectPort(const char* connectionId) override;
  KivoEvent::anySeq* getEvents() override;
  // The events its consumer port received, as soon as more than `count` are there
  // (KivoEvent_PushConsumer_i::eventsBeyond); none when it has no consumer port.
  KivoEvent::anySeq* eventsBeyond(std::size_t count);
  // How many times a radio began to deploy on the device (allocateCapacity, load, execute),
  // whatever the device answered: a radio that should no longer use it shows it did.
  unsigned long deploymentCalls() const { return deploymentCalls_.load(); }

 private:
  struct LoadedFile {
    std::string localPath;
    int32_t refCount = 0;
  };
  struct Process {
    pid_t pid = -1;
    bool ended = false;
  };

  void checkLoadState();
  void checkUnlockedState();
  // Copies the named file of the file system into a new file of the load directory.
  std::string fetch(CF::FileSystem_ptr fs, const std::string& fileName);
  // Notes the processes that ended by themselves (they keep their entries until terminate).
  void reapEnded();
  void checkProfileProperties(const std::string& profileFile);

  const bool constructed_;
  std::string softwareProfile_;
  std::string label_;
  std::string identifier_;
  bool identifierRaises_ = false;
  CF::DeviceManager_var deviceManager_;
  CF::FileSystem_var profileFileSystem_;
  station::Active<KivoEvent_PushConsumer_i> eventConsumer_;
  KivoEvent::PushConsumer_var eventConsumerReference_;

  std::mutex mutex_;
  CF::Device::OperationalType operationalState_ = CF::Device::ENABLED;
  CF::Device::AdminType adminState_ = CF::Device::UNLOCKED;
  uint32_t releaseObjectCount_ = 0;
  std::atomic<unsigned long> deploymentCalls_{0};
  std::map<std::string, CORBA::Object_var> connections_;
  std::map<std::string, LoadedFile> loadedFiles_;
  std::map<uint32_t, Process> processes_;
  DeviceLoadDirectory loadDirectory_;
  LiveServants::Mark mark_;
};
