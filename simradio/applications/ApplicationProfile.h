#pragma once
// An installed application's profile, read once at installation: the SAD and, for each of its
// component files, the component's package. Creating the application later needs no file.
#include <map>
#include <string>

#include "applications/SoftwareAssembly.h"
#include "applications/SoftwarePackage.h"

namespace simradio {

struct ApplicationProfile {
  std::string sadPath;
  SoftwareAssembly assembly;
  std::map<std::string, SoftwarePackage> packages;  // by componentfile id

  const SoftwarePackage* packageOf(const SoftwareAssembly::Instantiation& instantiation) const {
    auto it = packages.find(instantiation.componentFileId);
    return it == packages.end() ? nullptr : &it->second;
  }
};

}  // namespace simradio
