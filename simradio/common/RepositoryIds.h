#pragma once
// The repository ids of an interface named in scoped form (CF::FileSystem), under IDL's plain
// prefix and the OMG's: the radio's call rules match either, and the sweep counts calls as they do.
#include <string>
#include <vector>

namespace simradio {

inline std::vector<std::string> repositoryIds(const std::string& scoped) {
  std::string path;
  for (std::size_t i = 0; i < scoped.size(); ++i) {
    if (scoped.compare(i, 2, "::") == 0) {
      path += '/';
      ++i;
    } else {
      path += scoped[i];
    }
  }
  return {"IDL:" + path + ":1.0", "IDL:omg.org/" + path + ":1.0"};
}

}  // namespace simradio
