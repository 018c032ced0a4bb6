/*
 * Sorts component ids into a passed, a failed and an untested set per requirement, and keeps
 * beside them, under the pair of requirement and component, the calls a pass or failure rests on.
 * The recording methods keep the three sets disjoint, so finalizeRequirement can settle the
 * verdict by asking which of them is not empty. Records and restsOn calls have to come before
 * finalizeRequirement, which reads only what has been gathered by then. Each record also marks its
 * component as seen, which is how a component recorded for one requirement shows up as implicitly
 * untested for another.
 */
#include "wf/Utils/ReqResultsTally.h"

#include <iterator>

#include "CResultsString.h"
#include "Utils/CallJudgement.h"

namespace {

const std::set<std::string>& setOf(const std::map<std::string, std::set<std::string>>& sets,
                                   const std::string& requirement) {
  // Static because a reference to it is returned. Looking up with find, not operator[], keeps a
  // mere question from creating an entry and turning a count of -1 into 0.
  static const std::set<std::string> kNone;
  const auto found = sets.find(requirement);
  return found == sets.end() ? kNone : found->second;
}

int countOf(const std::map<std::string, std::set<std::string>>& sets,
            const std::string& requirement) {
  const auto found = sets.find(requirement);
  return found == sets.end() ? -1 : static_cast<int>(found->second.size());
}

}  // namespace

void ReqResultsTally::clear() {
  passedByRequirement_.clear();
  failedByRequirement_.clear();
  untestedByRequirement_.clear();
  seenComponents_.clear();
  basis_ = VerdictBasis();
  covering_.clear();
  bases_.clear();
}

// operator[] alone creates an empty set and leaves an existing one as it is, so a repeated call
// loses nothing. The three maps gain the key together, which lets each recording method test just
// its own map.
void ReqResultsTally::addRequirement(std::string requirement) {
  passedByRequirement_[requirement];
  failedByRequirement_[requirement];
  untestedByRequirement_[requirement];
}

void ReqResultsTally::recordPassed(std::string requirement, std::string componentId,
                                   const VerdictBasis& basis) {
  if (!passedByRequirement_.count(requirement)) addRequirement(requirement);
  // A pass that comes after a failed or untested record is dropped together with its basis, though
  // the component still counts as seen. Repeated passes add up their calls under one key.
  if (!failedByRequirement_[requirement].count(componentId) &&
      !untestedByRequirement_[requirement].count(componentId)) {
    passedByRequirement_[requirement].insert(componentId);
    bases_[{requirement, componentId}].add(basis);
  }
  addSeenComponent(componentId);
}

void ReqResultsTally::recordFailed(std::string requirement, std::string componentId,
                                   const VerdictBasis& basis) {
  if (!failedByRequirement_.count(requirement)) addRequirement(requirement);
  // A failure rests on its own calls, not on those of the passes before it.
  if (!failedByRequirement_[requirement].count(componentId))
    bases_[{requirement, componentId}] = VerdictBasis();
  // Taking the id out of the other two sets keeps them disjoint. Example: a pass resting on call
  // a, then failures resting on b and c, leave the id in the failed set alone with a basis of b
  // and c.
  passedByRequirement_[requirement].erase(componentId);
  untestedByRequirement_[requirement].erase(componentId);
  failedByRequirement_[requirement].insert(componentId);
  bases_[{requirement, componentId}].add(basis);
  addSeenComponent(componentId);
}

void ReqResultsTally::recordUntested(std::string requirement, std::string componentId) {
  if (!untestedByRequirement_.count(requirement)) addRequirement(requirement);
  // The basis goes only when a pass is withdrawn. After a failure nothing is erased here, so the
  // failure keeps the calls its verdict rests on.
  if (passedByRequirement_[requirement].erase(componentId) != 0)
    bases_.erase({requirement, componentId});
  if (!failedByRequirement_[requirement].count(componentId))
    untestedByRequirement_[requirement].insert(componentId);
  addSeenComponent(componentId);
}

void ReqResultsTally::addSeenComponent(std::string componentId) {
  seenComponents_.insert(componentId);
}

void ReqResultsTally::forgetComponent(const std::string& componentId) {
  for (Sets* sets : {&passedByRequirement_, &failedByRequirement_, &untestedByRequirement_})
    for (auto& entry : *sets) entry.second.erase(componentId);
  seenComponents_.erase(componentId);
  // The keys sort by requirement first, so one component's entries lie scattered and the whole map
  // is walked. erase returns the next iterator, hence the loop header without an increment. Calls
  // added through restsOn stay.
  for (auto it = bases_.begin(); it != bases_.end();)
    it = it->first.second == componentId ? bases_.erase(it) : std::next(it);
}

int ReqResultsTally::passedCount(std::string requirement) const {
  return countOf(passedByRequirement_, requirement);
}

int ReqResultsTally::failedCount(std::string requirement) const {
  return countOf(failedByRequirement_, requirement);
}

