#include "PiloCommon.h"

#include <chrono>
#include <thread>

#include "Device/DeviceInterface.h"
#include "Device/DeviceStatusTable.h"
#include "WaitScale.h"

PiloCommon* PiloCommon::instance() {
  static PiloCommon* const theInstance = new PiloCommon;
  return theInstance;
}

void PiloCommon::sleep(uint32_t milliseconds) {
  std::this_thread::sleep_for(scaledWait(std::chrono::milliseconds(milliseconds)));
}

uint32_t PiloCommon::findDeviceById(CF::DeviceSequence devices, const std::string& deviceId,
                                    DeviceInterface& device, CResultsString& results) {
  results << CLogMsg::DBG << "Looking for the Device with ID of " << deviceId << ".\n"
          << "Number of Devices: " << devices.length() << ".\n";
  DeviceInterface candidate;
  for (CORBA::ULong i = 0; i < devices.length(); ++i) {
    if (candidate.initializeInterface(CF::Device::_duplicate(devices[i]), results) != 0) {
      results << CLogMsg::ERR << "Internal Error: Failed to initialize the Device interface\n";
      continue;
    }
    std::string identifier;
    if (candidate.identifier(identifier, results) != 0) {
      results << CLogMsg::ERR << "Failed while accessing the identifier\n";
      continue;
    }
    results << CLogMsg::DBG << i + 1 << ") " << identifier << "\n";
    if (identifier == deviceId) {
      device = candidate;
      results << CLogMsg::DBG << "Found the Device that has the ID: " << deviceId << "\n";
      return 0;
    }
    candidate.uninitialize(results);
  }
  return DeviceStatusTable::kNotFound;
}
