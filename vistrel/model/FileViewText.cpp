/*
 * Makes the text in two passes over the bytes: the first stops at the first byte outside 0x20-0x7E
 * and 0x09-0x0D, and finding one switches the whole result to the dump.
 */
#include "FileViewText.h"

#include "TextFormat.h"

std::string FileViewText::Build(const std::vector<uint8_t>& data) {
  if (data.empty()) return "<Empty file>";
  bool binary = false;
  for (uint8_t byte : data) {
    const bool printable = byte >= 0x20 && byte <= 0x7E;
    const bool space = byte >= 0x09 && byte <= 0x0D;
    if (!printable && !space) {
      binary = true;
      break;
    }
  }
  if (!binary) return std::string(data.begin(), data.end());
  std::string text = "<Binary file>\r\n";
  for (size_t i = 0; i < data.size(); ++i) {
    text += Format("%02X ", unsigned(data[i]));
    if ((i + 1) % 32 == 0) text += "\r\n";
  }
  return text;
}
