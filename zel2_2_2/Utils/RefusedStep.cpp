/*
 * Reports a secondary failure for a preparatory call, but only when its code is nonzero and the
 * radio answered it.
 */
#include "Utils/RefusedStep.h"

#include "Utils/CallJudgement.h"

namespace CallJudgement {

void failRefusedStep(CResultsString& results, const char* requirement, uint32_t code,
                     const CommunicationWatch& watch) {
  if (code == 0 || !answered(code, watch)) return;
  report(results, requirement, Verdict::Failed.restsOn(watch), CLogMsg::SECONDARY_REQUIREMENT);
}

}  // namespace CallJudgement
