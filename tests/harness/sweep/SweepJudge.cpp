#include "SweepJudge.h"

#include <set>

namespace {

std::set<std::string> with(const SweepRun& run, CLogMsg::EReqStatus status) {
  std::set<std::string> requirements;
  for (const auto& [requirement, given] : run.verdicts)
    if (given == status) requirements.insert(requirement);
  return requirements;
}

char letter(const SweepRun& run, const std::string& requirement) {
  const auto it = run.verdicts.find(requirement);
  if (it == run.verdicts.end()) return '-';
  return it->second == CLogMsg::PASSED ? 'P' : it->second == CLogMsg::FAILED ? 'F' : 'U';
}

SweepJudge::Judgement broken(std::string text) {
  return {SweepJudge::Outcome::Broken, std::move(text)};
}

}  // namespace

SweepJudge::Judgement SweepJudge::judge(const SweepRun& plain, const SweepRun& run) {
  if (!run.error.empty()) return {Outcome::NotRun, "no run: " + run.error};
  if (run.kind == SweepRun::Kind::Plain) return {Outcome::Held, "plain"};
  // A secondary verdict FAILED that the plain run did not give.
  std::string newlyFailedSecondary;
  for (const auto& requirement : run.secondaryFailed)
    if (!plain.secondaryFailed.count(requirement) && newlyFailedSecondary.empty())
      newlyFailedSecondary = requirement;
  if (run.kind == SweepRun::Kind::Variation) {
    if (!newlyFailedSecondary.empty())
      return broken("variation: secondary " + newlyFailedSecondary + " FAILED");
    std::set<std::string> requirements;
    for (const auto& [requirement, status] : plain.verdicts) requirements.insert(requirement);
    for (const auto& [requirement, status] : run.verdicts) requirements.insert(requirement);
    std::string changes;
    for (const auto& requirement : requirements)
      if (letter(plain, requirement) != letter(run, requirement))
        changes += (changes.empty() ? "" : ", ") + requirement + " " + letter(plain, requirement) +
                   "->" + letter(run, requirement);
    if (!changes.empty()) return broken("variation: verdicts other than the plain run's: " + changes);
    return {Outcome::Held, "held"};
  }
  if (run.matched == 0) return {Outcome::NotMet, "not met: the rule matched no call"};

  const std::set<std::string> passedPlainly = with(plain, CLogMsg::PASSED);
  const std::set<std::string> passed = with(run, CLogMsg::PASSED);
  bool everyCheckRan = true;
  for (const auto& requirement : passedPlainly) everyCheckRan = everyCheckRan && passed.count(requirement);

  if (run.kind == SweepRun::Kind::Unanswered) {
    const std::set<std::string> failed = with(run, CLogMsg::FAILED);
    if (!failed.empty()) return broken("unanswered: " + *failed.begin() + " FAILED");
    if (!newlyFailedSecondary.empty())
      return broken("unanswered: secondary " + newlyFailedSecondary + " FAILED");
    for (const auto& requirement : passed)
      if (!passedPlainly.count(requirement))
        return broken("unanswered: " + requirement + " PASSED, which the plain run did not pass");
    if (run.status != 0) return {Outcome::Held, "held"};
    if (!everyCheckRan) return broken("unanswered: status 0 with checks left unmade");
    if (!run.warned) return broken("unanswered: a clean-up call left status 0 and no WRN or ERR line");
    return {Outcome::CleanUp, "held: clean-up call"};
  }

  if (run.saidUnanswered) return broken("refused: reported as an unanswered call");
  // A refusal a secondary verdict judged is judged.
  const bool everyPassed = !run.verdicts.empty() && passed.size() == run.verdicts.size() &&
                           newlyFailedSecondary.empty();
  if (!everyPassed) return {Outcome::Held, "held"};
  if (!run.warned)
    return broken("refused: every requirement PASSED and no WRN or ERR line");
  return {Outcome::CleanUp, "held: clean-up call"};
}
