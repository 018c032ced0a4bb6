#pragma once
// The one rule by which a file name found in a profile becomes a path on the radio: an absolute
// name ('/' or '\' first) stays absolute; a relative one is taken from the directory of the file
// that names it; "//" collapses, "." parts go, ".." takes the directory before it and may not
// climb above the root.
#include <cstdint>
#include <string>

#include "CResultsString.h"

class ProfilePath {
 public:
  // False, with `path` untouched, when ".." would climb above the root (or above the start of a
  // relative referring file).
  static bool resolve(const std::string& referringFile, const std::string& name, std::string& path);
  // The same for a caller with a status to return: 0, or 0x1C0033 with an ERR line naming the
  // reference and the file that names it (`path` untouched).
  static uint32_t resolveChecked(const std::string& referringFile, const std::string& name,
                                 std::string& path, CResultsString& results);
  // The part of `path` up to and including its last '\' or '/'; "" without either.
  static std::string directoryOf(const std::string& path);
};
