/*
 * Keeps the switched-on fault names and a running count for the whole process behind one mutex,
 * and a suspension depth per thread, which needs no lock. A query checks the depth first, then the
 * set. The mutex is not recursive, so code holding it must not call a method that locks.
 */
#include "common/Faults.h"

#include "common/FaultTable.h"

namespace simradio {

std::mutex& Faults::lock() {
  static std::mutex m;
  return m;
}

std::set<std::string>& Faults::active() {
  static std::set<std::string> s;
  return s;
}

int& Faults::suspendedHere() {
  thread_local int depth = 0;
  return depth;
}

unsigned long& Faults::switchedOn() {
  static unsigned long count = 0;
  return count;
}

// A depth rather than a flag lets scopes nest: when the inner of two ends, 1 remains and faults
// still read as off.
Faults::Suspended::Suspended() { ++suspendedHere(); }
Faults::Suspended::~Suspended() { --suspendedHere(); }

bool Faults::on(const std::string& name) {
  if (suspendedHere() > 0) return false;
  std::lock_guard<std::mutex> guard(lock());
  return active().count(name) != 0;
}

void Faults::set(const std::string& name, bool enabled) {
  std::lock_guard<std::mutex> guard(lock());
  if (enabled) {
    // Setting a fault that is already on adds nothing; off and on again adds 1.
    if (active().insert(name).second) ++switchedOn();
  } else {
    active().erase(name);
  }
}

void Faults::clear() {
  std::lock_guard<std::mutex> guard(lock());
  // The count stays, so it never goes backwards.
  active().clear();
}

unsigned long Faults::switchingsOn() {
  std::lock_guard<std::mutex> guard(lock());
  return switchedOn();
}

std::vector<std::string> Faults::enabled() {
  std::lock_guard<std::mutex> guard(lock());
  return {active().begin(), active().end()};
}

const std::set<std::string>& Faults::known() {
  static const std::set<std::string> names = [] {
    std::set<std::string> s;
    for (const FaultInfo& f : kFaultTable) s.insert(f.name);
    return s;
  }();
  return names;
}

bool Faults::isKnown(const std::string& name) { return known().count(name) != 0; }

}  // namespace simradio
