/*
 * Maps level names to combo indexes and back, and hides entries by the marker words found in them.
 */
#include "CLogLevelFilter.h"

int CLogLevelFilter::LevelIndex(const std::string& level) {
  if (level == "FS Debug") return 0;
  if (level == "Debug") return 1;
  if (level == "Info") return 2;
  return 3;
}

const char* CLogLevelFilter::LevelName(int index) {
  switch (index) {
    case 0:
      return "FS Debug";
    case 1:
      return "Debug";
    case 2:
      return "Info";
    default:
      return "Error";
  }
}

// One marker anywhere hides the whole entry: at "Info", "INF: a\nDBG: b" is dropped with both its
// lines. An entry without markers shows at every level.
bool CLogLevelFilter::Shows(const std::string& level, const std::string& entry) {
  const auto has = [&](const char* word) { return entry.find(word) != std::string::npos; };
  switch (LevelIndex(level)) {
    case 0:
      return true;
    case 1:
      return !has("FSD:");
    case 2:
      return !has("FSD:") && !has("DBG:");
    default:
      return !has("FSD:") && !has("DBG:") && !has("INF:") && !has("SECONDARY_REQUIREMENT");
  }
}
