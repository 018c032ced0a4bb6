/*
 * Derives the station's DTD directory from an environment variable, read afresh on each call; the
 * output stays untouched when the variable is unset.
 */
#include "XMLUtils/LocalDtdDirectory.h"

#include <cstdlib>

bool LocalDtdDirectory::station(std::string& directory) {
  const char* value = std::getenv("KIVO_FS_DIRECTORY");
  if (value == nullptr) return false;
  directory = value;
  return true;
}

bool LocalDtdDirectory::find(std::string& directory) {
  std::string station;
  if (!LocalDtdDirectory::station(station)) return false;
  directory = station + kBelowStation;
  return true;
}
