#pragma once
// Per-requirement results of a test that judges many components (or files) one after another:
// which passed, failed or were left untested for each requirement. At the end of the run each
// requirement gets one primary verdict and a summary of its components. For one requirement and
// one component the strongest record wins, whatever the order: failed, then untested, then passed.
#include <map>
#include <set>
#include <string>

#include "VerdictBasis.h"

class CResultsString;

class ReqResultsTally {
 public:
  void clear();
  void addRequirement(std::string requirement);
  // Each record names the calls whose answers it judged; the requirement's verdict rests on those
  // of the records that decide it (the failed ones when any failed, else the passed ones).
  void recordPassed(std::string requirement, std::string componentId,
                    const VerdictBasis& basis = VerdictBasis());
  void recordFailed(std::string requirement, std::string componentId,
                    const VerdictBasis& basis = VerdictBasis());
  void recordUntested(std::string requirement, std::string componentId);
  void addSeenComponent(std::string componentId);
  // Every record of the component dropped, as if it had never been seen.
  void forgetComponent(const std::string& componentId);

  // -1 while the requirement has no entry.
  int passedCount(std::string requirement) const;
  int failedCount(std::string requirement) const;
  // Explicitly and implicitly untested together.
  int untestedCount(std::string requirement) const;
  // Components seen for other requirements only.
  void collectImplicitlyUntested(std::string requirement, std::set<std::string>& components) const;

  // PRIMARY: FAILED when any failed, else nothing (UNTESTED) when any was untested, else PASSED
  // when any passed.
  // The calls the final verdicts rest on: those of the checks recorded, added as they are made.
  void restsOn(const VerdictBasis& calls) { basis_.add(calls); }
  // The calls the requirement's PASSED verdict rests on besides its records': the reads that told
  // which components it covers, one that found none included, as a pass claims them all.
  void restsOn(const std::string& requirement, const VerdictBasis& calls) {
    covering_[requirement].add(calls);
  }
  void finalizeRequirement(std::string requirement, CResultsString& results);
  void printSummary(std::string requirement, CResultsString& results);
  static std::string formatComponentList(const std::string& prefix,
                                         const std::set<std::string>& components);

 private:
  VerdictBasis basis_;
  std::map<std::string, VerdictBasis> covering_;
  using Sets = std::map<std::string, std::set<std::string>>;

  Sets passedByRequirement_;
  Sets failedByRequirement_;
  Sets untestedByRequirement_;
  std::set<std::string> seenComponents_;
  // The calls each record of a requirement and component rests on.
  std::map<std::pair<std::string, std::string>, VerdictBasis> bases_;
  VerdictBasis basisOf(const std::string& requirement,
                       const std::set<std::string>& components) const;
};
