/*
 * Runs station tests against the simulated radio and reports each mismatch as a gtest failure. In
 * run(), useRadio() supplies a fresh radio if the current one is of another kind or dead, then the
 * preparation runs, the faults and rules are set and the test is called; checkOutcome() judges the
 * result. checkDyingRadio() counts each test's DomainManager calls on a compliant run, then ends
 * fresh radios at chosen calls. current_ and dead_ carry the radio's state from row to row, so
 * code that ends the radio must set dead_.
 */
#include "StationAcceptance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "Core.h"

namespace {

// Statuses are compared as this text so that a mismatch prints in hexadecimal: 255 gives "0xFF".
std::string hex(uint32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
  return text;
}

// "none" (no verdict given) stays distinct from "UNTESTED", so a row expecting one does not match
// the other.
const char* verdictName(std::optional<CLogMsg::EReqStatus> status) {
  if (!status) return "none";
  switch (*status) {
    case CLogMsg::PASSED:
      return "PASSED";
    case CLogMsg::FAILED:
      return "FAILED";
    case CLogMsg::UNTESTED:
      return "UNTESTED";
  }
  return "?";
}

// The kind's context and callTimeoutMs are left out here: they belong to the station's ORB, and
// useRadio() passes them to initializeOrb().
simradio::RadioLauncher::Options optionsOf(const RadioKind& kind) {
  simradio::RadioLauncher::Options options;
  options.faults = kind.startFaults;
  options.withLog = kind.withLog;
  options.withEvents = kind.withEvents;
  options.busy = kind.working;
  options.variations = kind.variations;
  options.lateAnswerMs = kind.lateAnswerMs;
  return options;
}

std::set<std::string> primaryWith(const StationHarness::TestRun& run, CLogMsg::EReqStatus status) {
  std::set<std::string> requirements;
  for (const auto& verdict : run.verdicts)
    if (verdict.type == CLogMsg::PRIMARY_REQUIREMENT && verdict.status == status)
      requirements.insert(verdict.requirement);
  return requirements;
}

// What holds of every run, whatever the radio did. An advisory requirement may fail with status 0.
void checkEveryRun(const StationHarness::TestRun& run,
                   const std::vector<std::string>& advisory = {}) {
  const std::set<std::string> failed = primaryWith(run, CLogMsg::FAILED);
  // Advisory requirements are dropped only from this copy. With FAILED on A and B and only A
  // advisory, B remains and the status must not be 0; the check below for PASSED and FAILED
  // together still covers A.
  std::set<std::string> coded = failed;
  for (const auto& requirement : advisory) coded.erase(requirement);
  if (!coded.empty()) {
    EXPECT_NE(0u, run.status) << "a primary FAILED (" << *coded.begin() << ") with status 0";
  }
  for (const auto& requirement : primaryWith(run, CLogMsg::PASSED))
    EXPECT_EQ(0u, failed.count(requirement)) << requirement << " both PASSED and FAILED";
}

void printRun(const StationHarness::TestRun& run) {
  std::string text;
  for (const auto& line : run.lines)
    text += "  " + std::string(CLogMsg::levelName(line.level)) + " " + line.text + "\n";
  for (const auto& verdict : run.verdicts)
    text += "  " +
            std::string(verdict.type == CLogMsg::PRIMARY_REQUIREMENT ? "primary " : "secondary ") +
            verdict.requirement + " " + verdictName(verdict.status) + "\n";
  std::printf("The run:\n%s", text.c_str());
}

}  // namespace

void PrintTo(const AcceptanceRow& row, std::ostream* out) { *out << row.name; }

// The member order matters: station_ is declared before harness_, so KIVO_FS_DIRECTORY is set
// before the harness is made and unset only after it has gone. The ORB must start before the
// plug-in is loaded here.
StationAcceptance::StationAcceptance(std::string plugin, std::vector<TestCall> preparation)
    : plugin_(std::move(plugin)), preparation_(std::move(preparation)) {
  harness_ = std::make_unique<StationHarness>(optionsOf(current_));
  const StationHarness::TestRun orb = harness_->initializeOrb();
  if (orb.status != 0) throw std::runtime_error("Core's ORB does not start against the radio");
  harness_->loadPlugin(plugin_);
}

StationAcceptance::~StationAcceptance() = default;

