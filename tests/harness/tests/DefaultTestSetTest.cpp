// The default test set as run.sh installs it, run through the test manager's own engine against
// the simulated radio: it loads with no error box, holds every test the test library registers,
// and every test it selects passes on the compliant radio. Each test group adds its tests to the
// set, and with them to this run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "CTestLibraries.h"
#include "EngineRun.h"
#include "PreparedStation.h"
#include "StationHarness.h"

namespace {

TEST(DefaultTestSetTest, TheInstalledSetLoadsAndEverySelectedTestPassesOnTheCompliantRadio) {
  const PreparedStation station;
  StationHarness harness;
  // As the operator's radio that run.sh starts: with its own waveform running.
  ASSERT_EQ("ok", harness.radio().command("waveform"));
  const EngineRun::Result run =
      EngineRun::run(harness, station.file("XML/SCA_2_2_2.tfx"), std::chrono::seconds(500));
  for (const auto& error : run.errors) ADD_FAILURE() << "error box: " << error;
  for (const auto& phantom : run.phantoms) ADD_FAILURE() << "not in the test set: " << phantom;
  ASSERT_TRUE(run.completed);
  EXPECT_FALSE(run.failed);
  ASSERT_FALSE(run.tests.empty());
  EXPECT_EQ("orbInit", run.tests.front().name);
  for (const auto& test : run.tests)
    EXPECT_EQ(0u, test.status) << test.name << " " << test.parameters;
  for (const auto& verdict : run.verdicts)
    EXPECT_NE(CLogMsg::FAILED, verdict.status) << verdict.requirement;
  // With the settings run.sh prepares, which hold the radio's answers, the run asks no prompt and
  // no test shows a message box: it goes from Run to its end with nobody at the station.
  for (const auto& prompt : run.prompts)
    ADD_FAILURE() << prompt.variable << " asked after " << prompt.testsStarted
                  << " tests had started";
  for (const auto& dialog : run.dialogs) ADD_FAILURE() << "message box: " << dialog;
}

// The test library offers its tests through its static registrations only.
TEST(DefaultTestSetTest, TheTestLibraryExportsNothing) {
  const std::string library = CTestLibraries::PluginDirectory() + "/libZel2_2_2.so";
  ASSERT_TRUE(std::filesystem::exists(library));
  FILE* symbols = ::popen(("nm -D --defined-only '" + library + "'").c_str(), "r");
  ASSERT_NE(nullptr, symbols);
  std::string exported;
  char line[512];
  while (std::fgets(line, sizeof line, symbols)) exported += line;
  EXPECT_EQ(0, ::pclose(symbols));
  EXPECT_EQ("", exported);
}

}  // namespace
