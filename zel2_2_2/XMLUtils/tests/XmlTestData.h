#pragma once
// What the XML tests share: the station directory whose XML/dtd/2_2_2 holds the project's DTDs,
// the profile fixtures in tests/data, and KIVO_FS_DIRECTORY set for the test program.
#include "SourceRoot.h"
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "LoopbackOrb.h"
#include "MessageCapture.h"

namespace xmltest {

inline std::string testsDirectory() { return KIVO_SOURCE_ROOT "/zel2_2_2/XMLUtils/tests"; }

// zel2_2_2/, which holds XML/dtd/2_2_2 as a station directory does.
inline std::string stationDirectory() {
  const std::string tests = testsDirectory();
  const std::string xmlUtils = tests.substr(0, tests.find_last_of('/'));
  return xmlUtils.substr(0, xmlUtils.find_last_of('/'));
}

inline std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The text of a fixture in tests/data.
inline std::string fixture(const std::string& name) {
  return readFile(testsDirectory() + "/data/" + name);
}

// Whether the captured lines hold this one, listing them when they do not.
inline testing::AssertionResult hasLine(const std::vector<MessageCapture::Line>& lines,
                                        CLogMsg::ELevel level, const std::string& text) {
  const MessageCapture::Line wanted{level, text};
  if (std::find(lines.begin(), lines.end(), wanted) != lines.end())
    return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << "no line " << wanted << " among:";
  for (const auto& line : lines) failure << "\n  " << line;
  return failure;
}

inline testing::AssertionResult hasLine(MessageCapture& capture, CLogMsg::ELevel level,
                                        const std::string& text) {
  return hasLine(capture.lines(), level, text);
}

// Points KIVO_FS_DIRECTORY at a directory (or unsets it) and puts the old value back.
class ScopedStationDirectory {
 public:
  explicit ScopedStationDirectory(const char* directory) {
    const char* old = std::getenv("KIVO_FS_DIRECTORY");
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    if (directory)
      setenv("KIVO_FS_DIRECTORY", directory, 1);
    else
      unsetenv("KIVO_FS_DIRECTORY");
  }
  ~ScopedStationDirectory() {
    if (hadOld_)
      setenv("KIVO_FS_DIRECTORY", old_.c_str(), 1);
    else
      unsetenv("KIVO_FS_DIRECTORY");
  }

 private:
  bool hadOld_ = false;
  std::string old_;
};

// The source files whose tests start Core's ORB against the radio themselves (XmlRadio.h); a
// file says so once, with its own name. One program holds the tests of several files.
inline std::set<std::string>& filesWantingCoreOrb() {
  static std::set<std::string> files;
  return files;
}
inline bool wantCoreOrb(const char* file) { return filesWantingCoreOrb().insert(file).second; }

// Whether a test that this run of the program runs starts Core's ORB itself. ctest runs one test
// a process.
inline bool coreOrbWantedByTheRun() {
  const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit->total_test_suite_count(); ++i) {
    const ::testing::TestSuite* suite = unit->GetTestSuite(i);
    for (int j = 0; j < suite->total_test_count(); ++j) {
      const ::testing::TestInfo* test = suite->GetTestInfo(j);
      if (test->should_run() && filesWantingCoreOrb().count(test->file()) != 0) return true;
    }
  }
  return false;
}

// Every XML test runs with the project's DTDs as the station's, and with an ORB: omniORB's anys
// and type codes need one, as they have in the station.
class StationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("KIVO_FS_DIRECTORY", stationDirectory().c_str(), 1);
    if (!coreOrbWantedByTheRun()) LoopbackOrb::instance();
  }
};

inline const bool kEnvironmentAdded =
    (::testing::AddGlobalTestEnvironment(new StationEnvironment), true);

}  // namespace xmltest
