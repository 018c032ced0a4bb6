#pragma once
// The station's copies of the SCA 2.2.2 DTDs: $KIVO_FS_DIRECTORY/XML/dtd/2_2_2.
#include <string>

class LocalDtdDirectory {
 public:
  static constexpr const char* kBelowStation = "/XML/dtd/2_2_2";
  // False when KIVO_FS_DIRECTORY is not set; otherwise the directory, without a trailing '/'.
  static bool find(std::string& directory);
  // The station directory itself; false when KIVO_FS_DIRECTORY is not set.
  static bool station(std::string& directory);
};
