#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the file viewer shows of a file's bytes: "<Empty file>", the text itself, or for data
// with a byte that is neither printable nor white space "<Binary file>" and a hexadecimal dump
// of 32 bytes a row.
class FileViewText {
 public:
  static constexpr uint32_t kMaxRead = 64000;
  static std::string Build(const std::vector<uint8_t>& data);
};
