#pragma once
// What the factory needs of a component's SPD with its SCD and PRFs: the implementations with
// their code files and device requirements, the properties (package PRF refined by an
// implementation's), and the port names the SCD declares.
#include <string>
#include <utility>
#include <vector>

#include "common/PropertyFile.h"

namespace simradio {

struct SoftwarePackage {
  using PropertyRefs = std::vector<std::pair<std::string, std::string>>;  // refid, value

  struct UsesDevice {
    std::string id;
    std::string type;
    PropertyRefs properties;
  };
  struct Implementation {
    std::string id;
    std::string codeFile;  // absolute path on the domain's FileManager
    std::string codeType;  // "Executable", "KernelModule", "SharedLibrary", "Driver"
    PropertyRefs dependencies;
    std::vector<UsesDevice> usesDevices;
    PropertyFile properties;  // the package's, refined by the implementation's own PRF
  };

  std::string path;  // the SPD's absolute path
  std::string id;
  std::string name;
  std::vector<Implementation> implementations;
  std::vector<std::string> usesPorts;
  std::vector<std::string> providesPorts;
};

}  // namespace simradio
