#pragma once
// The rule runs of a test, from the calls its plain run made. For each (interface, operation):
//  - its first call: left unanswered once, and refused in every form: BAD_PARAM, NO_IMPLEMENT,
//    INV_OBJREF, NO_PERMISSION, DATA_CONVERSION and OBJECT_NOT_EXIST before the operation runs, a
//    system exception after it ran (COMPLETED_YES), and a value the station's ORB refuses on
//    receipt (the radio's disallowed-value, for an operation that answers a value);
//  - every call: left unanswered, and refused after running, with OBJECT_NOT_EXIST, and with a
//    disallowed value;
//  - for an operation called more than once, its last call, which a test reaches only when the
//    calls before it were answered; for one called more than twice, its second call too, the step
//    of a test that probes first: each left unanswered and refused;
//  - for one called more than three times, each call between its second and its last: left
//    unanswered and refused, the refusal before or after running in turn.
// Where one form stands for several the forms go round, so that the sweep as a whole meets each:
// unanswered as TRANSIENT, COMM_FAILURE, or the answer held past the station's call time-out.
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

  // endsOnly: the first and the last pair only, without their middle calls, their first calls
  // refused before running in one form in turn and with OBJECT_NOT_EXIST; oneway operations are
  // left out.
  static std::vector<RuleRun> of(const std::vector<SweepRun::Call>& calls, bool endsOnly);
};
