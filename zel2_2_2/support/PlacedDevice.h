#pragma once
// A device as the domain knows it: by the id a registered DeviceManager's DCD gives its
// componentinstantiation. The DCDs are read through the managers of the DomainManager's
// deviceManagers (each one's deviceConfigurationProfile on its fileSys), never through the device.
// The device object is the one of that manager's registeredDevices that answers the id as its
// identifier, else the one whose label is the instantiation's usagename: a device that tells its
// clients another identifier than the one it registered under is still found by what its DCD says
// of it.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"

class DeviceInterface;
class DeviceManagerInterface;
class DomainManagerInterface;

class PlacedDevice {
 public:
  enum class Outcome {
    Found,          // device holds it
    NotPlaced,      // no registered manager's DCD places it, every DCD read
    NotRegistered,  // a DCD places it; none of its manager's devices is it, every one answered
    NotShown        // a read was refused or went unanswered: code holds its code, a WRN says so,
                    // and a managers' attribute the radio refused fails its own requirement
                    // (a manager that does not exist fails the domain's deviceManagers)
  };

  static Outcome find(DomainManagerInterface& domainManager, const std::string& deviceId,
                      DeviceInterface& device, uint32_t& code, CResultsString& results);

  // The manager's DCD as its deviceConfigurationProfile names it, and the file system it is read
  // from (the manager's fileSys): what the station reads of a manager's devices without asking
  // them. The code of the read that failed.
  static uint32_t dcdOf(DeviceManagerInterface& manager, std::string& dcd,
                        CF::FileSystem_var& fileSystem, CResultsString& results);

 private:
  // Whether the manager's DCD places deviceId, and under which usagename; the code of a read that
  // failed, with placed left false.
  static uint32_t placement(DeviceManagerInterface& manager, const std::string& deviceId,
                            bool& placed, std::string& usageName, CResultsString& results);
  static Outcome registered(DeviceManagerInterface& manager, const std::string& deviceId,
                            const std::string& usageName, DeviceInterface& device, uint32_t& code,
                            CResultsString& results);
};
