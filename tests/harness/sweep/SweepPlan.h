#pragma once
// The rule runs of a test, from the calls its plain run made: for each (interface, operation), and
// for the first call and for every call, one run that leaves it unanswered and one that refuses
// it; for an operation called more than once, the same on its last call, which a test reaches
// only when the calls before it were answered; for one called more than twice, on its second
// call too, the step of a test that probes first. The forms go round so that the sweep as a whole
// meets each: unanswered as TRANSIENT, COMM_FAILURE, or the answer held past the station's call
// time-out; refused as BAD_PARAM, NO_IMPLEMENT, INV_OBJREF, NO_PERMISSION and DATA_CONVERSION.
#include <string>
#include <utility>
#include <vector>

#include "SweepRun.h"

class SweepPlan {
 public:
  // The station's call time-out on the sweep's radios, and how long an unanswered call is held.
  static constexpr unsigned kCallTimeoutMs = 2000;
  static constexpr unsigned kHoldMs = 2500;

  struct RuleRun {
    SweepRun::Kind kind;
    std::string interface;
    std::string operation;
    std::string which;   // "first", "every", or the number of the call (the last, the second)
    std::string action;  // the rule's action words
    // The words after "rule" of the radio's control line.
    std::string rule() const { return interface + " " + operation + " " + which + " " + action; }
  };

  // Whether the operation is oneway in the IDL: what the radio does with such a call never comes
  // back, so a rule on it is a call the radio dropped, neither silence nor a refusal the station
  // could see. Those pairs get no rule runs.
  static bool oneway(const std::string& operation);

  // endsOnly: the first and the last pair only; oneway operations are left out.
  static std::vector<RuleRun> of(const std::vector<SweepRun::Call>& calls, bool endsOnly);
};
