#pragma once
// What one create made, kept by the Application so that its attributes can be answered and its
// release can undo all of it: the components with their devices and processes, the capacities
// allocated, the devices used and the connections made.
#include <string>
#include <vector>

#include "CF.hh"

namespace simradio {

struct DeployedComponent {
  std::string instantiationId;
  std::string implementationId;
  std::string identifier;       // the COMPONENT_IDENTIFIER it was started with
  CORBA::Object_var reference;  // nil when the component never showed up
  std::string nameBinding;      // its name under the domain's context; "" when made by a factory
  std::string deviceId;         // the device it runs on
  CF::Device_var device;
  CORBA::ULong processId = 0;  // as componentProcessIds reports it
  bool launchedHere = false;   // runs inside the radio under launchedPid
  CORBA::ULong launchedPid = 0;
  bool executedOnDevice = false;  // loaded onto and executed by the device as devicePid
  std::string loadedFile;
  CF::ExecutableDevice::ProcessID_Type devicePid = 0;
  std::string factoryId;  // the resource factory that made it, "" when executed
};

struct Allocation {
  std::string deviceId;
  CF::Device_var device;
  CF::Properties capacities;
};

struct UsedDevice {
  std::string componentId;
  std::string usesId;  // the SPD's usesdevice id
  std::string deviceId;
  CF::Device_var device;
};

struct MadeConnection {
  std::string id;
  CF::Port_var port;        // the uses port
  std::string serviceName;  // the domain service it connects to, "" for other providers
  bool connected = false;
};

struct DeployedApplication {
  std::string name;
  std::string identifier;
  std::string assemblyControllerId;
  std::vector<DeployedComponent> components;
  std::vector<Allocation> allocations;
  std::vector<UsedDevice> usedDevices;
  std::vector<MadeConnection> connections;

  const DeployedComponent* component(const std::string& instantiationId) const {
    for (const auto& c : components)
      if (c.instantiationId == instantiationId) return &c;
    return nullptr;
  }
};

}  // namespace simradio
