/*
 * Orders names and finds prefixes with one comparison of lower-cased bytes.
 */
#include "ServerListOrder.h"

#include <algorithm>
#include <cctype>

namespace {

// The length must not exceed either string; both callers see to that.
int compareIgnoringCase(const std::string& a, const std::string& b, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

}  // namespace

bool ServerListOrder::Before(const std::string& a, const std::string& b) {
  const int c = compareIgnoringCase(a, b, std::min(a.size(), b.size()));
  // When the common part is equal the shorter name goes first: "Radio" before "radio2".
  return c < 0 || (c == 0 && a.size() < b.size());
}

int ServerListOrder::FindPrefix(const std::vector<std::string>& sortedNames,
                                const std::string& prefix) {
  const size_t count = sortedNames.size();
  for (size_t step = 1; step <= count; ++step) {
    // Three names are visited as 1, 2, 0; an empty list never reaches the modulo.
    const size_t index = step % count;
    const std::string& name = sortedNames[index];
    if (name.size() >= prefix.size() && compareIgnoringCase(name, prefix, prefix.size()) == 0)
      return int(index);
  }
  return -1;
}
