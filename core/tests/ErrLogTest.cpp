#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Core.h"
#include "TempDirectory.h"

namespace {
std::string readFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(ErrLog, EmptiedOncePerProcessAtItsFirstWrite) {
  // A forked child has not written yet either: to the error log it is a process start of its own.
  GTEST_FLAG_SET(death_test_style, "fast");
  TempDirectory directory;
  setenv("KIVO_FS_DIRECTORY", directory.path().c_str(), 1);
  const std::string path = directory.path() + "/Err.txt";
  {
    std::ofstream old(path);
    old << "left by an earlier run\n";
  }

  EXPECT_EXIT(
      {
        errLogWrite("XML Parse", "child a\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(readFile(path), "XML Parse: child a\n");

  errLogWrite("XML Parse", "a\n");
  errLogWrite("XML Parse", "b");
  EXPECT_EQ(readFile(path), "XML Parse: a\nXML Parse: b\n");
  errLogWrite("Other", "");
  EXPECT_EQ(readFile(path), "XML Parse: a\nXML Parse: b\nOther: \n");
}

TEST(ErrLog, NothingIsWrittenWithoutTheDirectory) {
  GTEST_FLAG_SET(death_test_style,
                 "threadsafe");  // a fresh process whose logger sees the unset variable
  TempDirectory directory;
  unsetenv("KIVO_FS_DIRECTORY");
  EXPECT_EXIT(
      {
        if (chdir(directory.path().c_str()) != 0) std::exit(2);
        errLogWrite("XML Parse", "nowhere");
        const bool written = static_cast<bool>(std::ifstream("Err.txt"));
        // exit() skips the destructor of the child's own directory.
        std::filesystem::remove_all(directory.path());
        std::exit(written ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}
}  // namespace
