/*
 * Plans which answers of the radio to change, one change per run, from the calls a plain run's
 * verdicts rest on. aimedCalls gathers those calls, finds each in the plain run's record and works
 * out the number the radio counts it under. of() then pairs calls with changes, drops pairs that
 * do not fit, and returns either the full set or a short slice per change. AnswerRun::line words a
 * pair for the radio.
 */
#include "AnswerPlan.h"

#include <algorithm>
#include <limits>
#include <set>

#include "SweepPlan.h"

const std::vector<std::string>& AnswerPlan::valueChanges() {
  static const std::vector<std::string> changes = {
      "drop-entry",   "repeat-entry", "add-other-entry", "plus-one",        "minus-one",
      "next-member",  "negated",      "other-string",    "other-reference", "nil",
      "exception-other-id", "neighbour-string", "neighbour-entry"};
  return changes;
}

const std::vector<std::string>& AnswerPlan::changes() {
  static const std::vector<std::string> changes = [] {
    std::vector<std::string> all = {kAnotherObject, kOldAnswer, kNotCarriedOut, kTwice};
    for (const auto& value : valueChanges()) all.push_back("value " + value);
    return all;
  }();
  return changes;
}

std::vector<AnswerPlan::Aimed> AnswerPlan::aimedCalls(const SweepRun& plain,
                                                      const Implements& implements) {
  std::vector<RadioCall> based;
  for (const auto& given : plain.given)
    for (const RadioCall& call : given.basis.calls)
      if (std::find(based.begin(), based.end(), call) == based.end()) based.push_back(call);
  constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
  std::vector<std::pair<std::size_t, Aimed>> placed;
  for (const RadioCall& call : based) {
    Aimed aimed{call, 0};
    std::size_t place = kNowhere;
    unsigned long counted = 0, named = 0;
    for (std::size_t at = 0; at < plain.order.size() && place == kNowhere; ++at) {
      const std::size_t pair = plain.order[at];
      if (pair >= plain.calls.size() || plain.calls[pair].operation != call.operation) continue;
      const std::string& interface = plain.calls[pair].interface;
      // implements must hold for an interface and itself, or the aimed call would not be counted.
      // Say B derives from A and the record holds the operation on B, A, A: for the second call on
      // A, counted reaches 3 and named 2, so which is 3.
      if (implements(interface, call.interface)) ++counted;
      if (interface == call.interface && ++named == call.nth) {
        place = at;
        aimed.which = counted;
      }
    }
    placed.push_back({place, aimed});
  }
  // Calls without a place carry the largest index and sort last; being stable, the sort leaves
  // those in the order the verdicts named them.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Aimed> calls;
  for (const auto& [place, aimed] : placed) calls.push_back(aimed);
  return calls;
}

std::string AnswerPlan::AnswerRun::line() const {
  return aimed.call.interface + " " + aimed.call.operation + " " + std::to_string(aimed.which) +
         " " + change;
}

std::vector<AnswerPlan::AnswerRun> AnswerPlan::of(const std::vector<Aimed>& calls,
                                                  const Applies& applies, bool slice,
                                                  const std::vector<std::string>& wanted) {
  const auto fits = [&](const Aimed& aimed, const std::string& change) {
    if (aimed.which == 0 || SweepPlan::oneway(aimed.call.operation)) return false;
    if (change == kOldAnswer && aimed.which == 1) return false;
    const std::string& operation = aimed.call.operation;
    // Besides attribute reads, CORBA's own queries _is_a and _non_existent carry nothing out
    // either; _set_ operations may still be made twice.
    if (change == kTwice && (operation.compare(0, 5, "_get_") == 0 || operation == "_is_a" ||
                             operation == "_non_existent"))
      return false;
    return applies(aimed.call, change);
  };
  const std::vector<std::string>& planned = wanted.empty() ? changes() : wanted;
  std::vector<AnswerRun> runs;
  if (slice) {
    // Another call of an operation a change found nothing in would most often give it nothing
    // again: the tries go to other operations.
    for (const auto& change : planned) {
      std::set<std::pair<std::string, std::string>> tried;
      // The insert comes last in the condition, so a call that does not fit uses up no try, and a
      // second call of the same pair is skipped. With fitting calls A read, A read, B write, the
      // change gets two runs.
      for (const Aimed& aimed : calls)
        if (tried.size() < kSliceTries && fits(aimed, change) &&
            tried.insert({aimed.call.interface, aimed.call.operation}).second)
          runs.push_back({aimed, change});
    }
    return runs;
  }
  for (const Aimed& aimed : calls)
    for (const auto& change : planned)
      if (fits(aimed, change)) runs.push_back({aimed, change});
  return runs;
}
