#pragma once
// A component's report of the requirements it observed: each one PASSED when its observation
// held, FAILED when not. A component lists only what it checks itself, since an UNTESTED entry
// would turn another component's PASSED into UNTESTED at the station.
#include <string>
#include <vector>

#include "PseudoWaveform.hh"

namespace simradio::waveform {

struct RequirementCheck {
  const char* id;
  bool passed;
};

PseudoWaveform::ReqReportSeq makeRequirementReport(const std::vector<RequirementCheck>& checks);

}  // namespace simradio::waveform
