/*
 * Checks a temporary directory on the real file system: it is empty at first, disappears with its
 * contents when its object goes out of scope, and a failed creation or write throws
 * std::runtime_error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "TempDirectory.h"

namespace {
namespace fs = std::filesystem;

TEST(TempDirectory, IsMadeEmptyAndGoesWithEverythingInIt) {
  std::string path;
  {
    TempDirectory directory("kivo-support");
    path = directory.path();
    ASSERT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::is_empty(path));
    EXPECT_EQ(fs::path(path).parent_path(), fs::temp_directory_path());
    // The explicit length 3 keeps the embedded zero byte; built from the literal alone, the string
    // would end after x and the file would hold 1 byte.
    const std::string written = directory.write("a.txt", std::string("x\0y", 3));
    EXPECT_EQ(written, directory.file("a.txt"));
    EXPECT_EQ(fs::file_size(written), 3u);
    fs::create_directories(directory.file("sub/deeper"));
    std::ofstream(directory.file("sub/deeper/b.txt")) << "b";
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST(TempDirectory, ThatCannotBeMadeThrowsInsteadOfGivingAnEmptyPath) {
  // mkdtemp fails: the prefix names a folder that does not exist.
  EXPECT_THROW(TempDirectory("no-such-folder-of-kivo/sub"), std::runtime_error);
}

TEST(TempDirectory, ThatCannotWriteAFileSaysSo) {
  TempDirectory directory;
  EXPECT_THROW(directory.write("missing/a.txt", "x"), std::runtime_error);
}
}  // namespace
