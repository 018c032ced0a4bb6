// What the file viewer shows: text as it is, anything with a byte that is neither printable nor
// white space as a hexadecimal dump of 32 bytes a row, and an empty file as such.
#include <gtest/gtest.h>

#include "FileViewText.h"

namespace {

std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(FileViewTextTest, TextBinaryAndEmptyFiles) {
  std::vector<uint8_t> sixtyFour(64, 0xAB);
  std::string twoRows = "<Binary file>\r\n";
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 32; ++i) twoRows += "AB ";
    twoRows += "\r\n";
  }
  struct Row {
    const char* what;
    std::vector<uint8_t> data;
    std::string shown;
  };
  const Row rows[] = {
      {"empty", {}, "<Empty file>"},
      {"text with tabs and line feeds", bytes("a\tb\nc\r\n\x0b\x0c~ "), "a\tb\nc\r\n\x0b\x0c~ "},
      {"a NUL in the middle", {0x41, 0x00, 0x42}, "<Binary file>\r\n41 00 42 "},
      {"one byte 0x80", {0x80}, "<Binary file>\r\n80 "},
      {"a DEL", {'a', 0x7F}, "<Binary file>\r\n61 7F "},
      {"two full rows", sixtyFour, twoRows},
  };
  for (const Row& row : rows) EXPECT_EQ(FileViewText::Build(row.data), row.shown) << row.what;
}

}  // namespace
