/*
 * Holds back secondary requirement verdicts until they are sent or dropped. Holds nest per thread:
 * each remembers the one outside it, and take() stores a verdict in the innermost, or returns
 * false when there is none so that the caller handles it.
 */
#include "HeldSecondaryVerdicts.h"

#include <algorithm>

#include "CResultsString.h"

namespace {

thread_local HeldSecondaryVerdicts* innermost = nullptr;

}  // namespace

HeldSecondaryVerdicts::HeldSecondaryVerdicts() : outer_(innermost) { innermost = this; }

HeldSecondaryVerdicts::~HeldSecondaryVerdicts() {
  send();
  // Holds must end on their own thread in reverse order of creation, or this would restore the
  // wrong one.
  innermost = outer_;
}

void HeldSecondaryVerdicts::send() {
  // Sent as if this hold were gone: into the outer hold, or out.
  HeldSecondaryVerdicts* const self = innermost;
  innermost = outer_;
  CResultsString results;
  for (const Held& verdict : held_)
    results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, verdict.requirement, verdict.status,
                      verdict.basis);
  // The hold is still alive after an explicit send(), so it goes back to collecting.
  innermost = self;
  held_.clear();
}

void HeldSecondaryVerdicts::drop() { held_.clear(); }

void HeldSecondaryVerdicts::drop(const std::string& requirement) {
  held_.erase(
      std::remove_if(held_.begin(), held_.end(),
                     [&](const Held& verdict) { return verdict.requirement == requirement; }),
      held_.end());
}

bool HeldSecondaryVerdicts::take(const std::string& requirement, CLogMsg::EReqStatus status,
                                 const VerdictBasis& basis) {
  if (!innermost) return false;
  innermost->held_.push_back({requirement, status, basis});
  return true;
}
