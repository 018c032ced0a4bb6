// The results tally: the strongest record of a component wins whatever the order, the verdict a
// requirement gets from its records, and the summary's counts and lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CResultsString.h"
#include "MessageCapture.h"
#include "wf/Utils/ReqResultsTally.h"

namespace {

using Verdict = MessageCapture::Verdict;
using Record = std::function<void(ReqResultsTally&)>;

// Returns a step to be run later on a tally, which lets the tables below list records as data. The
// lambda keeps the pointer, not the text, so the argument has to outlive it, as a string literal
// does.
Record passed(const char* component) {
  return [component](ReqResultsTally& t) { t.recordPassed("R", component); };
}
Record failed(const char* component) {
  return [component](ReqResultsTally& t) { t.recordFailed("R", component); };
}
Record untested(const char* component) {
  return [component](ReqResultsTally& t) { t.recordUntested("R", component); };
}
// Records under a second requirement, which makes the component known to the tally without judging
// it for R.
Record elsewhere(const char* component) {
  return [component](ReqResultsTally& t) { t.recordPassed("OTHER", component); };
}
// Drops the component from the whole tally, not from one requirement: b, seen under OTHER alone,
// no longer counts as untested for R afterwards.
Record forgotten(const char* component) {
  return [component](ReqResultsTally& t) { t.forgetComponent(component); };
}

std::string text(const std::vector<MessageCapture::Line>& lines) {
  std::string all;
  for (const auto& line : lines) all += line.text + "\n";
  return all;
}

// For one component a failure outweighs untested, and untested outweighs a pass, in either order
// of arrival. Across components one failure fails the requirement, and an explicit untested record
// keeps it from passing. Components seen only under another requirement are counted as untested
// but do not stand in the way of a pass.
TEST(ReqResultsTallyTest, TheVerdictOfARequirement) {
  struct Case {
    const char* name;
    std::vector<Record> records;
    std::vector<Verdict> verdicts;  // UNTESTED is dropped by Core
    int passed, failed, untested;
  };
  const Verdict pass{CLogMsg::PRIMARY_REQUIREMENT, "R", CLogMsg::PASSED};
  const Verdict fail{CLogMsg::PRIMARY_REQUIREMENT, "R", CLogMsg::FAILED};
  // In "passed, then untested", a moves from passed to untested and b stays passed, giving 1, 0, 1
  // and no captured verdict. In "others judged for another requirement only", a passes while b and
  // c make up the 2 untested, and the verdict is still a pass.
  const Case cases[] = {
      {"failed, then passed", {failed("a"), passed("a")}, {fail}, 0, 1, 0},
      {"passed, then failed", {passed("a"), failed("a")}, {fail}, 0, 1, 0},
      {"passed, then untested", {passed("a"), passed("b"), untested("a")}, {}, 1, 0, 1},
      {"untested, then passed", {untested("a"), passed("a")}, {}, 0, 0, 1},
      {"untested, then failed", {untested("a"), failed("a")}, {fail}, 0, 1, 0},
      {"others judged for another requirement only",
       {passed("a"), elsewhere("b"), elsewhere("c")},
       {pass},
       1,
       0,
       2},
      {"a failed component forgotten", {passed("a"), failed("b"), forgotten("b")}, {pass}, 1, 0, 0},
      {"a component seen elsewhere forgotten", {passed("a"), elsewhere("b"), forgotten("b")}, {pass}, 1, 0, 0},
      {"nothing recorded", {}, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageCapture capture;
    ReqResultsTally tally;
    // Added beforehand so that the row without records finds an entry and counts 0. A requirement
    // the tally does not know would answer -1.
    tally.addRequirement("R");
    for (const Record& record : c.records) record(tally);
    CResultsString results;
    tally.finalizeRequirement("R", results);
    EXPECT_EQ(capture.verdicts(), c.verdicts);
    EXPECT_EQ(tally.passedCount("R"), c.passed);
    EXPECT_EQ(tally.failedCount("R"), c.failed);
    EXPECT_EQ(tally.untestedCount("R"), c.untested);
  }
}

// A requirement rests on the calls of the records that decide it: a failure on its own, not on the
// passes of other components, nor on an earlier pass of its own component, nor on the reads that
// told which components there are, which a pass rests on.
TEST(ReqResultsTallyTest, TheCallsAVerdictRestsOn) {
  // The last number tells the calls apart in the expected text. Reads 1 and 3 both serve component
  // a, so the table can show which of the two a verdict kept.
  const VerdictBasis readA{{{"CF::Resource", "query", 1}}, ""};
  const VerdictBasis readB{{{"CF::Resource", "query", 2}}, ""};
  const VerdictBasis readAAgain{{{"CF::Resource", "query", 3}}, ""};
  struct Case {
    const char* name;
    std::function<void(ReqResultsTally&)> records;
    std::string basis;
  };
  const Case cases[] = {
      {"passes",
       [&](ReqResultsTally& t) {
         t.recordPassed("R", "a", readA);
         t.recordPassed("R", "b", readB);
       },
       "CF::Resource query #1; CF::Resource query #2"},
      {"a failure among passes",
       [&](ReqResultsTally& t) {
         t.recordPassed("R", "a", readA);
         t.recordFailed("R", "b", readB);
       },
       "CF::Resource query #2"},
      {"a failure after a pass of the same component",
       [&](ReqResultsTally& t) {
         t.recordPassed("R", "a", readA);
         // The later failure replaces the pass together with its basis, leaving call 3 and
         // dropping call 1.
         t.recordFailed("R", "a", readAAgain);
       },
       "CF::Resource query #3"},
      {"passes, and a read that found no component",
       [&](ReqResultsTally& t) {
         t.recordPassed("R", "a", readA);
         // A read tied to the requirement rather than to a component. It joins the basis of a
         // pass, while the same kind of read under OTHER must not leak into R.
         t.restsOn("R", readB);
         t.restsOn("OTHER", readAAgain);
       },
       "CF::Resource query #1; CF::Resource query #2"},
      {"a failure, and a read that found no component",
       [&](ReqResultsTally& t) {
         t.recordFailed("R", "a", readA);
         // The failure of a decides alone, so this read is left out although it belongs to R.
         t.restsOn("R", readB);
       },
       "CF::Resource query #1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageCapture capture;
    ReqResultsTally tally;
    // There is no addRequirement here: the first record creates the entry, and a verdict still has
    // to come.
    c.records(tally);
    CResultsString results;
    tally.finalizeRequirement("R", results);
    const std::vector<Verdict> verdicts = capture.verdicts();
    // Fatal, because the next line indexes the first verdict.
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(verdicts[0].basis.text(), c.basis);
  }
}

// Five different components are seen over both requirements, with alpha counted once although it
// appears under each. The untested 2 are gamma, recorded as such, and delta, known only from
// OTHER; the line for explicitly untested counts gamma alone. Names are recorded out of order on
// purpose, as the lists must come out sorted.
TEST(ReqResultsTallyTest, TheSummary) {
  MessageCapture capture;
  ReqResultsTally tally;
  tally.addRequirement("R");
  tally.recordPassed("R", "zeta");
  tally.recordPassed("R", "alpha");
  tally.recordFailed("R", "beta");
  tally.recordUntested("R", "gamma");
  tally.recordPassed("OTHER", "delta");
  tally.recordPassed("OTHER", "alpha");
  CResultsString results;
  tally.printSummary("R", results);
  const std::string expected =
      "\n-----------------------------------------------------------\n"
      "Summary for R:\n"
      "  Components Passed:     2\n"
      "  Components Failed:     1\n"
      "  Components Untested:   2\n"
      "  Total Components Seen: 5\n"
      "\n"
      "  Explicitly Set Untested: 1\n"
      "\n"
      "  Passing Components:\n"
      "      alpha\n"
      "      zeta\n"
      "\n"
      "  Failing Components:\n"
      "      beta\n"
      "\n"
      "  (Explicitly) Untested Components:\n"
      "      gamma\n"
      "\n"
      "  (Implicitly) Untested Components (Not applicable to this SCA):\n"
      "      delta\n"
      "\n"
      "\n"
      "  All Tested Components:\n"
      "      alpha\n"
      "      beta\n"
      "      delta\n"
      "      gamma\n"
      "      zeta\n"
      "\n";
  // Compares everything captured since the start of the test, so an additional line or a changed
  // blank line fails it.
  EXPECT_EQ(text(capture.lines()), expected);
}

TEST(ReqResultsTallyTest, ARequirementWithoutRecords) {
  MessageCapture capture;
  ReqResultsTally tally;
  CResultsString results;
  // Cleared and never added: no entry at all.
  tally.clear();
  // A count of -1 means that the requirement is unknown, as opposed to 0 for one that was added
  // and has no records.
  EXPECT_EQ(tally.passedCount("R"), -1);
  EXPECT_EQ(tally.failedCount("R"), -1);
  EXPECT_EQ(tally.untestedCount("R"), -1);
  // Neither call may invent a verdict for the unknown requirement. The summary is still printed,
  // with the -1 shown as it is and "none" in place of an empty list.
  tally.finalizeRequirement("R", results);
  tally.printSummary("R", results);
  EXPECT_TRUE(capture.verdicts().empty());
  const std::string summary = text(capture.lines());
  EXPECT_NE(summary.find("  Components Passed:     -1\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("  Passing Components:\n      none\n"), std::string::npos) << summary;
  // Sorts its input and puts the indent before each name and a line end after it.
  EXPECT_EQ(ReqResultsTally::formatComponentList("  ", {"b", "a"}), "  a\n  b\n");
}

}  // namespace