int ReqResultsTally::untestedCount(std::string requirement) const {
  if (!passedByRequirement_.count(requirement) && !failedByRequirement_.count(requirement) &&
      !untestedByRequirement_.count(requirement))
    return -1;
  const auto& passed = setOf(passedByRequirement_, requirement);
  const auto& failed = setOf(failedByRequirement_, requirement);
  int count = 0;
  // Explicitly untested components are counted here too, since recording them marked them as seen.
  // Example: with A, B and C seen, A passed and B failed, the result is 1 whether or not C has an
  // untested record.
  for (const std::string& component : seenComponents_)
    if (!passed.count(component) && !failed.count(component)) ++count;
  return count;
}

void ReqResultsTally::collectImplicitlyUntested(std::string requirement,
                                                std::set<std::string>& components) const {
  const auto& passed = setOf(passedByRequirement_, requirement);
  const auto& failed = setOf(failedByRequirement_, requirement);
  const auto& untested = setOf(untestedByRequirement_, requirement);
  // Adds to the caller's set without clearing it first.
  for (const std::string& component : seenComponents_)
    if (!passed.count(component) && !failed.count(component) && !untested.count(component))
      components.insert(component);
}

void ReqResultsTally::finalizeRequirement(std::string requirement, CResultsString& results) {
  CLogMsg::EReqStatus verdict = CLogMsg::UNTESTED;
  const auto failed = failedByRequirement_.find(requirement);
  // The order of the tests is the precedence: one failed component outweighs any number of passes,
  // and one untested component withholds the PASSED. A requirement without an entry, or with three
  // empty sets, stays UNTESTED.
  if (failed != failedByRequirement_.end()) {
    if (!failed->second.empty())
      verdict = CLogMsg::FAILED;
    else if (!setOf(untestedByRequirement_, requirement).empty())
      verdict = CLogMsg::UNTESTED;
    else if (!setOf(passedByRequirement_, requirement).empty())
      verdict = CLogMsg::PASSED;
  }
  if (verdict == CLogMsg::UNTESTED) {
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, verdict);
    return;
  }
  const bool passed = verdict == CLogMsg::PASSED;
  // failed->second is read only for a FAILED verdict, which is set only where the iterator was
  // found. Only the components that decide the verdict contribute calls.
  VerdictBasis basis =
      basisOf(requirement, passed ? setOf(passedByRequirement_, requirement) : failed->second);
  const auto covering = covering_.find(requirement);
  // The covering calls support the claim that all the components concerned passed; a single
  // failure stands without them. basis_ below goes into both verdicts.
  if (passed && covering != covering_.end()) basis.add(covering->second);
  CallJudgement::report(results, requirement.c_str(),
                        CallJudgement::verdictOf(passed).restsOn(basis).restsOn(basis_));
}

VerdictBasis ReqResultsTally::basisOf(const std::string& requirement,
                                      const std::set<std::string>& components) const {
  VerdictBasis basis;
  for (const std::string& component : components) {
    // A component without an entry adds nothing to the basis.
    const auto found = bases_.find({requirement, component});
    if (found != bases_.end()) basis.add(found->second);
  }
  return basis;
}

void ReqResultsTally::printSummary(std::string requirement, CResultsString& results) {
  std::set<std::string> implicitlyUntested;
  collectImplicitlyUntested(requirement, implicitlyUntested);
  // The counts are taken before the operator[] lookups further down, which create missing sets; a
  // requirement without an entry therefore prints -1 here, not 0.
  const int passed = passedCount(requirement);
  const int failed = failedCount(requirement);
  const int untested = untestedCount(requirement);
  const char* const kPrefix = "      ";
  results << CLogMsg::INF << "\n-----------------------------------------------------------"
          << "\nSummary for " << requirement << ":"
          << "\n  "
          << "Components Passed:     " << passed << "\n  "
          << "Components Failed:     " << failed << "\n  "
          << "Components Untested:   " << untested << "\n  "
          << "Total Components Seen: " << static_cast<unsigned int>(seenComponents_.size()) << "\n";
  results << CLogMsg::DBG << "\n  "
          << "Explicitly Set Untested: "
          << static_cast<unsigned int>(untestedByRequirement_[requirement].size()) << "\n";
  results << CLogMsg::INF << "\n  "
          << "Passing Components:\n"
          << formatComponentList(kPrefix, passedByRequirement_[requirement]) << "\n  "
          << "Failing Components:\n"
          << formatComponentList(kPrefix, failedByRequirement_[requirement]) << "\n  "
          << "(Explicitly) Untested Components:\n"
          << formatComponentList(kPrefix, untestedByRequirement_[requirement]) << "\n  "
          << "(Implicitly) Untested Components (Not applicable to this SCA):\n"
          << formatComponentList(kPrefix, implicitlyUntested) << "\n";
  results << CLogMsg::DBG << "\n  "
          << "All Tested Components:\n"
          << formatComponentList(kPrefix, seenComponents_) << "\n";
}

std::string ReqResultsTally::formatComponentList(const std::string& prefix,
                                                 const std::set<std::string>& components) {
  // An empty set still gives one line, so no heading in the summary stands without text under it.
  if (components.empty()) return prefix + "none\n";
  std::string list;
  for (const std::string& component : components) list += prefix + component + "\n";
  return list;
}
