// The versions block and the About box show, for Core and each loaded test library, the version
// the build stamped into its module: the one project version of the build files. A library not
// loaded, or a module without a stamp (this test program), shows "Unknown Version".
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "CTestLibraries.h"
#include "ModuleVersion.h"
#include "StationVersions.h"

namespace {

// project(KivoStation VERSION a.b.c) of the top build file, as four numbers.
std::string ProjectVersion() {
  std::ifstream in(std::string(KIVO_SOURCE_DIR) + "/../CMakeLists.txt");
  std::stringstream text;
  text << in.rdbuf();
  std::smatch found;
  const std::string buildFile = text.str();
  if (!std::regex_search(buildFile, found,
                         std::regex(R"(project\(KivoStation VERSION ([0-9]+(\.[0-9]+)*))")))
    return "no project version";
  std::string version = found[1];
  for (auto parts = std::count(version.begin(), version.end(), '.'); parts < 3; ++parts)
    version += ".0";
  return version;
}

TEST(StationVersions, CoreAndEachLoadedTestLibraryShowTheProjectVersion) {
  const std::string project = ProjectVersion();
  CTestLibraries libraries;
  libraries.Load("kivofixture");  // as a test set loads it: lib<name>.so of the plug-in directory

  const CLogger::Versions versions = StationVersions::collect({"kivofixture", "notloaded"});
  EXPECT_EQ(versions.core, project);
  ASSERT_EQ(versions.libraries.size(), 2u);
  EXPECT_EQ(versions.libraries[0].second, project);
  EXPECT_EQ(versions.libraries[1].second, "Unknown Version");
  EXPECT_EQ(versions.kivo, "Unknown Version");
  EXPECT_EQ(ModuleVersion::program(), "");

  const std::string about = StationVersions::aboutText(versions);
  EXPECT_NE(about.find("kivofixture: " + project +
                       "\r\nnotloaded: Unknown Version\r\nCore       : " + project + "\r\n"),
            std::string::npos)
      << about;
}

}  // namespace
