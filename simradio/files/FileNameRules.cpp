/*
 * Tests absolute names one character at a time, returning the first breach as message text, and
 * cuts names into components; it keeps no state, so calls need no order or lock.
 */
#include "files/FileNameRules.h"

namespace simradio {

bool FileNameRules::portable(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

bool FileNameRules::hasWildcard(const std::string& text) {
  return text.find_first_of("*?") != std::string::npos;
}

namespace {

std::string shown(char c) {
  if (c == '\t') return "a tab";
  if (c == ' ') return "a blank";
  if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
    return "a non-printing character";
  return std::string("'") + c + "'";
}

}  // namespace

std::string FileNameRules::problem(const std::string& name, bool pattern,
                                   const Exceptions& exceptions) {
  if (name.empty() || name[0] != '/') return "\"" + name + "\" is not an absolute path name";
  // Never npos, as the name is known to start with '/'.
  const std::size_t lastSlash = name.find_last_of('/');
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '/') continue;
    if (pattern && (c == '*' || c == '?')) {
      if (i > lastSlash) continue;
      return "\"" + name + "\" has a wildcard outside its last component";
    }
    // A character in both exception lists is refused, since alsoInvalid has the last word.
    const bool valid = (portable(c) || exceptions.alsoValid.find(c) != std::string::npos) &&
                       exceptions.alsoInvalid.find(c) == std::string::npos;
    if (!valid)
      return "\"" + name + "\" holds " + shown(c) + ", which is not a valid file name character";
  }
  return {};
}

std::vector<std::string> FileNameRules::split(const std::string& name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (end > start) parts.push_back(name.substr(start, end - start));
    // Steps past the slash; after the last component start exceeds the size, which ends the loop.
    start = end + 1;
  }
  return parts;
}

}  // namespace simradio
