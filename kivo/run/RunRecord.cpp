/*
 * Gathers what is reported about a run in tests_, where the last entry is the one being filled.
 * Started opens an entry, Line, Logged and Verdict add to it, and Ended closes it; a call that
 * finds no entry, or the last one already ended, is dropped. No outcome is stored: it is worked
 * out from the verdicts and the status on each request, and Exit and ExitLine are built on that.
 */
#include "RunRecord.h"

#include <algorithm>
#include <cstdio>

#include "Core.h"

// The order of the checks decides: a FAILED requirement outweighs the status, so status 0 with one
// FAILED verdict is Failed, while 0x60007 with none is NoVerdict. UNTESTED verdicts play no part.
RunRecord::Outcome RunRecord::Test::outcome() const {
  if (!ended) return Outcome::NotRun;
  if (count(CLogMsg::FAILED) > 0 || !secondaryFailed.empty()) return Outcome::Failed;
  return status == 0 ? Outcome::Passed : Outcome::NoVerdict;
}

int RunRecord::Test::count(CLogMsg::EReqStatus status) const {
  int n = 0;
  for (const auto& verdict : verdicts) n += verdict.second == status ? 1 : 0;
  return n;
}

std::vector<std::string> RunRecord::Test::requirementsAt(CLogMsg::EReqStatus status) const {
  std::vector<std::string> names;
  for (const auto& verdict : verdicts)
    if (verdict.second == status) names.push_back(verdict.first);
  return names;
}

void RunRecord::Started(std::string section, std::string name, std::string parameters,
                        Clock::time_point at) {
  Test test;
  test.section = std::move(section);
  test.name = std::move(name);
  test.parameters = std::move(parameters);
  tests_.push_back(std::move(test));
  started_ = at;
}

// Null when there is no test or the last one has ended, which keeps late reports out of a finished
// test. The pointer is into tests_, so it must not be held across a push_back.
RunRecord::Test* RunRecord::Current() {
  return tests_.empty() || tests_.back().ended ? nullptr : &tests_.back();
}

void RunRecord::Line(CLogMsg::ELevel level, const std::string& text) {
  Test* test = Current();
  if (!test) return;
  if (level == CLogMsg::ERR) test->errors.push_back(text);
  // Only a warning that begins with kNoVerdictLine counts, and a later one replaces an earlier
  // one.
  if (level == CLogMsg::WRN &&
      text.compare(0, std::string(kNoVerdictLine).size(), kNoVerdictLine) == 0)
    test->noVerdictLine = text;
}

void RunRecord::Logged(const std::string& line) {
  Test* test = Current();
  if (!test) return;
  // At most one trailing newline is cut; empty() is checked first because back() on an empty
  // string is undefined.
  test->lines.push_back(!line.empty() && line.back() == '\n' ? line.substr(0, line.size() - 1)
                                                             : line);
}

void RunRecord::Verdict(CLogMsg::EReqType type, const std::string& requirements,
                        CLogMsg::EReqStatus status) {
  Test* test = Current();
  if (!test) return;
  // Worse verdicts win; the enum's order (FAILED 1, UNTESTED 2) is not theirs.
  auto rank = [](CLogMsg::EReqStatus s) {
    return s == CLogMsg::FAILED ? 2 : s == CLogMsg::PASSED ? 1 : 0;
  };
  // A verdict may name a list ("OE0431, OE0432"), as the requirements tree reads it.
  for (std::size_t at = requirements.find_first_not_of(", "); at != std::string::npos;) {
    // At the last name end is npos, so substr takes the rest and the next search ends the loop.
    // "R1, R2" gives "R1" from 0 to 2, then "R2" from 4 to the end.
    const std::size_t end = requirements.find_first_of(", ", at);
    const std::string requirement = requirements.substr(at, end - at);
    at = requirements.find_first_not_of(", ", end);
    if (type != CLogMsg::PRIMARY_REQUIREMENT) {
      // A secondary PASSED says no more than that a step worked; only its failures are kept.
      auto& failed = test->secondaryFailed;
      if (status == CLogMsg::FAILED && std::find(failed.begin(), failed.end(), requirement) == failed.end())
        failed.push_back(requirement);
      continue;
    }
    bool known = false;
    for (auto& verdict : test->verdicts)
      if (verdict.first == requirement) {
        known = true;
        // Only a strictly worse verdict replaces the kept one: PASSED then FAILED becomes FAILED
        // (2 > 1), and a PASSED after that changes nothing.
        if (rank(status) > rank(verdict.second)) verdict.second = status;
      }
    if (!known) test->verdicts.emplace_back(requirement, status);
  }
}

void RunRecord::Ended(uint32_t status, Clock::time_point at) {
  Test* test = Current();
  if (!test) return;
  test->ended = true;
  test->status = status;
  // There is one started_ for the whole record, so this holds only because tests run one after
  // another.
  test->took = at - started_;
}

void RunRecord::NotRun(std::string section, std::string name, std::string parameters) {
  Test test;
  test.section = std::move(section);
  test.name = std::move(name);
  test.parameters = std::move(parameters);
  tests_.push_back(std::move(test));
}

RunRecord::ExitStatus RunRecord::Exit() const {
  bool allPassed = true;
  for (const Test& test : tests_) {
    // One Failed test settles the run whatever the others did, hence the early return. With no
    // tests at all the result is kAllPassed.
    if (test.outcome() == Outcome::Failed) return kRequirementFailed;
    allPassed = allPassed && test.outcome() == Outcome::Passed;
  }
  return allPassed ? kAllPassed : kNoVerdict;
}

std::string RunRecord::ExitLine() const {
  std::size_t passed = 0, failed = 0, noVerdict = 0, notRun = 0;
  for (const Test& test : tests_) {
    switch (test.outcome()) {
      case Outcome::Passed:
        ++passed;
        break;
      case Outcome::Failed:
        ++failed;
        break;
      case Outcome::NoVerdict:
        ++noVerdict;
        break;
      case Outcome::NotRun:
        ++notRun;
        break;
    }
  }
  const std::string counts = std::to_string(passed) + " passed, " + std::to_string(failed) +
                             " with a FAILED requirement, " + std::to_string(noVerdict) +
                             " without a verdict, " + std::to_string(notRun) + " not run";
  // The number in each text is written out by hand and must stay equal to the ExitStatus value of
  // its case.
  switch (Exit()) {
    case kAllPassed:
      return "exit 0: every selected test passed (" + std::to_string(passed) + ")";
    case kRequirementFailed:
      return "exit 1: a requirement FAILED (" + counts + ")";
    default:
      return "exit 2: no requirement FAILED, but not every test got its verdict (" + counts + ")";
  }
}

std::string RunRecord::TestLine(const Test& test, std::size_t number, std::size_t total) {
  char head[64];
  std::snprintf(head, sizeof head, "[%zu/%zu] ", number, total);
  char counts[128];
  // The status is padded to eight hex digits, so 0x60007 reads 0x00060007. The three counts cover
  // primary verdicts only.
  std::snprintf(counts, sizeof counts, ": status 0x%08X, %d PASSED, %d FAILED, %d UNTESTED", test.status,
                test.count(CLogMsg::PASSED), test.count(CLogMsg::FAILED), test.count(CLogMsg::UNTESTED));
  const std::string secondary =
      test.secondaryFailed.empty() ? "" : ", " + std::to_string(test.secondaryFailed.size()) + " secondary FAILED";
  char took[32];
  std::snprintf(took, sizeof took, ", %.1f s", std::chrono::duration<double>(test.took).count());
  return head + (test.section.empty() ? "" : test.section + ": ") + test.name + counts + secondary + took;
}
