#pragma once
// Reads what a DCD places and makes the servants: the device manager's
// settings, and for each component placement its settings and the kind of
// servant its SPD's code file names ("ExecutableDevice.exe" runs as an
// ExecutableDevice_i, and so on).
#include <map>
#include <string>
#include <vector>

#include "devices/Device_i.h"
#include "devices/DeviceManager_i.h"

namespace simradio {

struct PlacedComponent {
  std::string kind;      // the code file's name without ".exe"
  std::string parentId;  // compositepartofdevice, "" when none
  std::string implementationId;
  std::map<std::string, std::string> execParams;  // componentproperties simplerefs
  // The implementation's code stacksize and priority, when its SPD gives them.
  std::string stackSize, priority;
  DeviceSettings settings;
};

struct DeviceConfiguration {
  DeviceManagerSettings manager;
  std::vector<PlacedComponent> components;
};

class DeviceFactory {
 public:
  // dcdHostPath: the DCD on the host; dcdPath: the same file on the device
  // manager's file system, from which SPD paths are reported.
  static DeviceConfiguration read(const std::string& dcdHostPath, const std::string& dcdPath);
};

}  // namespace simradio
