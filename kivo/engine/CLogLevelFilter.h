#pragma once

#include <string>

// The log window's level filter. An entry is tested as a whole; a level that is none of the four
// names acts as "Error".
class CLogLevelFilter {
 public:
  // "FS Debug" 0, "Debug" 1, "Info" 2, anything else 3 (the tool-bar combo box index).
  static int LevelIndex(const std::string& level);
  // The name of a combo index; any index but 0 to 2 gives "Error".
  static const char* LevelName(int index);
  static bool Shows(const std::string& level, const std::string& entry);
};
