#pragma once
// Secondary verdicts given on this thread while a hold lives are kept back instead of sent: a test
// that learns only after its calls whether they reached what it judged (a mount another client may
// take away meanwhile) sends them once it knows, or drops them. A hold made inside another keeps
// its own and sends them into the outer one.
//
//   HeldSecondaryVerdicts held;
//   step(results);                     // its secondary verdicts kept back
//   if (!stillThere()) held.drop();    // the destructor sends what is left
#include <string>
#include <vector>

#include "CLogMsg.h"
#include "VerdictBasis.h"

class HeldSecondaryVerdicts {
 public:
  HeldSecondaryVerdicts();
  // Sends what is still held.
  ~HeldSecondaryVerdicts();
  HeldSecondaryVerdicts(const HeldSecondaryVerdicts&) = delete;
  HeldSecondaryVerdicts& operator=(const HeldSecondaryVerdicts&) = delete;

  void send();
  void drop();
  // Drops the held verdicts on this requirement alone: a later step showed what they judged wrong.
  void drop(const std::string& requirement);

  // Whether a hold of this thread took the verdict; CResultsString's, before it sends one.
  static bool take(const std::string& requirement, CLogMsg::EReqStatus status,
                   const VerdictBasis& basis = VerdictBasis());

 private:
  struct Held {
    std::string requirement;
    CLogMsg::EReqStatus status;
    VerdictBasis basis;
  };
  std::vector<Held> held_;
  HeldSecondaryVerdicts* outer_;
};
