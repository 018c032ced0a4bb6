/*
 * Keeps the rules in force in the order they were added, each with its own count of matching
 * calls. match() updates the counts and picks the rule for a call under the same mutex.
 */
#include "common/CallRules.h"

#include "common/OldAnswers.h"

namespace simradio {

std::mutex& CallRules::lock() {
  static std::mutex m;
  return m;
}

std::vector<CallRules::Counted>& CallRules::rules() {
  static std::vector<Counted> r;
  return r;
}

void CallRules::add(const CallRule& rule) {
  std::lock_guard<std::mutex> guard(lock());
  rules().push_back({rule, 0});
}

void CallRules::clear() {
  {
    std::lock_guard<std::mutex> guard(lock());
    rules().clear();
  }
  OldAnswers::clear();
}

std::vector<std::string> CallRules::texts() {
  std::lock_guard<std::mutex> guard(lock());
  std::vector<std::string> out;
  for (const Counted& counted : rules())
    out.push_back(counted.rule.text() + " matched " + std::to_string(counted.matched));
  return out;
}

CallRules::Match CallRules::match(const std::string& operation,
                                  const std::function<bool(const std::string&)>& implements) {
  // Held while `implements` runs, so that callback must not come back into CallRules.
  std::lock_guard<std::mutex> guard(lock());
  Match chosen;
  for (std::size_t i = 0; i < rules().size(); ++i) {
    Counted& counted = rules()[i];
    if (counted.rule.operation != operation || !implements(counted.rule.interface)) continue;
    // Counted even when an earlier rule is already chosen: with "first" and then "2" on one
    // operation, the second rule has counted 1 by the next call and selects it.
    ++counted.matched;
    // Asked for on every match, selected or not, since a later call may need this answer.
    if (counted.rule.action == CallRule::Action::Answer &&
        counted.rule.answer.kind == AnswerChange::Kind::OldAnswer)
      chosen.keepsAnswer = true;
    if (!chosen.rule && counted.rule.selects(counted.matched)) {
      chosen.rule = counted.rule;
      chosen.place = i + 1;
    }
  }
  return chosen;
}

}  // namespace simradio
