#pragma once
// The answer runs of a test, from the calls its plain run's verdicts rest on (their bases, primary
// and secondary): for each such call, each change of its answer the radio takes for the call's
// operation (its types can hold what the change acts on: simradio/common/OperationTypes.h), one run
// with that change alone set through the radio's `answer` line. The slice takes one call per
// change, the first its test made that the change applies to.
//
// A verdict names a call by the interface the radio's record gives its object and which call of
// that pair it was; the radio counts the calls of a rule on an interface on the servants of derived
// interfaces too. The line's number is the aimed call's among those.
#include <functional>
#include <string>
#include <vector>

#include "SweepRun.h"

class AnswerPlan {
 public:
  static constexpr const char* kAnotherObject = "another-object";
  static constexpr const char* kOldAnswer = "old-answer";
  static constexpr const char* kNotCarriedOut = "not-carried-out";
  static constexpr const char* kTwice = "twice";

  // Every change the radio knows, in its words: the four of the call, then `value CHANGE` for
  // each of the value changes (simradio/README.md, "Answer changes").
  static const std::vector<std::string>& changes();
  // The value changes alone, as the radio lists them when it refuses an unknown one.
  static const std::vector<std::string>& valueChanges();

  struct Aimed {
    RadioCall call;
    // Which call the radio's line selects: its number among the calls the radio counts for a
    // rule on the call's interface; 0 when the plain run's record holds no such call.
    unsigned long which = 0;
  };
  using Implements = std::function<bool(const std::string& derived, const std::string& base)>;
  // The calls the plain run's verdicts rest on, each once, in the order the record holds them
  // (those it does not hold last).
  static std::vector<Aimed> aimedCalls(const SweepRun& plain, const Implements& implements);

  struct AnswerRun {
    Aimed aimed;
    std::string change;  // "another-object", "value drop-entry"
    // The words after "answer" of the radio's control line.
    std::string line() const;
  };
  // Whether the radio takes the change for the call's operation.
  using Applies = std::function<bool(const RadioCall& call, const std::string& change)>;
  // The slice tries a change on at most this many calls, until one run of it acts.
  static constexpr std::size_t kSliceTries = 3;
  // The runs over the calls. `wanted`: the changes to plan (empty: every one); `slice`: for each
  // change in turn, the first call it applies to of each of the first kSliceTries operations, of
  // which the slice makes the runs until one acts. A call the record does not hold, an old answer of the first call the line
  // counts (nothing is kept before it), an attribute's read carried out twice (a read carries
  // nothing out: its second answer is its first) and a oneway call get none.
  static std::vector<AnswerRun> of(const std::vector<Aimed>& calls, const Applies& applies,
                                   bool slice, const std::vector<std::string>& wanted = {});
};
