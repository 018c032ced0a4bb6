/*
 * Combines requirement reports so that each id ends with one state. Both mergeInto and sortedById
 * settle repeated ids through merge, whose result does not depend on the order of the states:
 * FAILED outweighs UNTESTED, which outweighs PASSED.
 */
#include "support/RequirementReports.h"

#include <algorithm>
#include <cstring>

namespace requirement_reports {

PseudoWaveform::EReqState merge(PseudoWaveform::EReqState first, PseudoWaveform::EReqState second) {
  if (first == PseudoWaveform::FAILED_REQ || second == PseudoWaveform::FAILED_REQ)
    return PseudoWaveform::FAILED_REQ;
  // UNTESTED is not neutral: PASSED with UNTESTED gives UNTESTED, so one component that saw
  // nothing withholds the pass.
  if (first != PseudoWaveform::UNTESTED_REQ && second != PseudoWaveform::UNTESTED_REQ)
    return PseudoWaveform::PASSED_REQ;
  return PseudoWaveform::UNTESTED_REQ;
}

void mergeInto(PseudoWaveform::ReqReportSeq& into, const PseudoWaveform::ReqReportSeq& from) {
  for (CORBA::ULong i = 0; i < from.length(); ++i) {
    bool found = false;
    // The scan runs on after a match, so repeated ids already in into all take the new state. An
    // id repeated in from is appended once, then merged into that entry.
    for (CORBA::ULong k = 0; k < into.length(); ++k) {
      if (std::strcmp(into[k].req.in(), from[i].req.in()) != 0) continue;
      into[k].state = merge(into[k].state, from[i].state);
      found = true;
    }
    if (found) continue;
    const CORBA::ULong length = into.length();
    into.length(length + 1);
    into[length] = from[i];
  }
}

std::vector<PseudoWaveform::ReqReport> sortedById(const PseudoWaveform::ReqReportSeq& report) {
  std::vector<PseudoWaveform::ReqReport> entries;
  for (CORBA::ULong i = 0; i < report.length(); ++i) entries.push_back(report[i]);
  auto byId = [](const PseudoWaveform::ReqReport& a, const PseudoWaveform::ReqReport& b) {
    return std::strcmp(a.req.in(), b.req.in()) < 0;
  };
  // Sorting brings equal ids together, which is why the loop below compares with the last merged
  // entry only. B PASSED, A PASSED, B UNTESTED becomes A PASSED, B UNTESTED.
  std::stable_sort(entries.begin(), entries.end(), byId);
  std::vector<PseudoWaveform::ReqReport> merged;
  for (const auto& entry : entries) {
    if (!merged.empty() && std::strcmp(merged.back().req.in(), entry.req.in()) == 0)
      merged.back().state = merge(merged.back().state, entry.state);
    else
      merged.push_back(entry);
  }
  return merged;
}

}  // namespace requirement_reports
