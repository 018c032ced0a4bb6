/*
 * Has a shell script fill a temporary directory, then names that directory in KIVO_FS_DIRECTORY
 * until destruction; a failing script throws before the variable is set.
 */
#include "PreparedStation.h"

#include <cstdlib>
#include <stdexcept>

PreparedStation::PreparedStation() {
  ::setenv("KIVO_BUILD_DIR", KIVO_BUILD_DIR, 1);
  const std::string command =
      "bash '" KIVO_PREPARE_STATION "' '" + directory_.path() + "' >/dev/null";
  if (std::system(command.c_str()) != 0)
    throw std::runtime_error("cannot prepare the station directory " + directory_.path());
  ::setenv("KIVO_FS_DIRECTORY", directory_.path().c_str(), 1);
}

PreparedStation::~PreparedStation() { ::unsetenv("KIVO_FS_DIRECTORY"); }
