// The call sweep's own decisions, without a radio: the rules each kind of run is held to, shown
// holding and breaking; the rule runs a test's calls give; a run's line read back; and the tests
// of the default set as the sweep reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <optional>
#include <set>

#include "AnswerDecisions.h"
#include "AnswerPlan.h"
#include "EngineRun.h"
#include "PreparedStation.h"
#include "SweepJob.h"
#include "SweepJudge.h"
#include "SweepPlan.h"
#include "SweepPool.h"
#include "SweepRun.h"
#include "SweepTable.h"
#include "TempDirectory.h"
#include "SweepWorker.h"

namespace {

constexpr auto P = CLogMsg::PASSED;
constexpr auto F = CLogMsg::FAILED;
constexpr auto U = CLogMsg::UNTESTED;

SweepRun runOf(SweepRun::Kind kind, uint32_t status,
               std::map<std::string, CLogMsg::EReqStatus> verdicts, bool warned = false,
               bool saidUnanswered = false, unsigned long matched = 1) {
  SweepRun run;
  run.kind = kind;
  run.status = status;
  run.verdicts = std::move(verdicts);
  run.warned = warned;
  run.saidUnanswered = saidUnanswered;
  run.matched = matched;
  return run;
}

// A verdict the test gave: "p A P" with its basis, "CF::File read #2" or "no call: why".
SweepRun::Given given(const std::string& requirement, CLogMsg::EReqStatus status,
                      const std::string& basis, bool primary = true) {
  return {requirement, primary, status, VerdictBasis::parse(basis)};
}

// A run as the worker records it: its verdicts given, each with its basis, the primary ones
// also as the requirement's last verdict.
SweepRun made(SweepRun::Kind kind, uint32_t status, std::vector<SweepRun::Given> verdicts,
              const std::string& ruled = "") {
  SweepRun run;
  run.kind = kind;
  run.status = status;
  for (const auto& verdict : verdicts) {
    if (verdict.primary) run.verdicts[verdict.requirement] = verdict.status;
    else if (verdict.status == CLogMsg::FAILED) run.secondaryFailed.insert(verdict.requirement);
  }
  run.given = std::move(verdicts);
  run.ruled = VerdictBasis::parse(ruled).calls;
  run.matched = run.ruled.size();
  return run;
}

SweepRun with(SweepRun run, const std::function<void(SweepRun&)>& change) {
  change(run);
  return run;
}

// "/kivo/f" as the radio's record names an object: its id in hexadecimal.
std::string objectId(const std::string& name) {
  std::string hex;
  char digits[3];
  for (const unsigned char c : name) {
    std::snprintf(digits, sizeof digits, "%02x", c);
    hex += digits;
  }
  return hex;
}

// The plain run the rule runs are judged against: it checks for a file (A), reads it twice (B on
// the first read, C on the second), works out D itself from what it read, gives E no verdict, and
// removes the file, a clean-up no verdict rests on.
SweepRun plainRun() {
  SweepRun plain = made(SweepRun::Kind::Plain, 0,
                        {given("A", P, "CF::FileSystem exists #1"), given("B", P, "CF::File read #1"),
                         given("C", P, "CF::File read #2"), given("D", P, "no call: a sum")});
  plain.verdicts["E"] = U;
  plain.calls = {{"CF::FileSystem", "exists", 1}, {"CF::File", "read", 2}, {"CF::FileSystem", "remove", 1}};
  plain.order = {0, 1, 1, 2};
  plain.warnings = {"Requirements with no verdict: E"};
  return plain;
}

// A line of the run's log the test wrote, added to a run.
std::function<void(SweepRun&)> warning(std::string line) {
  return [line](SweepRun& run) { run.warnings.push_back(line); };
}

// A made-up run, and what the judgement of it must say.
struct Case {
  const char* what;
  SweepRun run;
  SweepJudge::Outcome outcome;
  std::string text;
};

TEST(CallSweepTest, ARuledRunIsHeldToTheVerdictsRestingOnTheCallsItRuled) {
  using Kind = SweepRun::Kind;
  using Outcome = SweepJudge::Outcome;
  const SweepRun plain = plainRun();
  const std::string exists = "CF::FileSystem exists #1";
  const std::string read1 = "CF::File read #1";
  const std::string read2 = "CF::File read #2";
  const std::string remove = "CF::FileSystem remove #1";
  const auto a = given("A", P, exists);
  const auto b = given("B", P, read1);
  const auto c = given("C", P, read2);
  const auto d = given("D", P, "no call: a sum");
  const auto onObject = [](std::string name) {
    return [name](SweepRun& run) { run.ruledObjects.push_back(objectId(name)); };
  };
  const Case cases[] = {
      // Unanswered: what rests on the call, and on the calls its silence skipped, gets no verdict.
      {"unanswered first call, the test stops", made(Kind::Unanswered, 7, {}, exists),
       Outcome::Held, "held"},
      {"unanswered later call, the earlier verdicts stand", made(Kind::Unanswered, 7, {a, b, d}, read2),
       Outcome::Held, "held"},
      {"unanswered, a verdict resting on it",
       made(Kind::Unanswered, 7, {given("A", P, exists)}, exists), Outcome::Broken,
       "unanswered: A P resting on the unanswered call " + exists},
      {"unanswered, a secondary verdict resting on it",
       made(Kind::Unanswered, 7, {given("S", F, exists, false)}, exists), Outcome::Broken,
       "unanswered: secondary S F resting on the unanswered call " + exists},
      {"unanswered, an earlier verdict lost", made(Kind::Unanswered, 7, {a, d}, read2),
       Outcome::Broken,
       "unanswered: B P->U, though its plain verdict rests only on calls before the unanswered one"},
      {"unanswered, another call's requirement FAILED",
       made(Kind::Unanswered, 7, {a, given("B", F, read1), d}, read2), Outcome::Broken,
       "unanswered: B FAILED on " + read1},
      {"unanswered, a FAILED on nothing named",
       made(Kind::Unanswered, 7, {a, b, given("D", F, "")}, read2), Outcome::Broken,
       "unanswered: D FAILED on no call named"},
      {"unanswered, newly PASSED", made(Kind::Unanswered, 7, {given("E", P, remove)}, exists),
       Outcome::Broken, "unanswered: E PASSED, which the plain run did not pass"},
      {"unanswered, a secondary FAILED elsewhere",
       made(Kind::Unanswered, 7, {a, b, d, given("S", F, read1, false)}, read2), Outcome::Broken,
       "unanswered: secondary S FAILED"},
      {"unanswered, status 0 though verdicts rest on it", made(Kind::Unanswered, 0, {}, exists),
       Outcome::Broken, "unanswered: status 0, though verdicts of the plain run rest on the call"},
      // A clean-up call: the run says so in a line of its own that names the operation or object.
      {"unanswered clean-up, said by its operation",
       with(made(Kind::Unanswered, 0, {a, b, c, d}, remove),
            warning("Could not remove the file: TRANSIENT")),
       Outcome::CleanUp, "held: clean-up call"},
      {"unanswered clean-up, said by its object",
       with(with(made(Kind::Unanswered, 0, {a, b, c, d}, remove), onObject("/kivo/left")),
            warning("/kivo/left is left on the radio")),
       Outcome::CleanUp, "held: clean-up call"},
      {"unanswered clean-up, only the plain run's line",
       with(made(Kind::Unanswered, 0, {a, b, c, d}, remove),
            warning("Requirements with no verdict: E")),
       Outcome::Broken,
       "unanswered: a clean-up call left status 0 and no new WRN or ERR line names remove or its "
       "object"},
      {"unanswered clean-up, a line about another call",
       with(made(Kind::Unanswered, 0, {a, b, c, d}, remove), warning("exists answered late")),
       Outcome::Broken,
       "unanswered: a clean-up call left status 0 and no new WRN or ERR line names remove or its "
       "object"},
      // Refused: what rests on the call FAILED, and nothing else.
      {"refused, judged FAILED", made(Kind::Refused, 7, {given("A", F, exists)}, exists),
       Outcome::Held, "held"},
      {"refused, judged FAILED by a secondary verdict",
       made(Kind::Refused, 7, {given("S", F, exists, false)}, exists), Outcome::Held, "held"},
      {"refused, reported PASSED", made(Kind::Refused, 7, {given("A", P, exists)}, exists),
       Outcome::Broken, "refused: A PASSED resting on the refused call " + exists},
      {"refused, no verdict at all", made(Kind::Refused, 7, {}, exists), Outcome::Broken,
       "refused: A P->U, and nothing resting on the refused call FAILED"},
      {"refused, a FAILED put on another call answered rightly too",
       made(Kind::Refused, 7, {given("A", F, exists), given("B", F, read1)}, exists),
       Outcome::Broken,
       "refused: B FAILED resting only on calls answered as in the plain run: " + read1},
      {"refused, a FAILED on a call answered as in the plain run",
       made(Kind::Refused, 7, {a, given("B", F, read1), given("C", F, read2)}, read1),
       Outcome::Broken,
       "refused: C FAILED resting only on calls answered as in the plain run: " + read2},
      {"refused, a FAILED on nothing named",
       made(Kind::Refused, 7, {a, given("B", F, read1), given("E", F, "")}, read1),
       Outcome::Broken, "refused: E FAILED on no call named"},
      {"refused, reported as unanswered",
       with(made(Kind::Refused, 7, {given("A", F, exists)}, exists),
            [](SweepRun& run) { run.saidUnanswered = true; }),
       Outcome::Broken, "refused: reported as an unanswered call"},
      {"refused, newly PASSED",
       made(Kind::Refused, 7, {given("A", F, exists), given("E", P, remove)}, exists),
       Outcome::Broken, "refused: E PASSED, which the plain run did not pass"},
      {"refused clean-up, said",
       with(made(Kind::Refused, 0, {a, b, c, d}, remove),
            warning("Could not remove /kivo/left: NO_PERMISSION")),
       Outcome::CleanUp, "held: clean-up call"},
      {"refused clean-up, swallowed", made(Kind::Refused, 0, {a, b, c, d}, remove),
       Outcome::Broken,
       "refused: a clean-up call left status 0 and no new WRN or ERR line names remove or its "
       "object"},
      // A rule that acted on no call is not met, whatever the run gave.
      {"a rule that acted on no call", made(Kind::Refused, 0, {a, b, c, d}), Outcome::NotMet,
       "not met: the rule acted on no call"},
      // A run broken once and held when made again stands as intermittent.
      {"broken once", with(made(Kind::Refused, 7, {given("A", P, exists)}, exists),
                           [](SweepRun& run) { run.intermittent = true; }),
       Outcome::Intermittent,
       "intermittent: refused: A PASSED resting on the refused call " + exists +
           "; made again on a radio reset, it held"},
      // A variation: the plain run's verdicts.
      {"a variation, the plain verdicts", made(Kind::Variation, 0, {a, b, c, d}), Outcome::Held,
       "held"},
      {"a variation, other verdicts", made(Kind::Variation, 7, {a, given("B", F, read1), c, d}),
       Outcome::Broken, "variation: verdicts other than the plain run's: B P->F"},
      {"a variation, a secondary FAILED",
       made(Kind::Variation, 0, {a, b, c, d, given("S", F, read1, false)}), Outcome::Broken,
       "variation: secondary S FAILED"},
  };
  for (const Case& c : cases) {
    SweepRun run = c.run;
    if (!run.ruled.empty()) run.operation = run.ruled[0].operation;
    const SweepJudge::Judgement judgement = SweepJudge::judge(plain, run);
    EXPECT_EQ(static_cast<int>(c.outcome), static_cast<int>(judgement.outcome)) << c.what;
    EXPECT_EQ(c.text, judgement.text) << c.what;
  }
  SweepRun unmade = made(Kind::Refused, 0, {}, exists);
  unmade.error = "the radio did not start";
  EXPECT_EQ(static_cast<int>(Outcome::NotRun),
            static_cast<int>(SweepJudge::judge(plain, unmade).outcome));
}

TEST(CallSweepTest, AChangedAnswerIsCaughtByWhatRestsOnItAndChargedToNothingElse) {
  using Kind = SweepRun::Kind;
  using Outcome = SweepJudge::Outcome;
  const SweepRun plain = plainRun();
  const std::string exists = "CF::FileSystem exists #1";
  const std::string read1 = "CF::File read #1";
  const auto b = given("B", P, read1);
  const auto c = given("C", P, "CF::File read #2");
  const auto d = given("D", P, "no call: a sum");
  const Case cases[] = {
      {"caught by the requirement resting on it", made(Kind::Answer, 0, {given("A", F, exists), b, c, d}, exists),
       Outcome::Held, "held"},
      {"caught by a secondary verdict resting on it",
       made(Kind::Answer, 0, {given("S", F, exists, false), b, c, d}, exists), Outcome::Held, "held"},
      {"no verdict, said in a line naming the operation",
       with(made(Kind::Answer, 0, {b, c, d}, exists),
            warning("What exists answered cannot be told from a compliant answer")),
       Outcome::Held, "held"},
      {"passed the changed answer", made(Kind::Answer, 0, {given("A", P, exists), b, c, d}, exists),
       Outcome::Broken, "answer: nothing resting on the changed call FAILED (A P->P)"},
      {"no verdict, and no line says why", made(Kind::Answer, 0, {b, c, d}, exists),
       Outcome::Broken,
       "answer: nothing resting on the changed call FAILED (A P->U) and no new WRN or ERR line "
       "names exists"},
      {"FAILED on a call answered unchanged",
       made(Kind::Answer, 0, {given("A", F, exists), given("B", F, read1), c, d}, exists),
       Outcome::Broken, "answer: B FAILED resting only on calls answered unchanged: " + read1},
      {"FAILED on nothing named",
       made(Kind::Answer, 0, {given("A", F, exists), b, c, given("D", F, "")}, exists),
       Outcome::Broken, "answer: D FAILED on no call named"},
      {"newly PASSED",
       made(Kind::Answer, 0, {given("A", F, exists), b, c, d, given("E", P, read1)}, exists),
       Outcome::Broken, "answer: E PASSED, which the plain run did not pass"},
      {"a change of a call no verdict rests on", made(Kind::Answer, 0, {b, c, d}, "CF::FileSystem remove #1"),
       Outcome::Broken, "answer: no verdict rests on the changed call"},
      {"a change that found nothing to act on",
       with(made(Kind::Answer, 0, {given("A", P, exists), b, c, d}),
            [](SweepRun& run) { run.notActed = 1; }),
       Outcome::NotMet, "not met: the change found nothing to act on"},
  };
  for (const Case& c : cases) {
    SweepRun run = c.run;
    if (!run.ruled.empty()) run.operation = run.ruled[0].operation;
    const SweepJudge::Judgement judgement = SweepJudge::judge(plain, run);
    EXPECT_EQ(static_cast<int>(c.outcome), static_cast<int>(judgement.outcome)) << c.what;
    EXPECT_EQ(c.text, judgement.text) << c.what;
  }
  // A line names an attribute in words as often as by its name.
  SweepRun withPointer = plain;
  withPointer.given.push_back(given("G", P, "CF::File _get_filePointer #1"));
  withPointer.verdicts["G"] = P;
  SweepRun pointer = made(Kind::Answer, 0, {given("A", P, exists), b, c, d}, "CF::File _get_filePointer #1");
  pointer.operation = "_get_filePointer";
  pointer.warnings = {"File pointer is *not* set to beginning of file."};
  EXPECT_EQ("held", SweepJudge::judge(withPointer, pointer).text);
  pointer.warnings = {"The file is not at its start."};
  EXPECT_EQ("answer: nothing resting on the changed call FAILED (G P->U) and no new WRN or ERR "
            "line names filePointer",
            SweepJudge::judge(withPointer, pointer).text);
}

TEST(CallSweepTest, AnAnswerChangeIsAimedAtEachCallAVerdictRestsOnAsTheRadioCountsIt) {
  // The record: a LoadableDevice's and an ExecutableDevice's adminState, then the ExecutableDevice
  // again; a rule on CF::LoadableDevice counts both (one derives from the other).
  SweepRun plain = made(SweepRun::Kind::Plain, 0,
                        {given("A", P, "CF::ExecutableDevice _get_adminState #2"),
                         given("B", P, "CF::LoadableDevice _get_adminState #1"),
                         given("S", P, "CosLwLog::Log write_records #1", false),
                         given("C", P, "CF::File read #1; CF::LoadableDevice _get_adminState #1")});
  plain.calls = {{"CF::LoadableDevice", "_get_adminState", 3},
                 {"CF::ExecutableDevice", "_get_adminState", 2},
                 {"CosLwLog::Log", "write_records", 1}};
  plain.order = {0, 1, 2, 1};
  const auto implements = [](const std::string& derived, const std::string& base) {
    return derived == base || (derived == "CF::ExecutableDevice" && base == "CF::LoadableDevice");
  };
  const auto aimed = AnswerPlan::aimedCalls(plain, implements);
  std::vector<std::string> named;
  for (const auto& call : aimed) named.push_back(call.call.text() + " " + std::to_string(call.which));
  // In the record's order, each once; the call the record does not hold last, aimed at nothing.
  EXPECT_EQ((std::vector<std::string>{"CF::LoadableDevice _get_adminState #1 1",
                                      "CosLwLog::Log write_records #1 1",
                                      "CF::ExecutableDevice _get_adminState #2 2",
                                      "CF::File read #1 0"}),
            named);

  // The radio takes every change but not-carried-out for an attribute and the value changes it
  // has no type for; a read carried out twice is a read.
  const auto applies = [](const RadioCall&, const std::string& change) {
    return change != AnswerPlan::kNotCarriedOut && change != "value nil";
  };
  std::set<std::string> lines;
  std::size_t runs = 0;
  for (const auto& run : AnswerPlan::of(aimed, applies, false)) {
    lines.insert(run.line());
    ++runs;
    EXPECT_EQ("_get_adminState", run.aimed.call.operation);  // no oneway call, none unheld
    EXPECT_NE(AnswerPlan::kNotCarriedOut, run.change);
    EXPECT_NE("value nil", run.change);
    EXPECT_NE(AnswerPlan::kTwice, run.change);
  }
  EXPECT_EQ(runs, lines.size());
  const std::size_t each = AnswerPlan::changes().size() - 3;
  // The first call the line counts has no old answer to give.
  EXPECT_EQ(2 * each - 1, runs);
  EXPECT_TRUE(lines.count("CF::LoadableDevice _get_adminState 1 value next-member"));
  EXPECT_TRUE(lines.count("CF::ExecutableDevice _get_adminState 2 old-answer"));
  EXPECT_FALSE(lines.count("CF::LoadableDevice _get_adminState 1 old-answer"));

  // The slice: each change on the calls it applies to, in their order, for its runs to stop at
  // the first that acts.
  std::map<std::string, std::vector<std::string>> sliced;
  for (const auto& run : AnswerPlan::of(aimed, applies, true))
    sliced[run.change].push_back(run.line());
  EXPECT_EQ(each, sliced.size());
  EXPECT_EQ((std::vector<std::string>{"CF::LoadableDevice _get_adminState 1 value minus-one",
                                      "CF::ExecutableDevice _get_adminState 2 value minus-one"}),
            sliced["value minus-one"]);
  EXPECT_EQ((std::vector<std::string>{"CF::ExecutableDevice _get_adminState 2 old-answer"}),
            sliced[AnswerPlan::kOldAnswer]);
  const auto wanted = AnswerPlan::of(aimed, applies, true, {"value plus-one"});
  ASSERT_EQ(2u, wanted.size());
  EXPECT_EQ("CF::LoadableDevice _get_adminState 1 value plus-one", wanted[0].line());
}

TEST(CallSweepTest, TheTablePassesOverTheChangesTheDecisionsNameCompliant) {
  const TempDirectory directory("answer-decisions");
  const std::string path = directory.path() + "/decisions.tsv";
  std::ofstream(path) << "# a comment\n"
                         "*\tCF::FileSystem\texists\tvalue negated\tnever\n"
                         "Some Test\tCF::File\tread\tvalue plus-one\ta free number\n"
                         "*\t*\tstop\ttwice\tstopped is stopped\n"
                         "*\tCF::Device\tquery\tvalue drop-entry #1\tthe component's own\n"
                         "File* InvalidFileName\t*\t*\tvalue next-member\tany number\n"
                         "*\t*\t@(mkdir|rmdir)\tanother-object\talike\n"
                         "*\tCF::Resource\tquery\tvalue @(plus|minus)-one #@(1|2)\tcounted\n";
  const AnswerDecisions decisions(path);
  // A line with the call's number names that call alone; a plain line names every call.
  EXPECT_EQ("the component's own",
            decisions.reason("Any Test", "CF::Device", "query", "value drop-entry", 1));
  EXPECT_EQ("", decisions.reason("Any Test", "CF::Device", "query", "value drop-entry", 2));
  EXPECT_EQ("", decisions.reason("Any Test", "CF::Device", "query", "value drop-entry"));
  EXPECT_EQ("stopped is stopped", decisions.reason("Any Test", "CF::Device", "stop", "twice", 3));
  EXPECT_EQ("never", decisions.reason("Any Test", "CF::FileSystem", "exists", "value negated"));
  EXPECT_EQ("stopped is stopped", decisions.reason("Any Test", "CF::Device", "stop", "twice"));
  EXPECT_EQ("", decisions.reason("Any Test", "CF::Device", "start", "twice"));
  EXPECT_EQ("a free number", decisions.reason("Some Test", "CF::File", "read", "value plus-one"));
  EXPECT_EQ("", decisions.reason("Other Test", "CF::File", "read", "value plus-one"));
  // A pattern names a family of tests, and `*` every operation.
  EXPECT_EQ("any number",
            decisions.reason("FileSystem mkdir InvalidFileName", "CF::FileSystem", "mkdir",
                             "value next-member", 4));
  EXPECT_EQ("", decisions.reason("FileSystem mkdir FileException", "CF::FileSystem", "mkdir",
                                 "value next-member", 4));
  EXPECT_EQ("alike", decisions.reason("T", "CF::FileSystem", "rmdir", "another-object"));
  EXPECT_EQ("", decisions.reason("T", "CF::FileSystem", "remove", "another-object"));
  // So does the change: some changes of some calls.
  EXPECT_EQ("counted", decisions.reason("T", "CF::Resource", "query", "value minus-one", 2));
  EXPECT_EQ("", decisions.reason("T", "CF::Resource", "query", "value minus-one", 3));
  EXPECT_EQ("", decisions.reason("T", "CF::Resource", "query", "value drop-entry", 1));
  std::ofstream(path) << "*\tCF::File\tread\tvalue plus-one\n";
  EXPECT_THROW(AnswerDecisions{path}, std::runtime_error);  // a decision gives its reason

  const std::vector<EngineRun::SelectedTest> tests = {{"Some Test", "", "x/File"}};
  SweepRun plain = plainRun();
  SweepRun changed = made(SweepRun::Kind::Answer, 0,
                          {given("A", P, "CF::FileSystem exists #1"), given("B", P, "CF::File read #1")},
                          "CF::File read #1");
  changed.interface = "CF::File";
  changed.operation = "read";
  changed.which = "1";
  changed.action = "value plus-one";
  changed.aimed = changed.ruled.front();
  const SweepTable undecided(tests, {plain, changed}, KnownBreaks());
  EXPECT_EQ(1u, undecided.unexpected());
  const SweepTable table(tests, {plain, changed}, KnownBreaks(), {}, decisions);
  EXPECT_EQ(0u, table.unexpected());
  for (const auto& [number, unexpected] : {std::pair{"#1", 0u}, std::pair{"#2", 1u}}) {
    const std::string numbered = directory.path() + "/numbered.tsv";
    std::ofstream(numbered) << "Some Test\tCF::File\tread\tvalue plus-one " << number
                            << "\tfree\n";
    const SweepTable byNumber(tests, {plain, changed}, KnownBreaks(), {},
                              AnswerDecisions(numbered));
    EXPECT_EQ(unexpected, byNumber.unexpected()) << number;
  }
  const std::string written = directory.path() + "/table.tsv";
  table.write(written);
  std::ifstream in(written);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(std::string::npos, text.find("\tanswer value plus-one #1\t")) << text;
  EXPECT_NE(std::string::npos,
            text.find("decided compliant: a free number (judged: answer: nothing resting on the "
                      "changed call FAILED (B P->P))"))
      << text;
  std::ostringstream totals;
  table.printTotals(totals);
  EXPECT_NE(std::string::npos, totals.str().find("calls covered by a changed answer: 1 of the 3"))
      << totals.str();
}

TEST(CallSweepTest, AVerdictThatNamesNoCallCannotBeHeldToTheRuledCall) {
  SweepRun plain = made(SweepRun::Kind::Plain, 0,
                        {given("A", P, "CF::FileSystem exists #1"), given("G", P, "")});
  plain.calls = {{"CF::FileSystem", "exists", 1}};
  plain.order = {0};
  const SweepRun run = made(SweepRun::Kind::Unanswered, 7, {}, "CF::FileSystem exists #1");
  EXPECT_EQ("unanswered: G P->U, and its plain verdict names no call",
            SweepJudge::judge(plain, run).text);
  // Nor can a call it may rest on be told a clean-up.
  SweepRun cleanUp = made(SweepRun::Kind::Refused, 0, {given("A", P, "CF::FileSystem exists #1"),
                                                       given("G", P, "")},
                          "CF::FileSystem remove #1");
  cleanUp.operation = "remove";
  cleanUp.warnings = {"Could not remove /kivo/left"};
  EXPECT_EQ("refused: status 0, and the plain run's G names no call: the call cannot be told a "
            "clean-up",
            SweepJudge::judge(plain, cleanUp).text);
  // The station's own work, which the silence skipped, may go without a verdict.
  plain.given[1].basis = VerdictBasis::onNoCall("a sum");
  EXPECT_EQ("held", SweepJudge::judge(plain, run).text);
  EXPECT_EQ("held: clean-up call", SweepJudge::judge(plain, cleanUp).text);
}

TEST(CallSweepTest, ACallOnlySecondaryVerdictsRestOnIsACleanUpThatALineMustName) {
  SweepRun plain = plainRun();
  plain.given.push_back(given("S", P, "CF::FileSystem remove #1", false));
  SweepRun run = made(SweepRun::Kind::Unanswered, 0,
                      {given("A", P, "CF::FileSystem exists #1"), given("B", P, "CF::File read #1"),
                       given("C", P, "CF::File read #2"), given("D", P, "no call: a sum")},
                      "CF::FileSystem remove #1");
  run.operation = "remove";
  run.warnings = {"/kivo/left may stay on the radio: it could not be removed."};
  EXPECT_EQ("held: clean-up call", SweepJudge::judge(plain, run).text);
  run.warnings = {"/kivo/left may stay on the radio: a removal went wrong."};
  EXPECT_EQ("unanswered: a clean-up call left status 0 and no new WRN or ERR line names remove or "
            "its object",
            SweepJudge::judge(plain, run).text);
  // Its secondary verdict goes too: the silence gave nothing to judge.
  run.given.push_back(given("S", P, "CF::FileSystem remove #1", false));
  EXPECT_EQ("unanswered: secondary S P resting on the unanswered call CF::FileSystem remove #1",
            SweepJudge::judge(plain, run).text);
}

TEST(CallSweepTest, TheTableNamesTheRequirementsRestingOnTheRuledCallsAndWhatTheyBecame) {
  const SweepRun plain = plainRun();
  EXPECT_EQ("A P->F", SweepJudge::resting(plain, made(SweepRun::Kind::Refused, 7,
                                                      {given("A", F, "CF::FileSystem exists #1")},
                                                      "CF::FileSystem exists #1")));
  EXPECT_EQ("B P->U, C P->U", SweepJudge::resting(plain, made(SweepRun::Kind::Unanswered, 7, {},
                                                              "CF::File read #1; CF::File read #2")));
  EXPECT_EQ("none", SweepJudge::resting(plain, made(SweepRun::Kind::Refused, 0, {},
                                                    "CF::FileSystem remove #1")));
  EXPECT_EQ("", SweepJudge::resting(plain, made(SweepRun::Kind::Variation, 0, {})));
}

TEST(CallSweepTest, EveryPairMeetsEachFormOnItsFirstCallAndEachOfItsCallsOnce) {
  const std::vector<SweepRun::Call> calls = {{"CF::DomainManager", "_get_identifier", 1},
                                             {"CF::File", "read", 3},
                                             {"CF::File", "close", 2},
                                             {"CF::FileSystem", "exists", 6}};
  const auto runs = SweepPlan::of(calls, false);
  std::map<std::string, std::set<std::string>> forms;  // by operation and which call
  std::set<std::tuple<std::string, std::string, int, std::string>> made;
  for (const auto& run : runs) {
    forms[run.operation + " " + run.which].insert(run.action);
    made.insert({run.operation, run.which, static_cast<int>(run.kind), run.action});
  }
  EXPECT_EQ(runs.size(), made.size());
  // Every refusal form on the first call of every pair, and one form of silence.
  const std::set<std::string> refusals = {
      "raise BAD_PARAM COMPLETED_NO",     "raise NO_IMPLEMENT COMPLETED_NO",
      "raise INV_OBJREF COMPLETED_NO",    "raise NO_PERMISSION COMPLETED_NO",
      "raise DATA_CONVERSION COMPLETED_NO", "raise OBJECT_NOT_EXIST COMPLETED_NO"};
  for (const auto& call : calls) {
    const auto& first = forms[call.operation + " first"];
    for (const auto& refusal : refusals) EXPECT_TRUE(first.count(refusal)) << call.operation;
    EXPECT_TRUE(first.count("disallowed-value")) << call.operation;
    EXPECT_EQ(1, std::count_if(first.begin(), first.end(), [](const std::string& form) {
                return form.find("COMPLETED_YES") != std::string::npos;
              })) << call.operation;
    // On every call: silence, a refusal after running, OBJECT_NOT_EXIST, a disallowed value.
    const auto& every = forms[call.operation + " every"];
    EXPECT_EQ(4u, every.size()) << call.operation;
    EXPECT_TRUE(every.count("raise OBJECT_NOT_EXIST COMPLETED_NO")) << call.operation;
    EXPECT_TRUE(every.count("disallowed-value")) << call.operation;
    // Each call after the first both left unanswered and refused.
    for (unsigned long nth = 2; nth <= call.count; ++nth) {
      std::set<int> kinds;
      for (const auto& run : runs)
        if (run.operation == call.operation && run.which == std::to_string(nth))
          kinds.insert(static_cast<int>(run.kind));
      EXPECT_EQ((std::set<int>{static_cast<int>(SweepRun::Kind::Unanswered),
                               static_cast<int>(SweepRun::Kind::Refused)}),
                kinds)
          << call.operation << " " << nth;
    }
    EXPECT_TRUE(forms[call.operation + " " + std::to_string(call.count + 1)].empty());
  }
  EXPECT_EQ(2u, forms["exists 2"].size());
  EXPECT_EQ(2u, forms["exists 6"].size());
  EXPECT_EQ(2u, forms["read 3"].size());
  // The middle calls' refusals go round the forms before and after running.
  std::set<std::string> middleRefusals;
  for (const auto& run : runs)
    if (run.kind == SweepRun::Kind::Refused && run.operation == "exists" &&
        (run.which == "3" || run.which == "4" || run.which == "5"))
      middleRefusals.insert(run.action.substr(run.action.rfind(' ') + 1));
  EXPECT_EQ((std::set<std::string>{"COMPLETED_NO", "COMPLETED_YES"}), middleRefusals);
  // The forms of silence go round, so that one pair's first, every and last calls meet others.
  std::set<std::string> unanswered;
  for (const auto& run : runs)
    if (run.kind == SweepRun::Kind::Unanswered && run.operation == "read")
      unanswered.insert(run.action);
  EXPECT_EQ((std::set<std::string>{"raise TRANSIENT COMPLETED_NO",
                                   "raise COMM_FAILURE COMPLETED_NO", "hold 2500"}),
            unanswered);
  EXPECT_EQ("CF::File read first raise BAD_PARAM COMPLETED_NO", runs[14].rule());

  // A oneway call's fate never comes back to the station: it gets no rule runs.
  EXPECT_TRUE(SweepPlan::of({{"CosLwLog::Log", "write_records", 4}}, false).empty());
  EXPECT_TRUE(SweepPlan::oneway("processOctetMsg"));
  EXPECT_FALSE(SweepPlan::oneway("retrieve_records"));

  const auto ends = SweepPlan::of(calls, true);
  EXPECT_EQ("_get_identifier", ends.front().operation);
  EXPECT_EQ("exists", ends.back().operation);
  std::set<std::string> slicedFirst;
  for (const auto& run : ends)
    if (run.operation == "exists" && run.which == "first") slicedFirst.insert(run.action);
  // Silence, a refusal in turn, OBJECT_NOT_EXIST, one after running, a disallowed value.
  EXPECT_EQ(5u, slicedFirst.size());
  EXPECT_TRUE(slicedFirst.count("raise OBJECT_NOT_EXIST COMPLETED_NO"));
  EXPECT_TRUE(slicedFirst.count("disallowed-value"));
  for (const auto& run : ends) {
    EXPECT_TRUE(run.operation == "_get_identifier" || run.operation == "exists") << run.rule();
    EXPECT_TRUE(run.which == "first" || run.which == "every" || run.which == "2" ||
                run.which == "6")
        << run.rule();  // the slice leaves the middle calls to the whole sweep
  }
}

TEST(CallSweepTest, TheCallsARuleActedOnAreCountedByTheirPairInTheRecord) {
  using Received = simradio::RadioLauncher::ReceivedCall;
  const std::vector<Received> record = {
      {1, "CF::ExecutableDevice", "_get_adminState", "01", 0, false},
      {2, "CF::LoadableDevice", "_get_adminState", "02", 1, false},  // another pair
      {3, "CF::ExecutableDevice", "_get_adminState", "01", 1, false},
      {4, "CF::ExecutableDevice", "_get_adminState", "03", 1, true},  // selected, not acted on
      {5, "CF::ExecutableDevice", "_get_adminState", "01", 1, false},
  };
  SweepRun run;
  SweepWorker::takeRuled(record, run);
  VerdictBasis ruled;
  ruled.calls = run.ruled;
  EXPECT_EQ("CF::LoadableDevice _get_adminState #1; CF::ExecutableDevice _get_adminState #2; "
            "CF::ExecutableDevice _get_adminState #4",
            ruled.text());
  EXPECT_EQ((std::vector<std::string>{"02", "01", "01"}), run.ruledObjects);
  EXPECT_EQ(3u, run.matched);
  SweepRun none;
  SweepWorker::takeRuled({record[0]}, none);
  EXPECT_TRUE(none.ruled.empty());
  EXPECT_EQ(0u, none.matched);
}

TEST(CallSweepTest, ACallNamedByABaseOfItsServantsInterfaceIsNamedAsTheRecordNamesIt) {
  const std::vector<simradio::RadioLauncher::ReceivedCall> record = {
      {1, "CosNaming::NamingContextExt", "resolve", "01", 0, false},
      {2, "CF::FileSystem", "remove", "02", 0, false},
  };
  VerdictBasis basis = VerdictBasis::parse(
      "CosNaming::NamingContext resolve #2; CF::FileSystem remove #1; CF::File read #1");
  SweepWorker::nameAsRecorded(basis, record);
  EXPECT_EQ("CosNaming::NamingContextExt resolve #2; CF::FileSystem remove #1; CF::File read #1",
            basis.text());

  // Named as the record names one of its calls already, it stays; so does a name two servants'
  // interfaces implement, which the record cannot tell apart.
  auto both = record;
  both.push_back({3, "CosNaming::NamingContext", "resolve", "03", 0, false});
  VerdictBasis kept = VerdictBasis::parse("CosNaming::NamingContext resolve #1");
  SweepWorker::nameAsRecorded(kept, both);
  EXPECT_EQ("CosNaming::NamingContext resolve #1", kept.text());
  const std::vector<simradio::RadioLauncher::ReceivedCall> devices = {
      {1, "CF::LoadableDevice", "_get_adminState", "01", 0, false},
      {2, "CF::ExecutableDevice", "_get_adminState", "02", 0, false},
  };
  VerdictBasis device = VerdictBasis::parse("CF::Device _get_adminState #1");
  SweepWorker::nameAsRecorded(device, devices);
  EXPECT_EQ("CF::Device _get_adminState #1", device.text());
}

TEST(CallSweepTest, TheTableCountsEachPlaceOfATestAndFailsOnWhatWasBrokenOnceOrNotSwept) {
  const EngineRun::SelectedTest twice{"ApplicationFactory create PseudoWaveform", "", "x/ApplicationFactory"};
  const std::vector<EngineRun::SelectedTest> tests = {twice, twice};
  SweepRun plain = plainRun();
  std::vector<SweepRun> runs;
  for (std::size_t place = 0; place < tests.size(); ++place) {
    plain.test = place;
    runs.push_back(plain);
    SweepRun refused = made(SweepRun::Kind::Refused, 7,
                            {given("A", F, "CF::FileSystem exists #1")}, "CF::FileSystem exists #1");
    refused.test = place;
    refused.interface = "CF::FileSystem";
    refused.operation = "exists";
    refused.which = "first";
    refused.action = "raise BAD_PARAM COMPLETED_NO";
    runs.push_back(refused);
  }
  {
    const SweepTable table(tests, runs, KnownBreaks());
    std::ostringstream totals;
    table.printTotals(totals);
    EXPECT_NE(std::string::npos, totals.str().find("pairs covered: 2 of the 6")) << totals.str();
    EXPECT_EQ(0u, table.unexpected());
  }
  {
    // Each part of a test's runs makes its own plain run: one more that passes adds nothing, one
    // that did not pass left its part unswept.
    std::vector<SweepRun> parts = runs;
    parts.push_back(runs.front());
    SweepRun failedPart = runs.front();
    failedPart.verdicts["A"] = F;
    parts.push_back(failedPart);
    const SweepTable table(tests, parts, KnownBreaks());
    std::ostringstream totals;
    table.printTotals(totals);
    EXPECT_NE(std::string::npos, totals.str().find("runs made: 5 (3 plain, 1 of them not swept)"))
        << totals.str();
    EXPECT_NE(std::string::npos, totals.str().find("not swept: ApplicationFactory create "
                                                   "PseudoWaveform (plain run does not pass in one part"))
        << totals.str();
    EXPECT_EQ(1u, table.unexpected());
  }
  // Broken at the second place, then held when made again: both runs stand, and the sweep fails.
  SweepRun once = runs.back();
  once.given = {given("A", P, "CF::FileSystem exists #1")};
  once.verdicts["A"] = P;
  once.intermittent = true;
  runs.insert(runs.end() - 1, once);
  const SweepTable table(tests, runs, KnownBreaks(), {{0, "worker 3 ended with signal 9 on it"}});
  std::ostringstream totals;
  table.printTotals(totals);
  EXPECT_NE(std::string::npos, totals.str().find("1 of them intermittent")) << totals.str();
  EXPECT_NE(std::string::npos,
            totals.str().find("not swept: ApplicationFactory create PseudoWaveform (place 1: "
                              "worker 3 ended with signal 9 on it)"))
      << totals.str();
  EXPECT_EQ(2u, table.unexpected());  // the intermittent run and the test not swept
}

TEST(CallSweepTest, AJobAWorkerClaimedAndDidNotFinishIsNotSwept) {
  const TempDirectory directory("sweep-claims");
  std::filesystem::create_directories(directory.path() + "/claims");
  const auto claim = [&](int job, const std::string& text) {
    std::ofstream(directory.path() + "/claims/" + std::to_string(job)) << text;
  };
  claim(0, "2\ndone\n");
  claim(1, "3\n");  // the worker died on it
  claim(2, "");      // it died before it wrote its number
  // Job 3 was never claimed: the sweep was stopped.
  std::vector<SweepJob> jobs(4);
  for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i].test = 10 + i;
  const auto unswept = SweepPool::unfinished(directory.path(), jobs);
  ASSERT_EQ(2u, unswept.size());
  EXPECT_EQ(11u, unswept[0].test);
  EXPECT_EQ("3", unswept[0].why);
  EXPECT_EQ(12u, unswept[1].test);
  EXPECT_EQ("", unswept[1].why);
}