StationAcceptance& StationAcceptance::shared(const std::string& plugin,
                                             std::vector<TestCall> preparation) {
  // Ends the shared object in TearDown(), which gtest calls after the last test, rather than
  // during static destruction.
  class Ending : public ::testing::Environment {
   public:
    void TearDown() override { acceptance.reset(); }
    std::unique_ptr<StationAcceptance> acceptance;
  };
  static Ending* ending = nullptr;
  if (!ending) {
    ending = new Ending;
    ::testing::AddGlobalTestEnvironment(ending);  // gtest owns it
  }
  // Only the call that makes the object uses the arguments; while it exists, a later call with
  // another plugin or preparation gets the same object.
  if (!ending->acceptance)
    ending->acceptance = std::make_unique<StationAcceptance>(plugin, std::move(preparation));
  return *ending->acceptance;
}

// Keeps the current radio only if it is of the same kind, was not told to die and still has its
// event service. Otherwise the radio is replaced, and the ORB is initialized again with this
// kind's context and time-out.
void StationAcceptance::useRadio(const RadioKind& kind) {
  // A radio whose event service ended under an earlier row would fail every row after it.
  if (kind == current_ && !dead_ && !harness_->radio().eventServiceEnded()) return;
  harness_->useRadio(optionsOf(kind));
  current_ = kind;
  dead_ = false;
  const StationHarness::TestRun orb = harness_->initializeOrb(kind.context, kind.callTimeoutMs);
  if (orb.status != 0) throw std::runtime_error("Core's ORB does not start against the radio");
}

StationHarness& StationAcceptance::compliantHarness() {
  useRadio(RadioKind());
  return *harness_;
}

void runPreparation(StationHarness& harness, const std::vector<TestCall>& preparation) {
  for (const auto& call : preparation) {
    if (!call.radioCommand.empty()) {
      const std::string reply = harness.radio().command(call.radioCommand);
      if (reply != "ok") throw std::runtime_error(call.radioCommand + ": " + reply);
      continue;
    }
    if (!call.unlessHolding.empty()) {
      const std::vector<std::string> held = harness.radio().holdings();
      // A prefix match: unlessHolding "application=" is met by a held "application=X", whatever
      // follows the prefix.
      const bool holds = std::any_of(held.begin(), held.end(), [&](const std::string& item) {
        return item.compare(0, call.unlessHolding.size(), call.unlessHolding) == 0;
      });
      if (holds) continue;
    }
    harness.runTest(call.test, call.params);
  }
}

void StationAcceptance::prepare() { runPreparation(*harness_, preparation_); }

std::vector<std::string> StationAcceptance::pairedRequirements(const std::string& test) {
  std::vector<std::string> requirements;
  const int count = testReqGetNumReqNames(test);
  for (int i = 0; i < count; ++i) {
    std::string requirement;
    int usage = 0;
    if (testReqGetUsageByIndex(test, i, requirement, usage)) requirements.push_back(requirement);
  }
  return requirements;
}

StationHarness::TestRun StationAcceptance::run(const AcceptanceRow& row) {
  useRadio(row.radio);
  prepare();
  simradio::RadioLauncher& radio = harness_->radio();
  // Read after the preparation and before the faults, so what the preparation made counts as the
  // row's starting point and not as something the test left behind.
  const std::vector<std::string> before = radio.holdings();
  for (const auto& fault : row.faults) radio.setFault(fault, true);
  // An answer change is a rule of its own kind, set and cleared with the others.
  const std::string answer = "answer ";
  for (const auto& rule : row.rules) {
    if (rule.compare(0, answer.size(), answer) == 0)
      radio.addAnswer(rule.substr(answer.size()));
    else
      radio.addRule(rule);
  }
  if (row.restartWithheld)
    harness_->answerRestartWith(StationHarness::RestartAnswer::OkWithoutRestart);
  const StationHarness::TestRun run = harness_->runTest(row.test, row.params);
  // Puts the normal restart answer back for every row, as the harness outlives this one and the
  // next row may need a real restart.
  harness_->answerRestartWith(StationHarness::RestartAnswer::Restart);
  // The radio's process is gone, so there are no holdings to compare and no faults to clear; dead_
  // makes the next useRadio() start another.
  if (row.radioEnds) {
    dead_ = true;
    checkOutcome(row, run);
    return run;
  }
  for (const auto& fault : row.faults) radio.setFault(fault, false);
  if (!row.rules.empty()) radio.clearRules();
  std::vector<std::string> after = radio.holdings();
  // Drops only new holdings of the kept kinds. With "channel=" kept, channel=A before and
  // channel=A, channel=B after, B is dropped and the lists match; a lost channel=A would still
  // show as a mismatch.
  after.erase(std::remove_if(after.begin(), after.end(),
                             [&](const std::string& item) {
                               for (const auto& kind : row.keptByRadio)
                                 if (item.compare(0, kind.size(), kind) == 0 &&
                                     std::find(before.begin(), before.end(), item) == before.end())
                                   return true;
                               return false;
                             }),
              after.end());
  std::vector<std::string> expected = before;
  // The mirror case: drops from the expectation what was held before, is of an ended kind and is
  // now gone. A holding of that kind that the test newly made still fails the comparison.
  expected.erase(std::remove_if(expected.begin(), expected.end(),
                                [&](const std::string& item) {
                                  for (const auto& kind : row.endedByTest)
                                    if (item.compare(0, kind.size(), kind) == 0 &&
                                        std::find(after.begin(), after.end(), item) == after.end())
                                      return true;
                                  return false;
                                }),
                 expected.end());
  EXPECT_EQ(expected, after) << "the radio holds what the test made";
  // Comes after the comparison, since a reset could hide what the test left behind.
  if (row.resetAfter) radio.reset();
  checkOutcome(row, run);
  return run;
}

