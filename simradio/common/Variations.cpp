/*
 * Keeps the names switched on in one set behind one mutex, and looks up what is known about a name
 * in a constant table that needs no lock. set() stores whatever name it is given, so only
 * isKnown() tells whether the table has it.
 */
#include "common/Variations.h"

namespace simradio {

std::mutex& Variations::lock() {
  static std::mutex m;
  return m;
}

std::set<std::string>& Variations::active() {
  static std::set<std::string> s;
  return s;
}

bool Variations::on(const std::string& name) {
  std::lock_guard<std::mutex> guard(lock());
  return active().count(name) != 0;
}

void Variations::set(const std::string& name, bool enabled) {
  std::lock_guard<std::mutex> guard(lock());
  if (enabled)
    active().insert(name);
  else
    active().erase(name);
}

void Variations::clear() {
  std::lock_guard<std::mutex> guard(lock());
  active().clear();
}

std::vector<std::string> Variations::enabled() {
  std::lock_guard<std::mutex> guard(lock());
  return {active().begin(), active().end()};
}

bool Variations::isKnown(const std::string& name) {
  for (const VariationInfo& info : kVariationTable)
    if (name == info.name) return true;
  return false;
}

bool Variations::atStart(const std::string& name) {
  for (const VariationInfo& info : kVariationTable)
    if (name == info.name) return info.atStart;
  // An unknown name gets the same answer as one that can be switched at run time.
  return false;
}

}  // namespace simradio
