// The merge of the pseudo waveform's requirement reports: FAILED wins, PASSED needs both sides to
// have seen the requirement pass, and the merged report is judged once per id, in byte order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/RequirementReports.h"

namespace {

using PseudoWaveform::FAILED_REQ;
using PseudoWaveform::PASSED_REQ;
using PseudoWaveform::UNTESTED_REQ;
using Entry = std::pair<std::string, PseudoWaveform::EReqState>;

PseudoWaveform::ReqReportSeq report(const std::vector<Entry>& entries) {
  PseudoWaveform::ReqReportSeq out;
  out.length(static_cast<CORBA::ULong>(entries.size()));
  for (CORBA::ULong i = 0; i < out.length(); ++i) {
    out[i].req = entries[i].first.c_str();
    out[i].state = entries[i].second;
  }
  return out;
}

std::vector<Entry> entries(const std::vector<PseudoWaveform::ReqReport>& sorted) {
  std::vector<Entry> out;
  for (const auto& entry : sorted) out.emplace_back(entry.req.in(), entry.state);
  return out;
}

TEST(RequirementReportsTest, FailedWinsAndPassedNeedsBothSides) {
  const struct {
    PseudoWaveform::EReqState first, second, merged;
  } cases[] = {
      {PASSED_REQ, PASSED_REQ, PASSED_REQ},       {PASSED_REQ, UNTESTED_REQ, UNTESTED_REQ},
      {UNTESTED_REQ, UNTESTED_REQ, UNTESTED_REQ}, {FAILED_REQ, PASSED_REQ, FAILED_REQ},
      {UNTESTED_REQ, FAILED_REQ, FAILED_REQ},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.merged, requirement_reports::merge(c.first, c.second));
    EXPECT_EQ(c.merged, requirement_reports::merge(c.second, c.first));
  }
}

// The three components' reports of a release, merged into the Resource's and sorted.
TEST(RequirementReportsTest, ThreeReportsMergeIntoOneSortedByRequirement) {
  PseudoWaveform::ReqReportSeq merged = report({{"OE0131", PASSED_REQ}});
  requirement_reports::mergeInto(merged, report({{"OE0131", PASSED_REQ}, {"OE0132", FAILED_REQ}}));
  requirement_reports::mergeInto(merged,
                                 report({{"OE0133", UNTESTED_REQ}, {"OE0131", UNTESTED_REQ}}));
  EXPECT_EQ((std::vector<Entry>{
                {"OE0131", UNTESTED_REQ}, {"OE0132", FAILED_REQ}, {"OE0133", UNTESTED_REQ}}),
            entries(requirement_reports::sortedById(merged)));
}

// A report that names one requirement twice is judged once: its entries merge, none is lost.
TEST(RequirementReportsTest, EntriesOfOneIdBecomeOne) {
  const auto sorted = requirement_reports::sortedById(report({{"SCA2", PASSED_REQ},
                                                              {"OE0139", PASSED_REQ},
                                                              {"SCA2", FAILED_REQ},
                                                              {"OE0138", PASSED_REQ},
                                                              {"OE0139", PASSED_REQ}}));
  EXPECT_EQ(
      (std::vector<Entry>{{"OE0138", PASSED_REQ}, {"OE0139", PASSED_REQ}, {"SCA2", FAILED_REQ}}),
      entries(sorted));
}

}  // namespace
