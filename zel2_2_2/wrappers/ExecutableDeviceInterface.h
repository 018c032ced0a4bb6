#pragma once
// Wrapper of one CF::ExecutableDevice: execute and terminate of processes. Its LoadableDevice part
// is its base, so one initialisation gives a test the whole device from CF::LifeCycle up.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/LoadableDeviceInterface.h"
#include "Utils/WrappedObject.h"

class ExecutableDeviceInterface : public LoadableDeviceInterface {
 public:
  ExecutableDeviceInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::ExecutableDevice_var executableDevice, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::ExecutableDevice_ptr getExecutableDevice() const;

  // The process id is written in hexadecimal, and the results stay so (a following terminate
  // writes its id the same way) until the caller switches back. The worker form hands back what
  // the exception carries: the invalid parameters or options, the error number and the message;
  // what it does not carry keeps the caller's value.
  uint32_t execute(const std::string& functionName, const CF::Properties& options,
                   const CF::Properties& parameters,
                   CF::ExecutableDevice::ProcessID_Type& processId, CResultsString& results);
  uint32_t execute(const std::string& functionName, const CF::Properties& options,
                   const CF::Properties& parameters,
                   CF::ExecutableDevice::ProcessID_Type& processId,
                   CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t execute(const std::string& functionName, const CF::Properties& options,
                   const CF::Properties& parameters, CF::Properties& invalidProperties,
                   CF::ExecutableDevice::ProcessID_Type& processId,
                   CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t terminate(CF::ExecutableDevice::ProcessID_Type processId, CResultsString& results);
  uint32_t terminate(CF::ExecutableDevice::ProcessID_Type processId,
                     CF::ErrorNumberType& errorNumber, std::string& message,
                     CResultsString& results);

 private:
  WrappedObject<CF::ExecutableDevice> executableDevice_;
};
