#pragma once
// A station directory as run.sh installs it (test sets, DTDs, the station's share of the radio's
// test data, the shipped component program), named by KIVO_FS_DIRECTORY while the object lives.
#include <string>

#include "TempDirectory.h"

class PreparedStation {
 public:
  // Throws std::runtime_error when the directory cannot be filled.
  PreparedStation();
  ~PreparedStation();
  PreparedStation(const PreparedStation&) = delete;
  PreparedStation& operator=(const PreparedStation&) = delete;

  const std::string& path() const { return directory_.path(); }
  std::string file(const std::string& name) const { return directory_.file(name); }

 private:
  TempDirectory directory_{"kivo-station"};
};
