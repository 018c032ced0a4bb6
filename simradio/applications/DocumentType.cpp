/*
 * Finds a document's DOCTYPE in one forward scan that skips comments and processing instructions,
 * with the helpers moving a shared index past what they read.
 */
#include "applications/DocumentType.h"

#include <cctype>

namespace simradio {

namespace {

void skipSpace(const std::string& s, std::size_t& i) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
}

// Stops at > or [ too, so a root name directly followed by an internal subset comes out without
// the bracket.
std::string word(const std::string& s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '>' &&
         s[i] != '[')
    ++i;
  return s.substr(start, i - start);
}

// Returns empty and leaves the index alone when no quote starts here; if the closing quote is
// missing, the opening one is already passed.
std::string quoted(const std::string& s, std::size_t& i) {
  if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return {};
  const char quote = s[i++];
  const std::size_t end = s.find(quote, i);
  if (end == std::string::npos) return {};
  std::string out = s.substr(i, end - i);
  i = end + 1;
  return out;
}

}  // namespace

// A DOCTYPE reading softpkg SYSTEM "a.dtd" gives root softpkg and systemId a.dtd.
std::optional<DocumentType> DocumentType::of(const std::string& text) {
  std::size_t i = 0;
  while (true) {
    const std::size_t open = text.find('<', i);
    if (open == std::string::npos) return std::nullopt;
    if (text.compare(open, 4, "<!--") == 0) {
      const std::size_t end = text.find("-->", open + 4);
      if (end == std::string::npos) return std::nullopt;
      i = end + 3;
    } else if (text.compare(open, 2, "<?") == 0) {
      const std::size_t end = text.find("?>", open + 2);
      if (end == std::string::npos) return std::nullopt;
      i = end + 2;
    } else if (text.compare(open, 9, "<!DOCTYPE") == 0) {
      i = open + 9;
      skipSpace(text, i);
      DocumentType type;
      type.root = word(text, i);
      skipSpace(text, i);
      const std::string keyword = word(text, i);
      skipSpace(text, i);
      // The public id is read and dropped because the system id follows it.
      if (keyword == "PUBLIC") {
        quoted(text, i);
        skipSpace(text, i);
      } else if (keyword != "SYSTEM") {
        return type;  // an internal subset only: no external DTD to resolve
      }
      type.systemId = quoted(text, i);
      return type;
    } else {
      return std::nullopt;  // the root element comes first
    }
  }
}

}  // namespace simradio
