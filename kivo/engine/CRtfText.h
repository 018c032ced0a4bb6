#pragma once

#include <string>

// Text placed into the station's RTF output. The input is UTF-8.
class CRtfText {
 public:
  // "\", "{" and "}" get a backslash before them; every other non-ASCII character becomes \uN? (N
  // signed 16-bit, pairs of surrogates above the basic plane); a byte that is not valid UTF-8
  // becomes \'hh.
  static std::string Escape(const std::string& text);
  // The first count characters (not bytes) of text.
  static std::string Head(const std::string& text, size_t count);
};
