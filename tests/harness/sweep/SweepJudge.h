#pragma once
// The rules a run of the sweep is held to, against the plain run of its test. X is the call, or
// the calls, the rule acted on (the radio's record marks them); a verdict rests on X when the calls
// it names include it (VerdictBasis).
//  - unanswered X (TRANSIENT, COMM_FAILURE, or the answer held past the call time-out):
//    no verdict, primary or secondary, rests on X; every requirement whose plain verdict rests on X
//    gets none; every other requirement keeps its plain verdict, or gets none when its plain
//    verdict rests on a call after X (or on the station's own work) that X's silence skipped;
//    no secondary FAILED the plain run did not give; a non-zero status, or, when no primary
//    verdict of the plain run rests on X (a clean-up call: a step of set-up or clean-up only
//    secondary verdicts judge), a WRN or ERR line the plain run does not hold that names X's
//    operation (or the word inflected) or the object it was called on;
//  - refused X (a system exception before or after the operation ran, or a value the station's
//    ORB refuses on receipt): no verdict resting on X PASSED; of the requirements resting on X
//    (in the plain run or in this one) one at least FAILED, and the others FAILED or got none;
//    no verdict FAILED that does not rest on X (nor one the plain run gave resting on nothing
//    that could tell); nothing PASSED that the plain run did not pass; no line calls a call
//    unanswered; a clean-up call as above;
//  - a compliant variation: the plain run's verdicts, and no secondary FAILED the plain run did
//    not give;
//  - a changed answer of X (another object's, an old one, one not carried out or carried out
//    twice, a value changed): of the requirements resting on X (primary or secondary, in the plain
//    run or this one) one at least FAILED, or got no verdict with a new WRN or ERR line that names
//    X's operation or object (where a compliant answer cannot be told from the changed one); no
//    verdict FAILED that does not rest on X; nothing PASSED that the plain run did not pass.
// A rule that acted on no call is not met, and its run is not judged; so is an answer change that
// found nothing to act on in the call it met. A verdict whose basis names
// nothing cannot be held to X: where a rule needs to know what it rests on, it breaks the rule;
// while the plain run holds a primary one, no call is told a clean-up.
#include <string>

#include "SweepRun.h"

class SweepJudge {
 public:
  // Decided: an answer change the decisions name compliant where it was made, not judged.
  enum class Outcome { Held, CleanUp, NotMet, Broken, Intermittent, NotApplicable, NotRun, Decided };
  struct Judgement {
    Outcome outcome;
    std::string text;  // "held", or the rule broken and how
  };

  static Judgement judge(const SweepRun& plain, const SweepRun& run);
  // The requirements resting on the ruled calls, in the plain run or in this one, and what each
  // became: "OE0544 P->F, secondary OE0012 F"; "none" when no verdict rests on them.
  static std::string resting(const SweepRun& plain, const SweepRun& run);
};
