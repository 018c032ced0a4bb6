#pragma once
// A call made only to reach what a check judges (a reference, a list to look in, a profile): when
// the radio answered it with an exception or a value our ORB refused, the call's own requirement
// fails, as a secondary verdict resting on it, and the check it led to is the caller's to leave
// unmade. Nothing when it returned, went unanswered or was never made: a step that only leads
// somewhere is never PASSED for it.
//
//   const CommunicationWatch read;
//   if (const uint32_t code = manager.registeredDevices(devices.out(), results)) {
//     CallJudgement::failRefusedStep(results, "OE0471", code, read);
//     return code;
//   }
#include <cstdint>

#include "CResultsString.h"
#include "Utils/CommunicationWatch.h"

namespace CallJudgement {

void failRefusedStep(CResultsString& results, const char* requirement, uint32_t code,
                     const CommunicationWatch& watch);

}  // namespace CallJudgement