void StationAcceptance::checkOutcome(const AcceptanceRow& row, const StationHarness::TestRun& run) {
  EXPECT_EQ(hex(row.status), hex(run.status));
  for (const auto& expected : row.verdicts)
    EXPECT_STREQ(verdictName(expected.status), verdictName(run.primary(expected.requirement)))
        << expected.requirement;
  // The strict default applies only to a row that expects plain success. A row with a fault, a
  // rule, a non-zero status or verdicts of its own is judged by its table alone.
  if (row.faults.empty() && row.rules.empty() && row.radio.compliant() && row.status == 0 &&
      row.verdicts.empty()) {
    // A tool pairs none; a name no test registers does not return 0 (kCoreUnknownTest).
    const std::vector<std::string> paired = pairedRequirements(row.test);
    for (const auto& requirement : paired)
      EXPECT_STREQ("PASSED", verdictName(run.primary(requirement))) << requirement;
  }
  for (const auto& text : row.linesOnce)
    EXPECT_EQ(1u, run.count(text)) << "lines holding \"" << text << "\"";
  for (const auto& text : row.warningsOnce) {
    // Counts lines, not occurrences: a text found twice in one line counts once, and the same text
    // on a line of another level is not counted.
    const auto warned = std::count_if(run.lines.begin(), run.lines.end(), [&](const auto& line) {
      return (line.level == CLogMsg::WRN || line.level == CLogMsg::ERR) &&
             line.text.find(text) != std::string::npos;
    });
    EXPECT_EQ(1, warned) << "WRN or ERR lines holding \"" << text << "\"";
  }
  for (const auto& text : row.linesNever)
    EXPECT_EQ(0u, run.count(text)) << "lines holding \"" << text << "\"";
  for (const auto& requirement : row.judgedOnce) {
    const auto given = std::count_if(run.verdicts.begin(), run.verdicts.end(), [&](const auto& v) {
      return v.type == CLogMsg::PRIMARY_REQUIREMENT && v.requirement == requirement;
    });
    EXPECT_EQ(1, given) << "primary verdicts on " << requirement;
  }
  for (const auto& requirement : row.secondaryOnce)
    EXPECT_EQ(1u, run.secondary(requirement).size()) << "secondary verdicts on " << requirement;
  for (const auto& expected : row.secondary) {
    const std::vector<CLogMsg::EReqStatus> given = run.secondary(expected.requirement);
    // Here UNTESTED stands for "no secondary verdict at all", so the list must be empty and there
    // is no status to compare.
    if (expected.status == CLogMsg::UNTESTED) {
      EXPECT_TRUE(given.empty()) << "a secondary verdict on " << expected.requirement;
      continue;
    }
    EXPECT_FALSE(given.empty()) << "no secondary verdict on " << expected.requirement;
    for (const auto status : given)
      EXPECT_STREQ(verdictName(expected.status), verdictName(status))
          << "secondary " << expected.requirement;
  }
  for (const auto& expected : row.secondaryAmong) {
    const std::vector<CLogMsg::EReqStatus> given = run.secondary(expected.requirement);
    EXPECT_NE(given.end(), std::find(given.begin(), given.end(), expected.status))
        << "no secondary " << verdictName(expected.status) << " on " << expected.requirement;
  }
  checkEveryRun(run, row.advisory);
  // Stays last so that failures from checkEveryRun() also print the run. HasFailure() covers the
  // whole current gtest test, so an earlier row's failure in the same test prints this run too.
  if (::testing::Test::HasFailure()) printRun(run);
}

