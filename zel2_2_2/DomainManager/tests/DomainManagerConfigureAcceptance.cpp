// The DomainManager's configure and query tests through the acceptance harness: each passes on
// the compliant simulated radio with every paired requirement PASSED, fails under the fault that
// breaks what it checks with its code and the FAILED verdict of that requirement, passes where the
// radio answers less strictly than the check needs, and ends with a clear result on radios
// without a log service or event channels and on one that dies mid-run.
#include <gtest/gtest.h>

#include "StationAcceptance.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

const auto PASSED = CLogMsg::PASSED;
const auto FAILED = CLogMsg::FAILED;
const auto UNTESTED = CLogMsg::UNTESTED;

const char* const kNaming = "DomainManager Naming Service Register";
const char* const kConfigure = "DomainManager configure";
const char* const kInvalid = "DomainManager configure InvalidConfiguration";
const char* const kPartial = "DomainManager configure PartialConfiguration";
const char* const kQuery = "DomainManager query";
const char* const kUnknown = "DomainManager query UnknownProperties";

const std::vector<std::pair<std::string, std::vector<std::string>>> kPairs = {
    {kConfigure, {"OE0091", "OE0212-C037"}},  {kInvalid, {"OE0094"}}, {kPartial, {"OE0093"}},
    {kQuery, {"OE0095", "OE0096", "OE0097"}}, {kUnknown, {"OE0098"}},
};

std::vector<ExpectedVerdict> allPaired(const std::string& test, CLogMsg::EReqStatus status) {
  std::vector<ExpectedVerdict> verdicts;
  for (const auto& [name, requirements] : kPairs)
    if (name == test)
      for (const auto& requirement : requirements) verdicts.push_back({requirement, status});
  return verdicts;
}

// The fault leaves PRODUCER_LOG_LEVEL other than the radio started with: the levels put back lose
// their last one too.
AcceptanceRow thenReset(AcceptanceRow row) {
  row.keptByRadio = {"PRODUCER_LOG_LEVEL="};
  row.resetAfter = true;
  return row;
}

// Every test passes with all its requirements on a radio of this kind.
std::vector<AcceptanceRow> passingOn(const std::string& prefix, const RadioKind& kind) {
  std::vector<AcceptanceRow> rows;
  const char* const names[] = {"Configure", "Invalid", "Partial", "Query", "Unknown"};
  for (std::size_t i = 0; i < kPairs.size(); ++i)
    rows.emplace_back(names[i] + prefix, kPairs[i].first, "", std::vector<std::string>{}, 0,
                      allPaired(kPairs[i].first, PASSED), kind);
  return rows;
}

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"ConfigureCompliant", kConfigure, ""},
    thenReset({"ConfigureLevelLost", kConfigure, "", {fault::kDmLogLevelsConfigureDropsLast}, 0xB001C, {{"OE0091", FAILED}, {"OE0212-C037", PASSED}}}),
    // An unreadable DMD says nothing of configure, which is not called.
    {"ConfigureDmdMissing", kConfigure, "", {fault::kDmProfileNamesMissingDmd}, 0x40073, {{"OE0212-C037", FAILED}, {"OE0091", UNTESTED}}},
    {"ConfigureUnexpectedParameter", kConfigure, "(surplus)", {}, 0x1000B, allPaired(kConfigure, UNTESTED)},

    {"InvalidCompliant", kInvalid, ""},
    {"InvalidAccepted", kInvalid, "", {fault::kDmInvalidConfigureAccepted}, 0xB002B, {{"OE0094", FAILED}}},
    {"InvalidDmdMissing", kInvalid, "", {fault::kDmProfileNamesMissingDmd}, 0x40073, {{"OE0094", UNTESTED}}},

    {"PartialCompliant", kPartial, ""},
    {"PartialAccepted", kPartial, "", {fault::kDmInvalidConfigureAccepted}, 0xB002D, {{"OE0093", FAILED}}},
    {"PartialAsInvalid", kPartial, "", {fault::kDmPartialAsInvalid}, 0xB002E, {{"OE0093", FAILED}}},
    thenReset({"PartialLevelLost", kPartial, "", {fault::kDmLogLevelsConfigureDropsLast}, 0xB001C, {{"OE0093", FAILED}}}),
    // The list of what was refused is only warned about.
    {"PartialListsFirstOnly", kPartial, "", {fault::kDmPartialListsFirstOnly}, 0, {{"OE0093", PASSED}}},

    {"QueryCompliant", kQuery, ""},
    // The one-property query then asks for the PRF's property, which the radio answers.
    {"QueryAllEmpty", kQuery, "", {fault::kDmQueryAllEmpty}, 0xB0016, {{"OE0095", FAILED}, {"OE0097", FAILED}, {"OE0096", PASSED}}},
    // More than the PRF names is still every property it names.
    {"QueryAllExtraProperty", kQuery, "", {fault::kDmQueryAllExtraProperty}, 0, allPaired(kQuery, PASSED)},
    {"QueryDmdMissing", kQuery, "", {fault::kDmProfileNamesMissingDmd}, 0x40073, allPaired(kQuery, UNTESTED)},

    {"UnknownCompliant", kUnknown, ""},
    {"UnknownAnswered", kUnknown, "", {fault::kDmUnknownPropertyAnswered}, 0xB0029, {{"OE0098", FAILED}}},
  };
  // clang-format on
  for (auto& row : passingOn("NoLogService", RadioKind::withoutLogService())) rows.push_back(row);
  for (auto& row : passingOn("NoEventChannels", RadioKind::withoutEventChannels()))
    rows.push_back(row);
  return rows;
}

StationAcceptance& acceptance() {
  return StationAcceptance::shared("Zel2_2_2", {{kNaming, "(DomainManager)"}});
}

class DomainManagerConfigureAcceptance : public ::testing::TestWithParam<AcceptanceRow> {};

TEST_P(DomainManagerConfigureAcceptance, Row) { acceptance().check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Each, DomainManagerConfigureAcceptance, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<AcceptanceRow>& info) {
                           return info.param.name;
                         });

TEST(DomainManagerConfigureRegistration, EveryTestPairsItsRequirementsInOrder) {
  acceptance();
  for (const auto& [test, requirements] : kPairs)
    EXPECT_EQ(requirements, StationAcceptance::pairedRequirements(test)) << test;
}

// A Core Framework that dies in the middle of any of these tests: each ends with a clear result
// and the run goes on to the next.
TEST(DomainManagerConfigureDyingRadio, EveryTestEndsWithAClearResult) {
  std::vector<TestCall> calls;
  for (const auto& [test, requirements] : kPairs) calls.push_back({test, ""});
  acceptance().checkDyingRadio(calls);
}

}  // namespace