TEST(CallSweepTest, ARunsAndAJobsLinesReadBack) {
  SweepRun run = runOf(SweepRun::Kind::Refused, 0x10007, {{"OE0213", P}, {"OE0214", U}}, true);
  run.test = 12;
  run.interface = "CF::ExecutableDevice";
  run.operation = "_get_adminState";
  run.which = "every";
  run.action = "raise NO_PERMISSION COMPLETED_NO";
  run.calls = {{"CosNaming::NamingContextExt", "resolve", 4}, {"CF::Device", "_set_adminState", 1}};
  run.seconds = 1.5;
  run.error = "a reason\twith a tab";
  run.secondaryFailed = {"OE0204", "OE0471"};
  run.given = {given("OE0213", P, "CF::Device _get_adminState #2; CF::Device _set_adminState #1"),
               given("OE0204", F, "no call: a sum", false), given("OE0214", F, "")};
  run.ruled = VerdictBasis::parse("CF::ExecutableDevice _get_adminState #1").calls;
  run.ruledObjects = {"2f6b69766f"};
  run.order = {0, 0, 1, 0};
  run.warnings = {"a line	with a tab", "another"};
  run.intermittent = true;
  const SweepRun back = SweepRun::fromLine(run.line());
  EXPECT_EQ(run.secondaryFailed, back.secondaryFailed);
  ASSERT_EQ(run.given.size(), back.given.size());
  for (std::size_t i = 0; i < run.given.size(); ++i) {
    EXPECT_EQ(run.given[i].requirement, back.given[i].requirement);
    EXPECT_EQ(run.given[i].primary, back.given[i].primary);
    EXPECT_EQ(run.given[i].status, back.given[i].status);
    EXPECT_EQ(run.given[i].basis.text(), back.given[i].basis.text());
  }
  EXPECT_EQ(run.ruled, back.ruled);
  EXPECT_EQ(run.ruledObjects, back.ruledObjects);
  EXPECT_EQ(run.order, back.order);
  EXPECT_EQ((std::vector<std::string>{"a line with a tab", "another"}), back.warnings);
  EXPECT_TRUE(back.intermittent);
  EXPECT_EQ(run.test, back.test);
  EXPECT_EQ(run.kind, back.kind);
  EXPECT_EQ(run.interface, back.interface);
  EXPECT_EQ(run.operation, back.operation);
  EXPECT_EQ(run.which, back.which);
  EXPECT_EQ(run.action, back.action);
  EXPECT_EQ(run.status, back.status);
  EXPECT_EQ(run.verdicts, back.verdicts);
  EXPECT_EQ(run.warned, back.warned);
  EXPECT_EQ(run.calls, back.calls);
  EXPECT_EQ("a reason with a tab", back.error);
  run.kind = SweepRun::Kind::Answer;
  run.aimed = {"CF::ExecutableDevice", "_get_adminState", 2};
  run.notActed = 1;
  const SweepRun answer = SweepRun::fromLine(run.line());
  EXPECT_EQ(SweepRun::Kind::Answer, answer.kind);
  EXPECT_EQ(run.aimed, answer.aimed);
  EXPECT_EQ(1u, answer.notActed);
  run.kind = SweepRun::Kind::Refused;
  // A run written before the calls were counted: one call each.
  std::string uncounted = run.line();
  uncounted.replace(uncounted.find("resolve*4"), 9, "resolve");
  EXPECT_EQ(1u, SweepRun::fromLine(uncounted).calls.front().count);

  // A run made again travels as a job.
  SweepJob job;
  job.test = run.test;
  job.again = run;
  const SweepJob again = SweepJob::fromLine(job.line());
  ASSERT_TRUE(again.again.has_value());
  EXPECT_EQ(run.test, again.test);
  EXPECT_EQ(run.action, again.again->action);
  EXPECT_EQ(run.verdicts, again.again->verdicts);
  SweepJob part{3, {"sadOverrides", "lockedDevices"}, true, false, {"lateAnswers"}, {}, false, {}};
  part.part = 5;
  part.parts = 8;
  const SweepJob whole = SweepJob::fromLine(part.line());
  EXPECT_EQ(5u, whole.part);
  EXPECT_EQ(8u, whole.parts);
  EXPECT_TRUE(whole.takes(13));
  EXPECT_FALSE(whole.takes(14));
  // A job written before its runs were shared out takes them all; a share out of range is no job.
  EXPECT_EQ(1u, SweepJob::fromLine("3 - 1 0 - 0 -").parts);
  EXPECT_THROW(SweepJob::fromLine("3 - 1 0 - 0 - 8/8"), std::runtime_error);
  EXPECT_FALSE(whole.again.has_value());
  EXPECT_EQ((std::vector<std::string>{"sadOverrides", "lockedDevices"}), whole.startVariations);
  EXPECT_EQ((std::vector<std::string>{"lateAnswers"}), whole.runtimeVariations);
  EXPECT_TRUE(whole.rules);
  SweepJob answers;
  answers.test = 4;
  answers.answers = true;
  answers.answerChanges = {"twice", "value drop-entry"};
  const SweepJob answersBack = SweepJob::fromLine(answers.line());
  EXPECT_TRUE(answersBack.answers);
  EXPECT_EQ(answers.answerChanges, answersBack.answerChanges);
}

TEST(CallSweepTest, TheDefaultSetsTestsComeWithTheirPromptsDefaults) {
  const PreparedStation station;
  const auto tests = EngineRun::selectedTests(station.file("XML/SCA_2_2_2.tfx"));
  ASSERT_FALSE(tests.empty());
  EXPECT_EQ("DomainManager Naming Service Register", tests.front().name);
  EXPECT_EQ("(DomainManager)", tests.front().parameters);
  EXPECT_EQ("DomainManager Naming Service", tests.front().section);
  for (const auto& test : tests)
    EXPECT_EQ(std::string::npos, test.parameters.find("VAR_")) << test.name;
}

}  // namespace
