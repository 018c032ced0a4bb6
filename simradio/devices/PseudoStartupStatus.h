#pragma once
// What a pseudo component makes of the execute parameters its device manager
// started it with: the bit sets PD_STARTUP_STATUS and PS_STARTUP_STATUS, in
// which each parameter that arrived, and each that held what it should, sets
// its bit. References are checked by narrowing them, the way a started
// process would check what it found on its command line.
#include <map>
#include <string>

#include <omniORB4/CORBA.h>

namespace simradio {

// SCA's execute parameters, by id, as a device manager hands them over.
using ExecParameters = std::map<std::string, std::string>;

class PseudoStartupStatus {
 public:
  static constexpr const char* kDeviceManagerIor = "DEVICE_MGR_IOR";
  static constexpr const char* kProfileName = "PROFILE_NAME";
  static constexpr const char* kDeviceId = "DEVICE_ID";
  static constexpr const char* kDeviceLabel = "DEVICE_LABEL";
  static constexpr const char* kCompositeDeviceIor = "COMPOSITE_DEVICE_IOR";
  static constexpr const char* kServiceName = "SERVICE_NAME";

  // What the device knows of itself: its identifier, label and SPD file name.
  struct Device {
    std::string identifier;
    std::string label;
    std::string spdFileName;
  };

  static CORBA::ULong ofDevice(const ExecParameters& parameters, const Device& self);
  static CORBA::ULong ofService(const ExecParameters& parameters, const std::string& serviceName);

 private:
  static bool narrows(const std::string& ior, const char* repositoryId);
};

}  // namespace simradio
