/*
 * Makes text fit for XML attributes and names the characters that XML cannot hold. The check and
 * its message use the same scan, so they agree on the first offending byte. XmlEscape passes such
 * characters through unchanged, so a caller has to run the check on the raw value as well.
 */
#include "XmlEscape.h"

#include <cstdio>

std::string XmlEscape(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '\t':
        out += "&#9;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

namespace {

size_t FirstControlCharacter(const std::string& value) {
  for (size_t i = 0; i < value.size(); ++i) {
    // Where char is signed, the bytes of a UTF-8 sequence are negative and would count as control
    // characters without this cast.
    const auto c = static_cast<unsigned char>(value[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return i;
  }
  return std::string::npos;
}

}  // namespace

bool XmlCanCarry(const std::string& value) {
  return FirstControlCharacter(value) == std::string::npos;
}

std::string XmlCannotCarryText(const std::string& what, const std::string& value) {
  const size_t at = FirstControlCharacter(value);
  // Holds text such as 0x1F with its terminator, and stays empty if the value has no such
  // character.
  char code[8] = "";
  if (at != std::string::npos)
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(value[at]));
  return what + " holds the control character " + code +
         ", which an XML file cannot carry. Remove it and try again.";
}
