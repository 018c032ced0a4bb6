#pragma once
// Wrapper of one CF::Device of the radio: its state attributes, profile, label and composite
// device, capacity allocation, and a change of its administrative state that waits until the
// device reports it. Its Resource part is its base, so tests reach identifier, start, stop,
// configure, query, runTest, getPort, initialize and releaseObject on it directly. Assignable:
// the copy holds duplicates of every reference.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/ResourceInterface.h"
#include "Utils/WrappedObject.h"

class DeviceInterface : public ResourceInterface {
 public:
  DeviceInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::Device_var device, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::Device_ptr getDevice() const;

  uint32_t usageState(CF::Device::UsageType& state, CResultsString& results);
  uint32_t adminState(CF::Device::AdminType& state, CResultsString& results);
  uint32_t setAdminState(CF::Device::AdminType state, CResultsString& results);
  uint32_t operationalState(CF::Device::OperationalType& state, CResultsString& results);
  uint32_t softwareProfile(std::string& softwareProfile, CResultsString& results);
  uint32_t label(std::string& label, CResultsString& results);
  // A device without a composite device answers a nil one: still 0.
  uint32_t compositeDevice(CF::AggregateDevice_var& compositeDevice, CResultsString& results);

  // The capacity operations hand back what InvalidCapacity and InvalidState carry; otherwise
  // invalidCapacities and message keep what the caller put there.
  uint32_t allocateCapacity(const CF::Properties& capacities, CORBA::Boolean& allocated,
                            CF::Properties& invalidCapacities, std::string& message,
                            CResultsString& results);
  uint32_t deallocateCapacity(const CF::Properties& capacities, CF::Properties& invalidCapacities,
                              std::string& message, CResultsString& results);

  // Sets the administrative state and reads it back once a second until the device reports it,
  // at most ten waits. previous: the state before the change, for the caller to restore.
  uint32_t setAdminStateAndWait(CF::Device::AdminType wanted, CF::Device::AdminType& previous,
                                CResultsString& results);

 private:
  WrappedObject<CF::Device> device_;
};

// Initialises device with the first of devices whose identifier is deviceId; 0, or 0x60006
// whatever failed on the way. A device that cannot be wrapped or read is passed over.
uint32_t findDeviceById(const CF::DeviceSequence& devices, const std::string& deviceId,
                        DeviceInterface& device, CResultsString& results);
