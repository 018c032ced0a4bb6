/*
 * Makes UTF-8 text fit for RTF and cuts it at character borders. Escape() and Head() both step
 * through the text with decode(), and a result of 0 makes them treat that byte as a single
 * character, so they always advance.
 */
#include "CRtfText.h"

#include <cstdio>

namespace {
// Length of the UTF-8 sequence starting at text[i] and its code point; 0 when it is not valid
// UTF-8.
size_t decode(const std::string& text, size_t i, uint32_t& cp) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  size_t len;
  uint32_t min;
  if (b < 0x80) {
    cp = b;
    return 1;
  } else if ((b & 0xE0) == 0xC0) {
    len = 2, cp = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3, cp = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4, cp = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    // Each following byte must look like 10xxxxxx and adds six bits.
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms, such as C0 80 for zero, as well as surrogates and values above the
  // Unicode range.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void appendUnicode(std::string& out, uint32_t unit) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\u%d?",
                static_cast<int>(static_cast<int16_t>(static_cast<uint16_t>(unit))));
  out += buf;
}
}  // namespace

std::string CRtfText::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
      ++i;
      continue;
    }
    uint32_t cp = 0;
    const size_t len = decode(text, i, cp);
    if (len == 1) {
      out += c;
    } else if (len == 0) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\'%02x",
                    static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buf;
      ++i;
      continue;
    } else if (cp > 0xFFFF) {
      // U+1F600 leaves 0xF600 after the subtraction, giving the pair D83D and DE00.
      appendUnicode(out, 0xD800 + ((cp - 0x10000) >> 10));
      appendUnicode(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      appendUnicode(out, cp);
    }
    i += len;
  }
  return out;
}

std::string CRtfText::Head(const std::string& text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) {
    uint32_t cp = 0;
    const size_t len = decode(text, i, cp);
    // An invalid byte counts as one character, as in Escape().
    i += len ? len : 1;
  }
  return text.substr(0, i);
}
