// The DomainManager's configure and query tests through the acceptance harness: each passes on
// the compliant simulated radio with every paired requirement PASSED, fails under the fault that
// breaks what it checks with its code and the FAILED verdict of that requirement, passes where the
// radio answers less strictly than the check needs, and ends with a clear result on radios
// without a log service or event channels and on one that dies mid-run.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kConfigure = "DomainManager configure";
const char* const kInvalid = "DomainManager configure InvalidConfiguration";
const char* const kPartial = "DomainManager configure PartialConfiguration";
const char* const kQuery = "DomainManager query";
const char* const kUnknown = "DomainManager query UnknownProperties";

const RequirementPairs kPairs = {
    {kConfigure, {"OE0091", "OE0212-C037"}},  {kInvalid, {"OE0094"}}, {kPartial, {"OE0093"}},
    {kQuery, {"OE0095", "OE0096", "OE0097"}}, {kUnknown, {"OE0098"}},
};

// The fault leaves PRODUCER_LOG_LEVEL other than the radio started with: the levels put back lose
// their last one too.
AcceptanceRow thenReset(AcceptanceRow row) {
  return keeping(std::move(row), {"PRODUCER_LOG_LEVEL="});
}

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"ConfigureCompliant", kConfigure, ""},
    thenReset({"ConfigureLevelLost", kConfigure, "", {fault::kDmLogLevelsConfigureDropsLast}, 0xB001C, {{"OE0091", FAILED}, {"OE0212-C037", PASSED}}}),
    // A configure that changes nothing shows in the query after it: the levels configured are
    // not those the property held.
    {"ConfigureIgnored", kConfigure, "", {fault::kDmConfigureIgnored}, 0xB001C, {{"OE0091", FAILED}, {"OE0212-C037", PASSED}}},
    // An unreadable DMD says nothing of configure, which is not called.
    {"ConfigureDmdMissing", kConfigure, "", {fault::kDmProfileNamesMissingDmd}, 0x40073, {{"OE0212-C037", FAILED}, {"OE0091", UNTESTED}}},
    {"ConfigureUnexpectedParameter", kConfigure, "(surplus)", {}, 0x1000B, allPaired(kPairs, kConfigure, UNTESTED)},

    {"InvalidCompliant", kInvalid, ""},
    {"InvalidAccepted", kInvalid, "", {fault::kDmInvalidConfigureAccepted}, 0xB002B, {{"OE0094", FAILED}}},
    {"InvalidDmdMissing", kInvalid, "", {fault::kDmProfileNamesMissingDmd}, 0x40073, {{"OE0094", UNTESTED}}},
    // The exception names what was refused: ids never sent fail it, the right ones in another
    // order do not.
    {"InvalidListNamesUnsent", kInvalid, "", {fault::kDmRefusedListNamesUnsent}, 0xB0031, {{"OE0094", FAILED}}},
    {"InvalidListReordered", kInvalid, "", {fault::kDmRefusedListReordered}, 0, {{"OE0094", PASSED}}},
    {"InvalidListOtherValues", kInvalid, "", {fault::kDmRefusedListOtherValues}, 0xB0031, {{"OE0094", FAILED}}},

    {"PartialCompliant", kPartial, ""},
    {"PartialAccepted", kPartial, "", {fault::kDmInvalidConfigureAccepted}, 0xB002D, {{"OE0093", FAILED}}},
    {"PartialAsInvalid", kPartial, "", {fault::kDmPartialAsInvalid}, 0xB002E, {{"OE0093", FAILED}}},
    thenReset({"PartialLevelLost", kPartial, "", {fault::kDmLogLevelsConfigureDropsLast}, 0xB001C, {{"OE0093", FAILED}}}),
    // The exception names what was refused, each refused property, in any order; the levels are
    // put back all the same.
    {"PartialListsFirstOnly", kPartial, "", {fault::kDmPartialListsFirstOnly}, 0xB0031, {{"OE0093", FAILED}}},
    {"PartialListNamesUnsent", kPartial, "", {fault::kDmRefusedListNamesUnsent}, 0xB0031, {{"OE0093", FAILED}}},
    {"PartialListReordered", kPartial, "", {fault::kDmRefusedListReordered}, 0, {{"OE0093", PASSED}}},
    {"PartialListOtherValues", kPartial, "", {fault::kDmRefusedListOtherValues}, 0xB0031, {{"OE0093", FAILED}}},
    // The levels put back are looked at: a configure that did not put them back fails it.
    thenReset(givingSecondary(underRules({"PartialPutBackNotCarriedOut", kPartial, "", {}, 0xB001C, {{"OE0093", PASSED}}},
                                         {"answer CF::DomainManager configure 2 not-carried-out"}),
                              {{"OE0091", FAILED}})),
    // A query that does not know PRODUCER_LOG_LEVEL did not answer the property asked for, in
    // both tests alike; its code is said once.
    withSecondary(showingOnce({"PartialLogLevelUnknown", kPartial, "", {fault::kDmLogLevelUnknown}, 0xB001F, {{"OE0093", UNTESTED}}},
                              {"The PRODUCER_LOG_LEVEL property was not found"}),
                  {{"OE0096", FAILED}}),
    withSecondary({"ConfigureLogLevelUnknown", kConfigure, "", {fault::kDmLogLevelUnknown}, 0xB001F, {{"OE0091", UNTESTED}, {"OE0212-C037", PASSED}}},
                  {{"OE0096", FAILED}}),
    // The levels first queried, saved to be put back, holding a 0: no log levels, the configure
    // is not made.
    givingSecondary(underRules({"ConfigureSavedLevelZero", kConfigure, "", {}, 0xB001A, {{"OE0091", UNTESTED}, {"OE0212-C037", PASSED}}},
                               {"answer CF::DomainManager query 1 value minus-one"}),
                    {{"OE0747", FAILED}}),
    // The DMD was read whole before its close: a close left unanswered leaves the read judged.
    withSecondary(underRules({"ConfigureProfileCloseUnanswered", kConfigure, "", {}, 0, {{"OE0091", PASSED}, {"OE0212-C037", PASSED}}},
                             {"CF::File close first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0523", UNTESTED}}),
    // A query or configure left unanswered shows nothing of the domain manager.
    withSecondary(underRules({"ConfigureQueryUnanswered", kConfigure, "", {}, 0xB001F, {{"OE0091", UNTESTED}, {"OE0212-C037", PASSED}}},
                             {"CF::DomainManager query first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0096", UNTESTED}, {"OE0747", UNTESTED}}),
    withSecondary(underRules({"ConfigureUnanswered", kConfigure, "", {}, 0x10007, {{"OE0091", UNTESTED}, {"OE0212-C037", PASSED}}},
                             {"CF::DomainManager configure every raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0091", UNTESTED}, {"OE0096", PASSED}, {"OE0747", PASSED}}),
    withSecondary(underRules({"PartialQueryUnanswered", kPartial, "", {}, 0x10007, {{"OE0093", UNTESTED}}},
                             {"CF::DomainManager query first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0096", UNTESTED}}),

    {"QueryCompliant", kQuery, ""},
    // The one-property query then asks for the PRF's property, which the radio answers.
    {"QueryAllEmpty", kQuery, "", {fault::kDmQueryAllEmpty}, 0xB0016, {{"OE0095", FAILED}, {"OE0097", FAILED}, {"OE0096", PASSED}}},
    // A property answered twice, or with another value than it holds, is not the domain's
    // properties as they are.
    {"QueryAllRepeatsProperty", kQuery, "", {fault::kDmQueryAllRepeatsProperty}, 0xB0016, {{"OE0095", FAILED}, {"OE0097", FAILED}, {"OE0096", PASSED}}},
    {"QueryAllFirstLevelRaised", kQuery, "", {fault::kDmQueryAllFirstLevelRaised}, 0xB0016, {{"OE0095", FAILED}, {"OE0097", FAILED}, {"OE0096", PASSED}}},
    // More than the PRF names is still every property it names.
    {"QueryAllExtraProperty", kQuery, "", {fault::kDmQueryAllExtraProperty}, 0, allPaired(kPairs, kQuery, PASSED)},
    // The query of one property answers that one alone: the property twice fails it.
    underRules({"QuerySingleRepeatsProperty", kQuery, "", {}, 0xB002F, {{"OE0096", FAILED}, {"OE0095", PASSED}, {"OE0097", PASSED}}},
               {"answer CF::DomainManager query 2 value repeat-entry"}),
    {"QueryDmdMissing", kQuery, "", {fault::kDmProfileNamesMissingDmd}, 0x40073, allPaired(kPairs, kQuery, UNTESTED)},

    {"UnknownCompliant", kUnknown, ""},
    {"UnknownAnswered", kUnknown, "", {fault::kDmUnknownPropertyAnswered}, 0xB0029, {{"OE0098", FAILED}}},
  };
  // clang-format on
  const std::vector<TestCall> calls = eachCalledWith(kPairs, "");
  for (auto& row : passingOn(calls, kPairs, RadioKind::withoutLogService(), "NoLogService"))
    rows.push_back(row);
  for (auto& row : passingOn(calls, kPairs, RadioKind::withoutEventChannels(), "NoEventChannels"))
    rows.push_back(row);
  return rows;
}

const Group kGroup = {kPairs, rows(), eachCalledWith(kPairs, "")};

KIVO_ACCEPTANCE_GROUP(DomainManagerConfigureAcceptance, kGroup);

}  // namespace
