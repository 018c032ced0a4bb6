// "DTD Verification" and "Test XMLUtils" through the acceptance harness, as the test manager runs
// them. DTD Verification passes on the radio's own DTD directory and fails on one with an altered
// DTD, one with a DTD missing and one with a file that is no ".dtd"; Test XMLUtils passes on a
// script whose lines all pass and fails on one whose line cannot give what it asks for, and
// leaves no mount behind either way.
#include "SourceRoot.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"
#include "StationAcceptance.h"
#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;
namespace fault = simradio::fault;

const auto PASSED = CLogMsg::PASSED;
const auto FAILED = CLogMsg::FAILED;

const char* const kNaming = "DomainManager Naming Service Register";
const char* const kDtds = "DTD Verification";
const char* const kTester = "Test XMLUtils";

// The XML Utils family's codes these tests give.
constexpr uint32_t kDtdDiffers = 0x1C001C;
constexpr uint32_t kScaDtdsMissing = 0x1C0020;
constexpr uint32_t kWrongExtension = 0x1C0019;
constexpr uint32_t kTestNotFound = 0x1C0015;

// This directory of the source tree, which holds the profile fixtures in data/.
std::string testsDirectory() { return KIVO_SOURCE_ROOT "/zel2_2_2/XMLUtils/tests"; }

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// The scripts of Test XMLUtils, files of the station.
TempDirectory& scripts() {
  static TempDirectory directory("xmlutils-acceptance");
  return directory;
}

StationAcceptance& acceptance() {
  static bool prepared = false;
  StationAcceptance& shared = StationAcceptance::shared("Zel2_2_2", {{kNaming, "(DomainManager)"}});
  if (!prepared) {
    // Copies of the radio's /dtd beside it on the radio's root file system, each changed once.
    const fs::path root = fs::path(shared.harness().radio().stateDirectory()) / "radio/fs/root";
    const auto copy = [&](const std::string& name) {
      fs::create_directories(root / name);
      for (const auto& entry : fs::directory_iterator(root / "dtd"))
        fs::copy_file(entry.path(), root / name / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
      return root / name;
    };
    copy("kivoDtdsSame");
    const fs::path altered = copy("kivoDtdAltered") / "softpkg.2.2.2.dtd";
    std::string text = readFile(altered);
    text.replace(text.find("#REQUIRED"), 9, "#IMPLIED");
    writeFile(altered, text);
    fs::remove(copy("kivoDtdMissing") / "profile.2.2.2.dtd");
    writeFile(copy("kivoDtdExtraFile") / "notes.txt", "not a DTD\n");

    scripts().write("good.txt",
                    "getSoftPkgId, /XMLUtilsTestDir/node/gpp.spd.xml\n"
                    "getDomainManagerConfigurationId, /XMLUtilsTestDir/domain/domain.dmd.xml\n");
    scripts().write("bad.txt",
                    "getSoftPkgId, /XMLUtilsTestDir/node/gpp.spd.xml\n"
                    "getSoftPkgID, /XMLUtilsTestDir/node/gpp.spd.xml\n");
    prepared = true;
  }
  return shared;
}

std::string script(const char* name) {
  return "(" + scripts().file(name) + ", " + testsDirectory() + "/data)";
}

AcceptanceRow listedWrongly(const char* name, const char* change) {
  const AcceptanceRow row = {name, kDtds, "(/dtd)", {}, 0, {{"OE0588", PASSED}, {"OE0589", PASSED}}};
  return acceptance::underRules(acceptance::givingSecondary(row, {{"OE0528", FAILED}}),
                                {std::string("answer CF::FileManager list 1 value ") + change});
}

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"DtdsOfTheRadio", kDtds, "(/dtd)"},
    {"DtdsCopied", kDtds, "(/kivoDtdsSame)"},
    {"DtdAltered", kDtds, "(/kivoDtdAltered)", {}, kDtdDiffers, {{"OE0588", FAILED}, {"OE0589", PASSED}}},
    {"DtdMissing", kDtds, "(/kivoDtdMissing)", {}, kScaDtdsMissing, {{"OE0588", FAILED}, {"OE0589", PASSED}}},
    {"DtdExtraFile", kDtds, "(/kivoDtdExtraFile)", {}, kWrongExtension, {{"OE0588", PASSED}, {"OE0589", FAILED}}},
    // A listing that the files' own open and read contradict, or that names a file twice, fails
    // the list; the DTDs read are judged as read.
    listedWrongly("DtdListedTwice", "repeat-entry"),
    listedWrongly("DtdListedWithOtherEntry", "add-other-entry"),
    listedWrongly("DtdListedLarger", "plus-one"),
    listedWrongly("DtdListedSmaller", "minus-one"),
    listedWrongly("DtdListedAsDirectory", "next-member"),
    // A DTD read with a stray octet before its first comment is no DTD, its declarations intact.
    {"DtdReadWithFirstOctetChanged", kDtds, "(/dtd)", {fault::kReadChangesFileFirstOctet}, kDtdDiffers, {{"OE0588", FAILED}, {"OE0589", PASSED}}},
};
// clang-format on

class XMLUtilsAcceptance : public ::testing::TestWithParam<AcceptanceRow> {};

TEST_P(XMLUtilsAcceptance, Row) { acceptance().check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Each, XMLUtilsAcceptance, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<AcceptanceRow>& info) {
                           return info.param.name;
                         });

// Test XMLUtils is paired with no requirement, so the table's rule for a passing row (every paired
// requirement PASSED) does not apply: its runs are judged here by status, lines and what the radio
// holds afterwards.
TEST(XMLUtilsTesterAcceptance, AScriptPassesOrFailsWithItsFirstFailingLine) {
  StationHarness& harness = acceptance().harness();
  const struct {
    const char* script;
    uint32_t status;
    const char* failed;
  } rows[] = {
      {"good.txt", 0, "Total XML tests failed   = 0"},
      {"bad.txt", kTestNotFound, "Total XML tests failed   = 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.script);
    harness.runTest(kNaming, "(DomainManager)");
    const std::vector<std::string> before = harness.radio().holdings();
    const StationHarness::TestRun run = harness.runTest(kTester, script(row.script));
    EXPECT_EQ(run.status, row.status);
    EXPECT_TRUE(run.saw(row.failed)) << row.failed;
    EXPECT_EQ(before, harness.radio().holdings()) << "the radio holds what the test made";
  }
}

TEST(XMLUtilsAcceptanceRegistration, TheDtdTestPairsItsRequirements) {
  acceptance();
  EXPECT_EQ((std::vector<std::string>{"OE0588", "OE0589"}),
            StationAcceptance::pairedRequirements(kDtds));
  EXPECT_TRUE(StationAcceptance::pairedRequirements(kTester).empty());
}

}  // namespace
