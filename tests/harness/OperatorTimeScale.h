#pragma once
// For the programs that race a slow radio against the station's own waits: the station's waits
// (KIVO_WAIT_SCALE) and the radio's lateness (SIMRADIO_LATE_SCALE) both at one fraction of the
// operator's lengths, so that each race ends as it does for an operator, in that fraction of the
// time. Set before the harness starts; both are read once per process.
#include <cstdlib>

namespace acceptance {

inline bool scaleOperatorTime(const char* fraction) {
  return ::setenv("KIVO_WAIT_SCALE", fraction, 1) == 0 &&
         ::setenv("SIMRADIO_LATE_SCALE", fraction, 1) == 0;
}

}  // namespace acceptance
