// The call sweep's own decisions, without a radio: the rules each kind of run is held to, shown
// holding and breaking; the rule runs a test's calls give; a run's line read back; and the tests
// of the default set as the sweep reads them.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "EngineRun.h"
#include "PreparedStation.h"
#include "SweepJob.h"
#include "SweepJudge.h"
#include "SweepPlan.h"
#include "SweepRun.h"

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

SweepRun withSecondaryFailed(SweepRun run, const std::string& requirement) {
  run.secondaryFailed.insert(requirement);
  return run;
}

TEST(CallSweepTest, EachKindOfRunIsHeldToItsRules) {
  using Kind = SweepRun::Kind;
  using Outcome = SweepJudge::Outcome;
  const SweepRun plain = runOf(Kind::Plain, 0, {{"A", P}, {"B", P}, {"C", U}});
  struct Case {
    const char* what;
    SweepRun run;
    Outcome outcome;
    std::string text;
  };
  const Case cases[] = {
      {"unanswered, judged no further", runOf(Kind::Unanswered, 7, {{"A", P}, {"B", U}, {"C", U}}),
       Outcome::Held, "held"},
      {"unanswered, judged FAILED", runOf(Kind::Unanswered, 7, {{"A", P}, {"B", F}, {"C", U}}),
       Outcome::Broken, "unanswered: B FAILED"},
      {"unanswered, PASSED beyond the plain run",
       runOf(Kind::Unanswered, 7, {{"A", P}, {"B", U}, {"C", P}}), Outcome::Broken,
       "unanswered: C PASSED, which the plain run did not pass"},
      {"unanswered, status 0 with a check unmade",
       runOf(Kind::Unanswered, 0, {{"A", P}, {"B", U}, {"C", U}}), Outcome::Broken,
       "unanswered: status 0 with checks left unmade"},
      {"unanswered clean-up, said", runOf(Kind::Unanswered, 0, {{"A", P}, {"B", P}, {"C", U}}, true),
       Outcome::CleanUp, "held: clean-up call"},
      {"unanswered clean-up, unsaid", runOf(Kind::Unanswered, 0, {{"A", P}, {"B", P}, {"C", U}}),
       Outcome::Broken, "unanswered: a clean-up call left status 0 and no WRN or ERR line"},
      {"a rule that met no call", runOf(Kind::Unanswered, 0, {{"A", P}}, false, false, 0),
       Outcome::NotMet, "not met: the rule matched no call"},
      {"refused, judged FAILED", runOf(Kind::Refused, 7, {{"A", P}, {"B", F}}), Outcome::Held,
       "held"},
      {"refused, reported as unanswered", runOf(Kind::Refused, 7, {{"A", P}, {"B", U}}, false, true),
       Outcome::Broken, "refused: reported as an unanswered call"},
      {"refused, every requirement PASSED", runOf(Kind::Refused, 7, {{"A", P}, {"B", P}}),
       Outcome::Broken, "refused: every requirement PASSED and no WRN or ERR line"},
      {"refused clean-up, said", runOf(Kind::Refused, 7, {{"A", P}, {"B", P}}, true),
       Outcome::CleanUp, "held: clean-up call"},
      {"a variation, the plain verdicts", runOf(Kind::Variation, 0, {{"A", P}, {"B", P}, {"C", U}}),
       Outcome::Held, "held"},
      {"a variation, other verdicts", runOf(Kind::Variation, 7, {{"A", P}, {"B", F}, {"C", U}}),
       Outcome::Broken, "variation: verdicts other than the plain run's: B P->F"},
      // A secondary verdict judges the radio's answer as a primary one does.
      {"unanswered, a secondary FAILED",
       withSecondaryFailed(runOf(Kind::Unanswered, 7, {{"A", P}, {"B", U}, {"C", U}}), "S"),
       Outcome::Broken, "unanswered: secondary S FAILED"},
      {"refused, judged FAILED by a secondary",
       withSecondaryFailed(runOf(Kind::Refused, 0, {{"A", P}, {"B", P}}), "S"), Outcome::Held,
       "held"},
      {"a variation, a secondary FAILED",
       withSecondaryFailed(runOf(Kind::Variation, 0, {{"A", P}, {"B", P}, {"C", U}}), "S"),
       Outcome::Broken, "variation: secondary S FAILED"},
  };
  for (const Case& c : cases) {
    const SweepJudge::Judgement judgement = SweepJudge::judge(plain, c.run);
    EXPECT_EQ(static_cast<int>(c.outcome), static_cast<int>(judgement.outcome)) << c.what;
    EXPECT_EQ(c.text, judgement.text) << c.what;
  }
  SweepRun unmade = runOf(Kind::Refused, 0, {});
  unmade.error = "the radio did not start";
  EXPECT_EQ(static_cast<int>(Outcome::NotRun),
            static_cast<int>(SweepJudge::judge(plain, unmade).outcome));
}

