#pragma once
// The requirement reports the pseudo waveform's components keep of their own creation and release:
// each lists requirement ids with the state the component saw. The station merges the three
// components' reports into one and judges each requirement once.
#include <vector>

#include "PseudoWaveform.hh"

namespace requirement_reports {

// FAILED when either is FAILED, PASSED when both are PASSED, else UNTESTED.
PseudoWaveform::EReqState merge(PseudoWaveform::EReqState first, PseudoWaveform::EReqState second);
// Each entry of `from`, in order, merged into every entry of `into` with its id, or appended.
void mergeInto(PseudoWaveform::ReqReportSeq& into, const PseudoWaveform::ReqReportSeq& from);
// The entries in ascending byte order of their ids; entries of one id become one, their states
// merged, so that no requirement is judged twice.
std::vector<PseudoWaveform::ReqReport> sortedById(const PseudoWaveform::ReqReportSeq& report);

}  // namespace requirement_reports
