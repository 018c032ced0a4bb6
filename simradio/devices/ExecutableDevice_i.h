#pragma once
// A CF::ExecutableDevice of the radio. It never runs the bytes it was given:
// a loaded file names, in its first line ("simradio-program: <name>"), one of
// the project's own programs, which the device starts from its fixed program
// directory with the execute parameters as an argument vector (id, value,
// ...). A file without that line is data, and executing it is ExecuteFail
// CF_ENOEXEC. STACK_SIZE and PRIORITY are accepted as options and not applied:
// the programs are ORB servers whose threads must keep the host's defaults.
#include <string>

#include "devices/LoadableDevice_i.h"
#include "devices/ProcessTable.h"

namespace simradio {

class ExecutableDevice_i : public virtual POA_CF::ExecutableDevice, public LoadableDevice_i {
 public:
  static constexpr const char* kMarker = "simradio-program: ";

  ExecutableDevice_i(const DeviceSettings& settings, const DeviceContext& context,
                     const std::string& loadDirectory, std::string programDirectory);

  CF::ExecutableDevice::ProcessID_Type execute(const char* name, const CF::Properties& options,
                                               const CF::Properties& parameters) override;
  void terminate(CF::ExecutableDevice::ProcessID_Type processId) override;

  CORBA::Boolean _dispatch(omniCallHandle& handle) override;
  // Also the processes started and not terminated: "processes=<label>:<count>".
  std::vector<std::string> holdings() override;

  // The program a loaded file names, or "" when it names none.
  static std::string programOf(const std::string& localPath);

 protected:
  void releasing(CF::Device::AdminType before) override;

 private:
  const std::string programDirectory_;
  ProcessTable processes_;
};

}  // namespace simradio