TEST(CallSweepTest, EveryCallGetsBothKindsOnItsFirstEverySecondAndLastCallsWithEachFormInTurn) {
  const std::vector<SweepRun::Call> calls = {{"CF::DomainManager", "_get_identifier", 1},
                                             {"CF::FileManager", "open", 1},
                                             {"CF::File", "read", 3},
                                             {"CF::File", "close", 2}};
  const auto runs = SweepPlan::of(calls, false);
  // Both kinds on the first and every call of each, on the last of read and of close, and on the
  // second of read, which a test may reach only past an answered probe.
  ASSERT_EQ(calls.size() * 4 + 4 + 2, runs.size());
  std::set<std::string> unanswered, refused;
  std::set<std::tuple<std::string, std::string, int>> made;
  std::set<std::string> readForms;
  for (const auto& run : runs) {
    (run.kind == SweepRun::Kind::Unanswered ? unanswered : refused).insert(run.action);
    made.insert({run.operation, run.which, static_cast<int>(run.kind)});
    if (run.operation == "read" && run.kind == SweepRun::Kind::Unanswered)
      readForms.insert(run.action);
  }
  EXPECT_EQ(runs.size(), made.size());
  for (const auto kind : {SweepRun::Kind::Unanswered, SweepRun::Kind::Refused}) {
    EXPECT_TRUE(made.count({"read", "3", static_cast<int>(kind)}));
    EXPECT_TRUE(made.count({"close", "2", static_cast<int>(kind)}));
    EXPECT_TRUE(made.count({"read", "2", static_cast<int>(kind)}));
  }
  EXPECT_EQ((std::set<std::string>{"raise TRANSIENT COMPLETED_NO", "raise COMM_FAILURE COMPLETED_NO",
                                   "hold 2500"}),
            unanswered);
  // An operation's first, every and last calls are left unanswered each in another form.
  EXPECT_EQ(unanswered, readForms);
  EXPECT_EQ(5u, refused.size());
  EXPECT_EQ("CF::File read every hold 2500", runs[10].rule());
  EXPECT_EQ("CF::File read 3 raise TRANSIENT COMPLETED_NO", runs[12].rule());

  // A oneway call's fate never comes back to the station: it gets no rule runs.
  EXPECT_TRUE(SweepPlan::of({{"CosLwLog::Log", "write_records", 4}}, false).empty());
  EXPECT_TRUE(SweepPlan::oneway("processOctetMsg"));
  EXPECT_FALSE(SweepPlan::oneway("retrieve_records"));

  const auto ends = SweepPlan::of(calls, true);
  ASSERT_EQ(10u, ends.size());
  EXPECT_EQ("_get_identifier", ends.front().operation);
  EXPECT_EQ("close", ends.back().operation);
  EXPECT_EQ("2", ends.back().which);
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
  const SweepRun back = SweepRun::fromLine(run.line());
  EXPECT_EQ(run.secondaryFailed, back.secondaryFailed);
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
  const SweepJob whole = SweepJob::fromLine(
      SweepJob{3, {"sadOverrides", "lockedDevices"}, true, false, {"lateAnswers"}, {}}.line());
  EXPECT_FALSE(whole.again.has_value());
  EXPECT_EQ((std::vector<std::string>{"sadOverrides", "lockedDevices"}), whole.startVariations);
  EXPECT_EQ((std::vector<std::string>{"lateAnswers"}), whole.runtimeVariations);
  EXPECT_TRUE(whole.rules);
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
