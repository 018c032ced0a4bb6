#pragma once
#include <string>
#include <vector>

// The order of the sorted server lists (the main dialog's combo box and the editor's list):
// case-insensitive, as the operator reads them.
class ServerListOrder {
 public:
  static bool Before(const std::string& a, const std::string& b);
  // The combo box's preselection: the first entry whose text begins with `prefix`, ignoring
  // case, searched from the second entry on and wrapping to the first; -1 when none.
  static int FindPrefix(const std::vector<std::string>& sortedNames, const std::string& prefix);
};
