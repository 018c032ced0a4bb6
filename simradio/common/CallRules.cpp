#include "common/CallRules.h"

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
  std::lock_guard<std::mutex> guard(lock());
  rules().clear();
}

std::vector<std::string> CallRules::texts() {
  std::lock_guard<std::mutex> guard(lock());
  std::vector<std::string> out;
  for (const Counted& counted : rules())
    out.push_back(counted.rule.text() + " matched " + std::to_string(counted.matched));
  return out;
}

std::optional<CallRule> CallRules::match(
    const std::string& operation, const std::function<bool(const std::string&)>& implements) {
  std::lock_guard<std::mutex> guard(lock());
  std::optional<CallRule> chosen;
  for (Counted& counted : rules()) {
    if (counted.rule.operation != operation || !implements(counted.rule.interface)) continue;
    ++counted.matched;
    if (!chosen && counted.rule.selects(counted.matched)) chosen = counted.rule;
  }
  return chosen;
}

}  // namespace simradio
