/*
 * Checks the requirements tree: how test verdicts move up from a test item through its "Primary"
 * or "Secondary" group to the requirement, and how the tree is filled, reset, sorted, summed up
 * and saved as RTF. Requirement and test pairs are put into Core's global list, the model builds
 * its tree from them, and Report then feeds verdicts in as messages. Most checks read one level of
 * the tree as a "name=image" text, so a single comparison covers order, names and states. Since
 * the pair list outlives a model, the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "CReqTreeModel.h"
#include "Core.h"
#include "GoldenFile.h"
#include "KivoError.h"

namespace {
using M = CReqTreeModel;

// One result as a test would report it; the type decides whether it lands in the requirement's
// "Primary" or "Secondary" group.
struct Verdict {
  CLogMsg::EReqType type;
  const char* test;
  CLogMsg::EReqStatus status;
};

constexpr auto P = CLogMsg::PRIMARY_REQUIREMENT;
constexpr auto S = CLogMsg::SECONDARY_REQUIREMENT;
constexpr auto PASS = CLogMsg::PASSED;
constexpr auto FAIL = CLogMsg::FAILED;
constexpr auto UNT = CLogMsg::UNTESTED;

void Report(CReqTreeModel& model, const std::string& requirement, const Verdict& v) {
  CLogReqMsg message(v.type, requirement, v.status);
  // The constructor takes no test name, so it has to be set before the message reaches the model.
  message.m_testName = v.test;
  model.OnRequirementResult(message);
}

// Texts and images of an item's children, "name=image" joined by blanks.
std::string Children(const CReqTreeItem* item) {
  // Goes one level deep only and keeps the order of the children, for example "T1=7 T2=6" for a
  // passed test followed by one not run.
  std::string out;
  for (const auto& c : item->children)
    out += (out.empty() ? "" : " ") + c->text + "=" + std::to_string(c->image);
  return out;
}

class ReqTreeModelTest : public ::testing::Test {
 protected:
  CReqTreeModel model;
  CReqTreeItem* primary = nullptr;
  CReqTreeItem* secondary = nullptr;

  void SetUp() override {
    // The pairs live in Core and not in the model, so what an earlier test left behind would show
    // up in this one's tree.
    clearReqTestNames();
    reqTestClear();
  }
  void TearDown() override {
    clearReqTestNames();
    reqTestClear();
  }
  // A loaded test set: requirements and their paired tests, all not run.
  void Load(const std::vector<std::pair<std::string, std::string>>& pairs) {
    // The pairs must be in Core before the rebuild, which takes its content from there.
    for (const auto& p : pairs) addReqTestPair(p.first, p.second);
    model.RebuildRequirementsTree();
  }
  // Looks for the exact displayed text, which is in upper case, and gives the first match or
  // nullptr. Where two records show the same text, the second can only be reached by its index.
  CReqTreeItem* Requirement(const std::string& text) const {
    for (const auto& r : model.Root()->children)
      if (r->text == text) return r.get();
    return nullptr;
  }
};

// Verdicts are reported in the listed order, against a requirement whose primary tests T1 and T2
// have not run. The images are those expected after the last verdict.
struct RollUpCase {
  const char* name;
  std::vector<Verdict> verdicts;
  int primaryImage;
  int secondaryImage;
  int requirementImage;
  // Kept apart from the normal image because the two can differ: a partly tested requirement
  // without failures shows kNotAllTested, but kPassed when selected.
  int requirementSelectedImage;
  // Written in the form Children gives, in the order of the items, so appended items come last.
  const char* primaryTests;
};

class RollUpTest : public ReqTreeModelTest, public ::testing::WithParamInterface<RollUpCase> {};

// A first verdict settles the waiting item of its test; a further one for the same test, or one
// for an unlisted test, is appended. T1 failed, T2 passed, T1 passed therefore gives "T1=8 T2=7
// T1=7", and the group stays failed because the old failure is still in it. A failure in either
// group fails the requirement. A group with one pass and an unable or waiting test is not all
// tested, while an unable verdict alone gives unable to test.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, RollUpTest,
    ::testing::Values(RollUpCase{"NothingRun",
                                 {},
                                 M::kNoTestsRun,
                                 M::kNoTestsRun,
                                 M::kNoTestsRun,
                                 M::kNoTestsRun,
                                 "T1=6 T2=6"},
                      RollUpCase{"OnePassOneNotRun",
                                 {{P, "T1", PASS}},
                                 M::kNotAllTested,
                                 M::kNoTestsRun,
                                 M::kNotAllTested,
                                 M::kPassed,
                                 "T1=7 T2=6"},
                      RollUpCase{"BothPass",
                                 {{P, "T1", PASS}, {P, "T2", PASS}},
                                 M::kPassed,
                                 M::kNoTestsRun,
                                 M::kPassed,
                                 M::kPassed,
                                 "T1=7 T2=7"},
                      RollUpCase{"UnableThenPassStaysIncomplete",
                                 {{P, "T1", UNT}, {P, "T2", PASS}},
                                 M::kNotAllTested,
                                 M::kNoTestsRun,
                                 M::kNotAllTested,
                                 M::kPassed,
                                 "T1=5 T2=7"},
                      RollUpCase{"OnlyUnable",
                                 {{P, "T1", UNT}},
                                 M::kUnableToTest,
                                 M::kNoTestsRun,
                                 M::kUnableToTest,
                                 M::kUnableToTest,
                                 "T1=5 T2=6"},
                      RollUpCase{"FailureThenPassesStaysFailed",
                                 {{P, "T1", FAIL}, {P, "T2", PASS}, {P, "T1", PASS}},
                                 M::kFailed,
                                 M::kNoTestsRun,
                                 M::kFailed,
                                 M::kFailed,
                                 "T1=8 T2=7 T1=7"},
                      RollUpCase{"SameTestTwiceAppendsASecondItem",
                                 {{P, "T1", PASS}, {P, "T1", FAIL}},
                                 M::kFailed,
                                 M::kNoTestsRun,
                                 M::kFailed,
                                 M::kFailed,
                                 "T1=7 T2=6 T1=8"},
                      RollUpCase{"UnlistedTestIsAppended",
                                 {{P, "T9", PASS}},
                                 M::kNotAllTested,
                                 M::kNoTestsRun,
                                 M::kNotAllTested,
                                 M::kPassed,
                                 "T1=6 T2=6 T9=7"},
                      // A secondary pass alone: the requirement is not all tested, since its
                      // "Primary" group is still open.
                      RollUpCase{"SecondaryPassAlone",
                                 {{S, "T1", PASS}},
                                 M::kNoTestsRun,
                                 M::kPassed,
                                 M::kNotAllTested,
                                 M::kPassed,
                                 "T1=6 T2=6"},
                      RollUpCase{"SecondaryFailure",
                                 {{S, "T1", FAIL}, {P, "T1", PASS}, {P, "T2", PASS}},
                                 M::kPassed,
                                 M::kFailed,
                                 M::kFailed,
                                 M::kFailed,
                                 "T1=7 T2=7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(RollUpTest, GroupsAndRequirementFollowTheVerdicts) {
  // Two paired tests, so that a single pass leaves the primary group incomplete.
  Load({{"OE0431", "T1"}, {"OE0431", "T2"}});
  for (const auto& v : GetParam().verdicts) Report(model, "OE0431", v);
  const CReqTreeItem* requirement = Requirement("OE0431");
  ASSERT_NE(requirement, nullptr);
  // Stops before the indexing below; the "Primary" group comes first and "Secondary" second.
  ASSERT_EQ(requirement->children.size(), 2u);
  const CReqTreeItem* primaryGroup = requirement->children[0].get();
  const CReqTreeItem* secondaryGroup = requirement->children[1].get();
  EXPECT_EQ(primaryGroup->image, GetParam().primaryImage);
  EXPECT_EQ(secondaryGroup->image, GetParam().secondaryImage);
  EXPECT_EQ(requirement->image, GetParam().requirementImage);
  EXPECT_EQ(requirement->selectedImage, GetParam().requirementSelectedImage);
  EXPECT_EQ(Children(primaryGroup), GetParam().primaryTests);
}

// The pairs go in unsorted and with one lower-case name. The tree must show upper-case names in
// Core's order, where SCA2 comes before SCA10 and, unlike in CompareByName, SCA names come before
// OE ones.
TEST_F(ReqTreeModelTest, FillFollowsCoresOrderWithEveryPairedTestNotRun) {
  Load({{"SCA10", "B"}, {"oe0431", "A"}, {"SCA2", "A"}, {"SCA2", "C"}, {"AP0072", "A"}});
  ASSERT_EQ(model.Root()->text, "Requirements");
  EXPECT_EQ(model.Root()->image, M::kRoot);
  EXPECT_EQ(Children(model.Root()), "AP0072=1 SCA2=1 SCA10=1 OE0431=1");
  const CReqTreeItem* sca2 = Requirement("SCA2");
  EXPECT_EQ(Children(sca2), "Primary=1 Secondary=1");
  EXPECT_EQ(Children(sca2->children[0].get()), "A=6 C=6");
  // A requirement item carries its own address as its data, while a test item carries 0, which
  // tells the two levels apart.
  EXPECT_EQ(sca2->data, reinterpret_cast<std::uintptr_t>(sca2));
  EXPECT_EQ(sca2->children[0]->children[0]->data, 0u);

  // A rebuild starts from scratch.
  reqTestClear();
  model.RebuildRequirementsTree();
  EXPECT_EQ(Children(model.Root()), "");
}

// A verdict for a requirement missing from the loaded set creates it with both groups. It must
// appear between OE0002 and OE0010 without any call to sort.
TEST_F(ReqTreeModelTest, UnknownRequirementIsShownAndSortedAtOnce) {
  Load({{"OE0002", "A"}, {"OE0010", "A"}});
  Report(model, "oe0005", {P, "X", PASS});
  Report(model, "OE0005", {S, "Y", FAIL});
  // Names that differ only in case are two records with the same upper-cased text.
  EXPECT_EQ(Children(model.Root()), "OE0002=1 OE0005=3 OE0005=4 OE0010=1");
  // Reached by index, since both records show OE0005: the first holds the passed primary test X,
  // the second the failed secondary test Y.
  EXPECT_EQ(Children(model.Root()->children[1]->children[0].get()), "X=7");
  EXPECT_EQ(Children(model.Root()->children[2]->children[1].get()), "Y=8");
}

// Z is not among the loaded pairs and enters the primary group only through its verdict, yet a
// reset keeps it just like A. Secondary items come from verdicts alone and are removed.
TEST_F(ReqTreeModelTest, ResetKeepsPrimaryTestsAndDropsSecondaryOnes) {
  Load({{"OE1", "A"}});
  Report(model, "OE1", {P, "A", FAIL});
  Report(model, "OE1", {P, "Z", PASS});
  Report(model, "OE1", {S, "A", PASS});
  Report(model, "OE1", {S, "A", PASS});
  CReqTreeItem* requirement = Requirement("OE1");
  // Secondary verdicts of the same test are appended too, not merged into one item.
  EXPECT_EQ(Children(requirement->children[1].get()), "A=7 A=7");

  model.ResetRequirementStatuses();
  // The pointer was taken before the reset and is still used here, so the reset has to change the
  // items in place rather than rebuild the tree.
  EXPECT_EQ(requirement->image, M::kNoTestsRun);
  EXPECT_EQ(Children(requirement), "Primary=1 Secondary=1");
  EXPECT_EQ(Children(requirement->children[0].get()), "A=6 Z=6");
  EXPECT_EQ(Children(requirement->children[1].get()), "");

  // The next run settles the kept items again.
  Report(model, "OE1", {P, "Z", PASS});
  // The verdict must settle the waiting Z item; a second Z here would mean that the reset had left
  // the old one counted as run.
  EXPECT_EQ(Children(requirement->children[0].get()), "A=6 Z=7");
}

struct NameCase {
  const char* a;
  const char* b;
  int expected;
};

// Runs of digits compare by value, so OE2 comes before OE10 and leading zeros make no difference.
// The X row holds numbers too large for 64 bits, which must still be ordered by value. Lower-case
// letters are not capitals, so "ab10" against "ab9" is decided by '1' before '9', and the same
// happens to C186 and C52 after the hyphen.
TEST(CompareByName, OrdersNaturallyAndGivesZeroForEqualTexts) {
  const NameCase cases[] = {
      {"OE2", "OE10", -1},
      {"OE10", "OE2", 1},
      {"OE0431", "OE431", 0},
      {"OE431", "OE431", 0},
      {"", "", 0},
      {"", "A", -1},
      {"A", "", 1},
      {".AB", ".A.C", -1},
      {".A.2", ".A10", -1},
      {"AB", "ABC", -1},
      {"SCA5", "OE5", 1},
      {"ab10", "ab9", -1},
      {"A1b", "A1a", 1},
      {"1A", "A1", -1},
      {"AP9", "AP10", -1},
      {"X99999999999999999999", "X100000000000000000000", -1},
      // Past the first character that is neither a capital nor a digit the rest compares as plain
      // text.
      {"OE0469-C186", "OE0469-C52", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CReqTreeModel::CompareByName(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // Swapping the arguments must flip the sign; a sort needs this to give a consistent order, and
    // it keeps equal texts at 0 both ways.
    EXPECT_EQ(CReqTreeModel::CompareByName(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
  }
}

// R6 has two primary tests and only T passes, so it stays not all tested. Its secondary tests
// arrive as Z before A, which would reveal a sort that reaches below the requirement level.
TEST_F(ReqTreeModelTest, BothSortsOrderTheRequirementLevelOnly) {
  Load({{"R10", "T"},
        {"R2", "T"},
        {"R3", "T"},
        {"R4", "T"},
        {"R5", "T"},
        {"R1", "T"},
        {"R6", "T"},
        {"R6", "U"}});
  Report(model, "R1", {P, "T", PASS});   // passed
  Report(model, "R2", {P, "T", UNT});    // unable to test
  Report(model, "R3", {P, "T", FAIL});   // failed
  Report(model, "R10", {P, "T", FAIL});  // failed
  Report(model, "R6", {P, "T", PASS});   // not all tested counts as passed
  Report(model, "R6", {S, "Z", PASS});
  Report(model, "R6", {S, "A", PASS});

  // 0 sorts by status: failures first, then passed together with not all tested, then unable to
  // test, then not run. Within a status the names decide, so R3 comes before R10.
  model.SetRequirementSortOrder(0);
  EXPECT_EQ(Children(model.Root()), "R3=4 R10=4 R1=3 R6=9 R2=2 R4=1 R5=1");
  // Groups and tests keep their order.
  EXPECT_EQ(Children(Requirement("R6")->children[1].get()), "Z=7 A=7");

  // By status, every verdict re-sorts at once.
  Report(model, "R4", {P, "T", FAIL});
  // R4 leaves the requirements not run and lands between R3 and R10, without another call to set
  // the order.
  EXPECT_EQ(Children(model.Root()), "R3=4 R4=4 R10=4 R1=3 R6=9 R2=2 R5=1");

  model.SetRequirementSortOrder(1);
  // 1 sorts by name alone, with R10 last because its number is compared by value.
  EXPECT_EQ(Children(model.Root()), "R1=3 R2=2 R3=4 R4=4 R5=1 R6=9 R10=4");
  EXPECT_FALSE(model.SortByStatus());
}

// Each requirement falls into one line of the primary counts: OE1 passed, OE3 partly tested, OE2
// failed, OE4 unable, OE5 and OE6 without a primary result, which makes 1 + 1 + 1 + 1 + 2 = 6. The
// details look at both groups, so OE5 is listed as failed through its secondary test alone, and
// OE6 as incomplete because its primary test is still waiting.
TEST_F(ReqTreeModelTest, SummaryCountsGroupsAndListsSettledRequirements) {
  Load({{"OE1", "T"},
        {"OE2", "T"},
        {"OE3", "T"},
        {"OE3", "U"},
        {"OE4", "T"},
        {"OE5", "T"},
        {"OE6", "T"}});
  Report(model, "OE1", {P, "T", PASS});
  Report(model, "OE2", {P, "T", FAIL});
  Report(model, "OE3", {P, "T", PASS});
  Report(model, "OE4", {P, "T", UNT});
  Report(model, "OE6", {S, "T", PASS});
  Report(model, "OE5", {S, "T", FAIL});

  std::string text;
  model.GetRequirementsSummary(text, true);
  EXPECT_EQ(text,
            "REQUIREMENTS DETAILS\n\n"
            "PASSED      OE1\n"
            "FAILED      OE2\n"
            "INCOMPLETE  OE3\n"
            "UNTESTED    OE4\n"
            "FAILED      OE5\n"
            "INCOMPLETE  OE6\n"
            "\nREQUIREMENTS SUMMARY\n\n"
            "Total Number of Requirements and Behaviors:               6\n"
            "\nPRIMARY REQUIREMENTS\n"
            "Total Number of Completely Tested Passing Requirements:   1\n"
            "Total Number of Partially Tested Passing Requirements:    1\n"
            "Total Number of Failed Requirements:                      1\n"
            "Total Number of Requirements That Could Not Be Tested:    1\n"
            "Total Number of Requirements That Did Not Have Tests Run: 2\n"
            "\nSECONDARY REQUIREMENTS\n"
            "Total Number of Passing Requirements:                     1\n"
            "Total Number of Failed Requirements:                      1\n"
            "-----------------------------------------------------------------------\n\n\n\n");

  std::string withoutDetails;
  model.GetRequirementsSummary(withoutDetails, false);
  // Without details the text must be the same from the blank line before the summary heading
  // onwards.
  EXPECT_EQ(withoutDetails, text.substr(text.find("\nREQUIREMENTS SUMMARY")));

  CReqTreeModel empty;
  empty.BuildSummary(text, true);
  // text still holds the earlier summary, so this prefix also shows that BuildSummary replaces the
  // content instead of adding to it. With no requirements, the two headings follow each other
  // directly.
  EXPECT_EQ(text.rfind("REQUIREMENTS DETAILS\n\n\nREQUIREMENTS SUMMARY\n\n", 0), 0u);
}

TEST(ReqTreeModelLines, ReportLinesByImage) {
  // The images are plain numbers here, so renumbering the model's constants breaks this test. 1 to
  // 4 and 9 belong to requirements, 5 to 8 to tests; each formatter gives "Unknown Status" for the
  // other's images.
  const struct {
    int image;
    const char* requirementPart;
    const char* testPart;
  } rows[] = {
      {1, ": \\cf4No Tests Run\\par", ": \\cf2Unknown Status\\par"},
      {2, ": \\cf5Unable to Test\\par", ": \\cf2Unknown Status\\par"},
      {3, ": \\cf3Passed\\par", ": \\cf2Unknown Status\\par"},
      {4, ": \\cf2Failures\\par", ": \\cf2Unknown Status\\par"},
      {5, ": \\cf2Unknown Status\\par", ": \\cf5Unable to Test\\par"},
      {6, ": \\cf2Unknown Status\\par", ": \\cf4Test Not Run\\par"},
      {7, ": \\cf2Unknown Status\\par", ": \\cf3Passed\\par"},
      {8, ": \\cf2Unknown Status\\par", ": \\cf2Failed\\par"},
      {9, ": \\cf4Not All Tested\\par", ": \\cf2Unknown Status\\par"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(CReqTreeModel::FormatRequirementLine("N", r.image, "  "),
              std::string("\\cf1  N") + r.requirementPart);
    EXPECT_EQ(CReqTreeModel::FormatTestLine("N", r.image, "  "),
              std::string("\\cf1  N") + r.testPart);
  }
  EXPECT_EQ(CReqTreeModel::StatusToImage(CLogMsg::PASSED), 7);
  EXPECT_EQ(CReqTreeModel::StatusToImage(CLogMsg::FAILED), 8);
  EXPECT_EQ(CReqTreeModel::StatusToImage(CLogMsg::UNTESTED), 5);
  // A value that is none of the three statuses comes back unchanged.
  EXPECT_EQ(CReqTreeModel::StatusToImage(9), 9);
}

// The golden report holds "\", "{", "}" and non-ASCII text escaped in the path, the requirement
// names and the test names.
TEST_F(ReqTreeModelTest, ReportMatchesGoldenRtf) {
  // The names hold braces and a backslash because RTF uses these as syntax; left unescaped they
  // would break the saved document.
  Load({{"OE0431", "Read {a}"}, {"OE0431", "Write\\b"}, {"AP0072", "Read {a}"}});
  Report(model, "OE0431", {P, "Read {a}", PASS});
  // The two hexadecimal bytes are the UTF-8 form of one accented letter, which covers the escaping
  // of text outside ASCII.
  Report(model, "ap0072", {S, "Caf\xC3\xA9 test", FAIL});
  Report(model, "x{1}", {P, "Write\\b", UNT});

  // Removes the directory and the report when it goes out of scope, so it has to outlive the
  // reading below.
  QTemporaryDir dir;
  const std::string path = dir.filePath("test_req.rtf").toStdString();
  model.SaveReport(path, "C:\\sets\\{new}\\SCA_2_2_2.tfx");
  const std::string saved = ReadWholeFile(path);
  EXPECT_EQ(saved, Golden("test_req.rtf", saved));
  // The parent directory does not exist, so the file cannot be created; the caller must get an
  // exception and not a silent loss of the report.
  EXPECT_THROW(model.SaveReport(dir.filePath("no/such/dir/r.rtf").toStdString(), ""), KivoError);
}
}  // namespace
