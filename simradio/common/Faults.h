#pragma once
// The simulated radio's fault switches. Each fault is a name that turns one
// behaviour of the radio away from what SCA 2.2.2 demands, so that a test can
// be shown to fail against it. Faults are chosen when the radio starts
// (`--fault name`, repeatable) and can be changed through the radio's control
// interface; every servant asks `Faults::on` at the point where it behaves.
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/FaultTable.h"

namespace simradio {

class Faults {
 public:
  static bool on(const std::string& name);
  static void set(const std::string& name, bool enabled);
  static void clear();
  static std::vector<std::string> enabled();
  // How many times a fault was switched on so far: a behaviour that acts once each time its fault
  // is switched on (a leftover it plants, a count it keeps) keys on it.
  static unsigned long switchingsOn();

  // Every name a servant knows; `--fault` refuses any other, so a typo in a
  // test's fault list cannot silently leave the radio compliant.
  static const std::set<std::string>& known();
  static bool isKnown(const std::string& name);

  // What the radio does for itself through its own servants (reading a profile, mounting a
  // registering manager's file system) is no answer to a client: while one lives, every fault
  // reads as off for calls this thread makes, the in-process calls into other servants included.
  class Suspended {
   public:
    Suspended();
    ~Suspended();
    Suspended(const Suspended&) = delete;
    Suspended& operator=(const Suspended&) = delete;
  };

 private:
  static std::mutex& lock();
  static std::set<std::string>& active();
  static int& suspendedHere();
  static unsigned long& switchedOn();
};

}  // namespace simradio
