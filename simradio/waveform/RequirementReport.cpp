/*
 * Converts checks into the CORBA sequence one for one, in the order given, so an empty list gives
 * an empty report.
 */
#include "waveform/RequirementReport.h"

namespace simradio::waveform {

PseudoWaveform::ReqReportSeq makeRequirementReport(const std::vector<RequirementCheck>& checks) {
  PseudoWaveform::ReqReportSeq report;
  report.length(static_cast<CORBA::ULong>(checks.size()));
  for (CORBA::ULong i = 0; i < report.length(); ++i) {
    report[i].req = checks[i].id;
    report[i].state = checks[i].passed ? PseudoWaveform::PASSED_REQ : PseudoWaveform::FAILED_REQ;
  }
  return report;
}

}  // namespace simradio::waveform
