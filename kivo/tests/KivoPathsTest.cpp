// Where the station keeps its files, as Core and the test libraries see it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "KivoPaths.h"
#include "TempDirectory.h"

namespace {

struct EnvironmentGuard {
  EnvironmentGuard() {
    for (const char* name : {"KIVO_FS_DIRECTORY", "XDG_DATA_HOME"})
      if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
  }
  ~EnvironmentGuard() {
    unsetenv("KIVO_FS_DIRECTORY");
    unsetenv("XDG_DATA_HOME");
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> saved;
};

}  // namespace

TEST(KivoPaths, OneTrailingSlashOfTheOperatorsDirectoryIsDropped) {
  EnvironmentGuard guard;
  struct Case {
    const char* set;
    const char* seen;
  } cases[] = {{"/opt/station/", "/opt/station"},
               {"/opt/station", "/opt/station"},
               {"/", "/"},
               {"/a//", "/a/"}};
  for (const auto& c : cases) {
    setenv("KIVO_FS_DIRECTORY", c.set, 1);
    EXPECT_EQ(KivoPaths::FsDirectory(), c.seen) << c.set;
    EXPECT_TRUE(KivoPaths::FsDirectoryFromEnvironment());
  }
}

// When the operator gives no directory the station picks one, tells the rest of the process, and
// still knows it was its own choice (the log says which directory it took).
TEST(KivoPaths, ADirectoryChosenByTheStationIsPublishedToTheProcess) {
  EnvironmentGuard guard;
  TempDirectory data;
  unsetenv("KIVO_FS_DIRECTORY");
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  KivoPaths::PublishFsDirectory();
  ASSERT_NE(std::getenv("KIVO_FS_DIRECTORY"), nullptr);
  EXPECT_EQ(std::string(std::getenv("KIVO_FS_DIRECTORY")), data.path() + "/Kivo");
  EXPECT_EQ(KivoPaths::FsDirectory(), data.path() + "/Kivo");
  EXPECT_FALSE(KivoPaths::FsDirectoryFromEnvironment());
}