void StationAcceptance::check(const AcceptanceRow& row) { run(row); }

void StationAcceptance::checkDyingRadio(const std::vector<TestCall>& calls,
                                        const std::set<DeathPoint>& at) {
  // The compliant run: each test's outcome and its share of the DomainManager's calls.
  dead_ = true;
  useRadio(RadioKind());
  prepare();
  std::vector<StationHarness::TestRun> compliant;
  std::vector<unsigned long> share;
  for (const auto& call : calls) {
    // The counter runs on across tests, so a test's share is the difference around its call; the
    // preparation's calls stay out of it.
    const unsigned long first = harness_->radio().domainManagerCalls();
    compliant.push_back(harness_->runTest(call.test, call.params));
    share.push_back(harness_->radio().domainManagerCalls() - first);
  }

  // Each test meets the death at its first, its middle and its last call to the DomainManager, on
  // a fresh radio each time; the next test of the run then meets a dead one.
  for (std::size_t dying = 0; dying < calls.size(); ++dying) {
    // A test that never calls the DomainManager has no call to die at.
    if (share[dying] == 0) continue;
    // The points are calls completed before the death, and the set merges equal ones: a share of 5
    // gives 0, 2 and 4, a share of 2 gives 0 and 1, and a share of 1 gives only 0.
    std::set<unsigned long> points;
    if (at.count(DeathPoint::First) != 0) points.insert(0);
    if (at.count(DeathPoint::Middle) != 0) points.insert(share[dying] / 2);
    if (at.count(DeathPoint::Last) != 0) points.insert(share[dying] - 1);
    for (const unsigned long point : points) {
      SCOPED_TRACE("the DomainManager dies in " + calls[dying].test + " after " +
                   std::to_string(point) + " of its " + std::to_string(share[dying]) + " calls");
      dead_ = true;
      useRadio(RadioKind());
      prepare();
      // Armed after the preparation, which therefore still runs on a live radio.
      harness_->radio().dieAfter(point);
      const std::set<std::string> before = primaryWith(compliant[dying], CLogMsg::PASSED);
      const StationHarness::TestRun run = harness_->runTest(calls[dying].test, calls[dying].params);
      checkEveryRun(run);
      const std::set<std::string> failed = primaryWith(run, CLogMsg::FAILED);
      // gtest evaluates the streamed message only when the expectation fails, so begin() is not
      // dereferenced on an empty set.
      EXPECT_TRUE(failed.empty()) << *failed.begin() << " FAILED when the radio died";
      const std::set<std::string> passed = primaryWith(run, CLogMsg::PASSED);
      for (const auto& requirement : passed)
        EXPECT_EQ(1u, before.count(requirement)) << requirement << " PASSED only when dying";
      // Dying at the last call, the clean-up after every check had run, may leave status 0.
      const bool everyCheckRan = point + 1 == share[dying] && passed == before;
      if (!everyCheckRan) {
        EXPECT_NE(0u, run.status) << "a test the radio died under returned 0";
      }

      // Wraps round, so the last test is followed by the first, and a single test is followed by
      // itself. No useRadio() comes between, as this test must meet the dead radio.
      const TestCall& next = calls[(dying + 1) % calls.size()];
      SCOPED_TRACE("then " + next.test);
      const StationHarness::TestRun after = harness_->runTest(next.test, next.params);
      checkEveryRun(after);
      EXPECT_NE(0u, after.status) << "a test on a dead radio returned 0";
      const std::set<std::string> failedAfter = primaryWith(after, CLogMsg::FAILED);
      EXPECT_TRUE(failedAfter.empty()) << *failedAfter.begin() << " FAILED on a dead radio";
      const std::set<std::string> passedAfter = primaryWith(after, CLogMsg::PASSED);
      EXPECT_TRUE(passedAfter.empty()) << *passedAfter.begin() << " PASSED on a dead radio";
    }
  }
  // The last radio was told to die, or has at least run these tests, so the next row starts on a
  // fresh one.
  dead_ = true;
}
