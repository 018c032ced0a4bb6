#pragma once
// The checks a registering device or device manager passes before the domain takes it: its
// profile files, read through the registering device manager's own file system, exist, are
// well-formed and valid against the DTDs their DOCTYPEs name, and describe what the domain needs.
// A device's SPD with its PRFs and SCD must declare at least one allocation property, since the
// domain places components on devices only through them. Code files are not checked: the radio's
// own devices run inside it and their device managers' file systems hold no code files.
#include <optional>
#include <string>

#include "CF.hh"

namespace simradio {

class RegistrationProfiles {
 public:
  // The path a profile attribute names: the filename of a <profile .../> element, else the
  // attribute itself.
  static std::string profilePath(const std::string& attribute);
  // A device manager's file system as the domain reads it for itself: with the radio's faults off,
  // which change only what clients are answered.
  static CF::FileSystem_ptr fileSystemOf(CF::DeviceManager_ptr manager);

  // Why the device's profile cannot be accepted, naming the file and element at fault; nothing
  // when it can, or when the device names no profile at all.
  static std::optional<std::string> deviceProblem(CF::Device_ptr device,
                                                  CF::DeviceManager_ptr manager);
  static std::optional<std::string> deviceManagerProblem(CF::DeviceManager_ptr manager);

  // The id of the componentinstantiation whose usagename is `serviceName` in the manager's DCD;
  // empty when the DCD places no such service or cannot be read.
  static std::string serviceInstantiationId(CF::DeviceManager_ptr manager,
                                            const std::string& serviceName);

  // The same checks on paths of a known file system.
  static std::optional<std::string> softwarePackageProblem(CF::FileSystem_ptr fileSystem,
                                                           const std::string& spdPath);
  static std::optional<std::string> deviceConfigurationProblem(CF::FileSystem_ptr fileSystem,
                                                               const std::string& dcdPath);
};

}  // namespace simradio
