/*
 * Works out the station's directory from the environment and publishes it there for the rest of
 * the process. Publishing makes the variable set in either case, so a flag remembers who chose the
 * value.
 */
#include "KivoPaths.h"

#include <cstdlib>
#include <filesystem>

namespace {
// Set when PublishFsDirectory filled in a directory the operator did not give.
bool s_chosenByStation = false;
}  // namespace

std::string KivoPaths::FsDirectory() {
  if (const char* set = std::getenv("KIVO_FS_DIRECTORY"); set && *set) {
    std::string directory = set;
    // "/data/" becomes "/data", but a lone "/" stays.
    if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
  }
  std::string base;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    base = data;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::string(home) + "/.local/share";
  else
    base = ".";
  const std::string directory = base + "/Kivo";
  std::error_code ignored;
  std::filesystem::create_directories(directory, ignored);
  return directory;
}

bool KivoPaths::FsDirectoryFromEnvironment() {
  const char* directory = std::getenv("KIVO_FS_DIRECTORY");
  return directory && *directory && !s_chosenByStation;
}

void KivoPaths::PublishFsDirectory() {
  // Must be asked before setenv, after which the variable no longer shows whether the operator had
  // set it.
  const bool fromOperator = FsDirectoryFromEnvironment();
  setenv("KIVO_FS_DIRECTORY", FsDirectory().c_str(), 1);
  s_chosenByStation = s_chosenByStation || !fromOperator;
}
