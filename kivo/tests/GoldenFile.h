#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ReadWholeFile.h"

// Golden files live in kivo/tests/golden/. With KIVO_UPDATE_GOLDEN=1 in the environment a test
// rewrites its golden file from what it made, for review in the diff.
inline std::string GoldenPath(const std::string& name) {
  return std::string(KIVO_SOURCE_DIR) + "/tests/golden/" + name;
}

inline std::string Golden(const std::string& name, const std::string& actual) {
  const char* update = std::getenv("KIVO_UPDATE_GOLDEN");
  if (update && std::string(update) == "1")
    std::ofstream(GoldenPath(name), std::ios::binary) << actual;
  return ReadWholeFile(GoldenPath(name));
}
