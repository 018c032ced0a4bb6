#pragma once
// The rules a run of the sweep is held to, against the plain run of its test:
//  - unanswered (the call raised TRANSIENT or COMM_FAILURE, or its answer came past the call
//    time-out), on the first call or on every call: no requirement FAILED; nothing PASSED that the
//    plain run did not pass; a non-zero status, unless the call was a clean-up call (every check of
//    the plain run still PASSED), which leaves a WRN or ERR line about what was left;
//  - refused (a system exception the radio answered with): never reported as an unanswered call;
//    never every requirement PASSED, unless the call was a clean-up call, which leaves a WRN or ERR
//    line about what was left;
//  - a compliant variation: the plain run's verdicts.
// A rule that matched no call leaves the run as plain: it is not judged.
#include <string>

#include "SweepRun.h"

class SweepJudge {
 public:
  enum class Outcome { Held, CleanUp, NotMet, Broken, NotRun };
  struct Judgement {
    Outcome outcome;
    std::string text;  // "held", or the rule broken and how
  };

  static Judgement judge(const SweepRun& plain, const SweepRun& run);
};
