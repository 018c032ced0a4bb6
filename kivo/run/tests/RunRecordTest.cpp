// The headless run's record of its tests: each test's outcome, the run's exit status, the line per
// test, and the JUnit document made from them (read back here with Qt's XML reader; the build's
// integration test reads a real run's report with a JUnit reader of its own).
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <map>
#include <string>
#include <vector>

#include "Core.h"
#include "JUnitReport.h"
#include "RunRecord.h"

namespace {

using std::chrono::milliseconds;
// A fixed start instead of the real clock, so that the times the tests expect are exact.
const RunRecord::Clock::time_point t0{};

// A test as the worker reports it: its verdicts ("P" PASSED, "F" FAILED, "U" UNTESTED per
// requirement, "S" FAILED as secondary), its status, and whether it ended.
struct Given {
  // One letter per requirement, in the order reported.
  std::string verdicts;
  uint32_t status = 0;
  bool ended = true;
};

// Plays one test into the record through the same calls in the same order as a run: Started, the
// verdicts, Ended. A test that has not ended goes in through NotRun instead, and its verdicts and
// status are ignored.
void Add(RunRecord& record, const Given& given, const std::string& name = "T") {
  if (!given.ended) {
    record.NotRun("S", name, "()");
    return;
  }
  record.Started("S", name, "()", t0);
  int n = 0;
  // Requirements are numbered by position, so "US" reports R1 as primary UNTESTED and R2 as
  // secondary FAILED.
  for (const char v : given.verdicts)
    record.Verdict(v == 'S' ? CLogMsg::SECONDARY_REQUIREMENT : CLogMsg::PRIMARY_REQUIREMENT,
                   "R" + std::to_string(++n),
                   v == 'P'               ? CLogMsg::PASSED
                   : v == 'F' || v == 'S' ? CLogMsg::FAILED
                                          : CLogMsg::UNTESTED);
  record.Ended(given.status, t0 + milliseconds(1500));
}

// A run given as its tests, with the exit status they must lead to.
struct ExitCase {
  const char* name;
  std::vector<Given> tests;
  RunRecord::ExitStatus exit;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class Exit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(Exit, FollowsTheWorstOutcome) {
  RunRecord record;
  for (const Given& given : GetParam().tests) Add(record, given);
  EXPECT_EQ(record.Exit(), GetParam().exit);
  // "exit 2:" is seven characters, so this checks that the number in the line agrees with Exit().
  EXPECT_EQ(record.ExitLine().substr(0, 7), "exit " + std::to_string(GetParam().exit) + ":");
}

// In FailedBeatsNoVerdict the test without a verdict comes first, so Exit must look past it to
// find the FAILED one. The statuses matter here only as zero or not zero.
INSTANTIATE_TEST_SUITE_P(
    Runs, Exit,
    ::testing::Values(
        ExitCase{"AllPassed", {{"PP"}, {"P"}}, RunRecord::kAllPassed},
        // A requirement the test leaves untested does not stop a test that passed from passing.
        ExitCase{"PassedWithUntested", {{"PU"}}, RunRecord::kAllPassed},
        ExitCase{"FailedWithStatusZero", {{"PF"}, {"P"}}, RunRecord::kRequirementFailed},
        ExitCase{"FailedBeatsNoVerdict",
                 {{"U", 0x10009}, {"F", 0x20001}},
                 RunRecord::kRequirementFailed},
        ExitCase{"StatusWithoutFailed", {{"PU", 0x60007}}, RunRecord::kNoVerdict},
        // The radio failed a requirement on the way, and the test's own got no verdict.
        ExitCase{"SecondaryFailedOnly", {{"US", 0x50062}}, RunRecord::kRequirementFailed},
        ExitCase{"NotRun", {{"P"}, {"", 0, false}}, RunRecord::kNoVerdict}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// R1 goes from PASSED to FAILED through a list that also brings in R2, and R2's later PASSED must
// not improve it. Lines and verdicts are mixed, as they are independent of each other.
TEST(RunRecordTest, ATestKeepsItsWorstVerdictPerRequirementAndItsLines) {
  RunRecord record;
  record.Started("Sec/Sub", "Test", "(a)", t0);
  record.Line(CLogMsg::ERR, "before the verdicts");
  record.Verdict(CLogMsg::PRIMARY_REQUIREMENT, "R1", CLogMsg::PASSED);
  record.Verdict(CLogMsg::PRIMARY_REQUIREMENT, "R1, R2", CLogMsg::FAILED);
  record.Verdict(CLogMsg::PRIMARY_REQUIREMENT, "R2", CLogMsg::PASSED);
  record.Verdict(CLogMsg::SECONDARY_REQUIREMENT, "R9", CLogMsg::FAILED);
  // A secondary PASSED leaves no trace, so R8 must appear nowhere below.
  record.Verdict(CLogMsg::SECONDARY_REQUIREMENT, "R8", CLogMsg::PASSED);
  // The second failure of R9 must not add a second entry.
  record.Verdict(CLogMsg::SECONDARY_REQUIREMENT, "R9", CLogMsg::FAILED);
  record.Verdict(CLogMsg::PRIMARY_REQUIREMENT, "R3", CLogMsg::UNTESTED);
  record.Line(CLogMsg::WRN, std::string(kNoVerdictLine) + "R3 (why)");
  record.Line(CLogMsg::INF, "not kept");
  record.Ended(0, t0 + milliseconds(4200));
  // Ended has closed the test, so this line must not reach its errors.
  record.Line(CLogMsg::ERR, "after the end: not the test's");

  const RunRecord::Test& test = record.Tests().front();
  const std::vector<std::pair<std::string, CLogMsg::EReqStatus>> verdicts = {
      {"R1", CLogMsg::FAILED}, {"R2", CLogMsg::FAILED}, {"R3", CLogMsg::UNTESTED}};
  EXPECT_EQ(test.verdicts, verdicts);
  EXPECT_EQ(test.secondaryFailed, std::vector<std::string>{"R9"});
  EXPECT_EQ(test.errors, std::vector<std::string>{"before the verdicts"});
  EXPECT_EQ(test.noVerdictLine, std::string(kNoVerdictLine) + "R3 (why)");
  // The 3 and 7 are simply passed in. The 2 FAILED are R1 and R2, the 1 UNTESTED is R3, R9 is
  // counted apart as secondary, and 4200 ms prints as 4.2 s.
  EXPECT_EQ(RunRecord::TestLine(test, 3, 7),
            "[3/7] Sec/Sub: Test: status 0x00000000, 0 PASSED, 2 FAILED, 1 UNTESTED, 1 secondary FAILED, 4.2 s");
}

// The report read back: suites, cases, properties and what each outcome carries.
struct Read {
  std::map<std::string, std::string> suites;  // name -> "tests/failures/skipped"
  std::vector<std::string> cases;             // "classname|name|result|message|text"
  std::map<std::string, std::string> properties;
  bool wellFormed = false;
};

// Flattens the document into strings that can be compared in one go. Elements are taken in
// document order, and those inside a test case are credited to the last case seen.
Read ReadBack(const std::string& xml) {
  Read read;
  QXmlStreamReader reader(QString::fromStdString(xml));
  std::string current;
  // atEnd() is also true after a parse error, so a broken document ends the loop early; wellFormed
  // has to be checked before anything else is believed.
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    const auto a = reader.attributes();
    auto at = [&](const char* name) {
      return a.value(QString::fromLatin1(name)).toString().toStdString();
    };
    const std::string element = reader.name().toString().toStdString();
    if (element == "testsuite") {
      read.suites[at("name")] = at("tests") + "/" + at("failures") + "/" + at("skipped");
    } else if (element == "testcase") {
      read.cases.push_back(at("classname") + "|" + at("name"));
    } else if (element == "property") {
      // The key is the case's text so far, which is only "classname|name" while no failure or
      // skipped element has been read. Properties must therefore come before those, and inside a
      // test case, for the lookups below to work.
      read.properties[read.cases.back() + " " + at("name")] = at("value");
    } else if (element == "failure" || element == "skipped") {
      const std::string message = at("message");
      // A passing case gets nothing appended, so its entry stays at "classname|name".
      read.cases.back() +=
          "|" + element + "|" + message + "|" + reader.readElementText().toStdString();
    }
  }
  read.wellFormed = !reader.hasError();
  return read;
}

// Five tests in two suites cover the four outcomes, with Failed reached once through a primary and
// once through a secondary requirement. The expected strings follow the layout ReadBack builds.
TEST(JUnitReportTest, EachOutcomeReadsBackWithWhatExplainsIt) {
  RunRecord record;
  Add(record, {"PP"}, "Passing");
  record.Started("S", "Failing", "(x)", t0);
  // The values a check read are often INF lines: the failure carries every line of the test.
  record.Logged("(10:00:00:000) INF: compositeDevice read: IOR:0001\n");
  // An ERR message is reported twice, as in a run: bare through Line, and with its time and level
  // through Logged. The failure text shows both.
  record.Line(CLogMsg::ERR, "The compositeDevice attribute is Not nil.");
  record.Logged("(10:00:00:001) ERR: The compositeDevice attribute is Not nil.\n");
  record.Verdict(CLogMsg::PRIMARY_REQUIREMENT, "OE0729", CLogMsg::FAILED);
  record.Logged("(10:00:00:001) REQ: PRIMARY_REQUIREMENT: OE0729 FAILED\n");
  // The status is 0, so it is the FAILED requirement alone that makes this a failure.
  record.Ended(0, t0);
  record.Logged("(10:00:00:002) INF: after the end: not the test's\n");
  record.Started("Other", "Silent", "()", t0);
  // XML 1.0 does not allow the character 0x01, and the byte 0xFF is not valid UTF-8; each must
  // come back as "?". The markup characters are legal once escaped and must come back unchanged.
  record.Line(CLogMsg::ERR, std::string("radio text \x01 and \xff<&>"));
  record.Line(CLogMsg::WRN, std::string(kNoVerdictLine) + "R1 (a call went unanswered)");
  record.Verdict(CLogMsg::PRIMARY_REQUIREMENT, "R1", CLogMsg::UNTESTED);
  record.Ended(0x60007, t0);
  record.NotRun("Other", "Late", "()");
  record.Started("Other", "OnTheWay", "()", t0);
  record.Verdict(CLogMsg::SECONDARY_REQUIREMENT, "OE0471", CLogMsg::FAILED);
  record.Verdict(CLogMsg::PRIMARY_REQUIREMENT, "OE0474", CLogMsg::UNTESTED);
  record.Ended(0x50062, t0);

  const Read read = ReadBack(JUnitReport::Document(record, "set.tfx"));
  ASSERT_TRUE(read.wellFormed);
  // In S one of two tests failed. In Other, OnTheWay is the failure, and Silent and Late are both
  // counted as skipped.
  EXPECT_EQ(read.suites, (std::map<std::string, std::string>{{"S", "2/1/0"}, {"Other", "3/1/2"}}));
  // Stops the test on a wrong count, as the indexes below would run past the end.
  ASSERT_EQ(read.cases.size(), 5u);
  EXPECT_EQ(read.cases[0], "S|Passing ()");
  // The text holds the ERR messages, a blank line, then the logged lines without a newline after
  // the last. The line logged after the end is absent.
  EXPECT_EQ(read.cases[1], "S|Failing (x)|failure|FAILED: OE0729; status 0x00000000 (" +
                               getStatusString(0) +
                               ")|The compositeDevice attribute is Not nil.\n\n"
                               "The test's lines, every level:\n"
                               "(10:00:00:000) INF: compositeDevice read: IOR:0001\n"
                               "(10:00:00:001) ERR: The compositeDevice attribute is Not nil.\n"
                               "(10:00:00:001) REQ: PRIMARY_REQUIREMENT: OE0729 FAILED");
  // Nothing was passed to Logged for this test, so the text is its ERR line and the no-verdict
  // line, without the list of all lines.
  EXPECT_EQ(read.cases[2], "Other|Silent ()|skipped|no verdict: status 0x00060007 (" +
                               getStatusString(0x60007) + ")|radio text ? and ?<&>\n" +
                               kNoVerdictLine + "R1 (a call went unanswered)");
  // The closing bar stands for an empty text: the message is all there is for a test that never
  // started.
  EXPECT_EQ(read.cases[3], "Other|Late ()|skipped|not run: the run ended before this test|");
  // The secondary failure decides the result, though the test's own OE0474 is only UNTESTED.
  EXPECT_EQ(read.cases[4], "Other|OnTheWay ()|failure|secondary FAILED: OE0471; status 0x00050062 (" +
                               getStatusString(0x50062) + ")|");
  // R2 is the second "P" given to Add. Properties carry the verdicts of passing tests too.
  EXPECT_EQ(read.properties.at("S|Passing () R2"), "PASSED");
  EXPECT_EQ(read.properties.at("Other|Silent () R1"), "UNTESTED");
}

}  // namespace
