// The component property tests through the acceptance harness, against the radio's own
// ResourceWaveform, whose components are Resources bound in the application's naming context and
// whose properties are typed, none of them writeonly: every paired requirement passes on the
// compliant radio, and components that break a requirement make it FAILED. A configure test may
// leave values it set (a put-back its radio refuses); the radio is reset after them, so that the
// query rows meet the values of the profile.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kQuery = "QueryTest";
const char* const kConfigure = "Resource Configuration Test with Defined Properties";
const char* const kInvalid = "Resource Partial and Invalid Configuration Exceptions";

const RequirementPairs kPairs = {
    {kQuery, {"AP0095", "AP0096", "AP0097", "AP0098"}},
    {kConfigure, {"AP0091", "AP0092"}},
    {kInvalid, {"AP0093", "AP0094"}},
};

const char* const kQueryParams = "(ResourceWaveform, KIVO_INVALID_PROPERTY)";
const char* const kConfigureParams = "(ResourceWaveform)";
const char* const kInvalidParams = "(ResourceWaveform, Empty Param, Empty Param)";

// clang-format off
const std::vector<AcceptanceRow> kCompliant = {
    {"QueryCompliant", kQuery, kQueryParams},
    resettingAfter({"ConfigureCompliant", kConfigure, kConfigureParams}),
    resettingAfter({"InvalidConfigurationCompliant", kInvalid, kInvalidParams}),
};
const std::vector<AcceptanceRow> kFaults = {
    // What the query with no ids leaves out is AP0095's alone: the other queries name their ids.
    passingBut("QueryAllOmitsOne", kPairs, {kQuery, kQueryParams}, {fault::kPwQueryAllOmitsOne}, 0x8000008A,
               {{"AP0095", FAILED}}),
    passingBut("QuerySubsetAnsweredWhole", kPairs, {kQuery, kQueryParams}, {fault::kWfPropertySubsetAnsweredWhole}, 0x8000008A,
               {{"AP0096", FAILED}, {"AP0098", FAILED}}),
    passingBut("QueryAllOmitsLogLevel", kPairs, {kQuery, kQueryParams}, {fault::kWfPropertyQueryAllOmitsLogLevel},
               0x8000008A, {{"AP0095", FAILED}}),
    // A property answered twice, or one not asked for beside the values asked: wrong answers of
    // the query that gave them, whatever its values.
    underRules(passingBut("QueryAllRepeated", kPairs, {kQuery, kQueryParams}, {}, 0x8000008A, {{"AP0095", FAILED}}),
               {"answer CF::Resource query 1 value repeat-entry"}),
    underRules(passingBut("QueryValuesAddedOther", kPairs, {kQuery, kQueryParams}, {}, 0x8000008A,
                          {{"AP0096", FAILED}}),
               {"answer CF::Resource query 3 value add-other-entry"}),
    // A query the component refuses with a system exception is answered, and fails its own
    // requirement alone.
    passingBut("QueryAllRefused", kPairs, {kQuery, kQueryParams}, {fault::kWfPropertyQueryAllRefused}, 0x8000008A,
               {{"AP0095", FAILED}}),
    // The query of some ids refused: failed, and no line calls it untested.
    showingNone(underRules(passingBut("QuerySubsetRefused", kPairs, {kQuery, kQueryParams}, {}, 0x8000008A,
                                      {{"AP0096", FAILED}}),
                           {"CF::Resource query 2 raise BAD_OPERATION COMPLETED_NO"}),
                {"Query with a subset of id/value untested."}),
    // The levels are answered, short of one: the lines say the value differs, not that the
    // property is missing.
    showingNone(passingBut("QueryLogLevelShort", kPairs, {kQuery, kQueryParams}, {fault::kWfPropertyLogLevelAnsweredShort}, 0x8000008A,
                           {{"AP0097", FAILED}}),
                {"PRF Property PRODUCER_LOG_LEVEL not found in query results."}),
    // The levels are a set: answered in another order, they are the levels the PRF gives.
    {"QueryLogLevelsReversed", kQuery, kQueryParams, {fault::kWfLogLevelsReversed}, 0, allPaired(kPairs, kQuery, PASSED)},
    passingBut("QueryDoubleAsFloat", kPairs, {kQuery, kQueryParams}, {fault::kPwDoubleAnsweredAsFloat}, 0x8000008A,
               {{"AP0097", FAILED}}),
    passingBut("QueryUnknownIgnored", kPairs, {kQuery, kQueryParams}, {fault::kWfPropertyUnknownIgnored}, 0x8000008A,
               {{"AP0098", FAILED}}),
    // The refusal must name the id asked: one naming a property the component has refuses another.
    passingBut("QueryUnknownNamesKnown", kPairs, {kQuery, kQueryParams}, {fault::kWfUnknownPropertiesNamesKnown}, 0x8000008A,
               {{"AP0098", FAILED}}),
    {"QueryOneParameter", kQuery, "(ResourceWaveform)", {}, 0x10009, allPaired(kPairs, kQuery, UNTESTED)},
    {"QueryBlankInvalidId", kQuery, "(ResourceWaveform, Empty Param)", {}, 0x80000402, allPaired(kPairs, kQuery, UNTESTED)},
    {"QueryExtraParameter", kQuery, "(ResourceWaveform, KIVO_INVALID_PROPERTY, extra)", {}, 0x80000403,
     allPaired(kPairs, kQuery, UNTESTED)},
    // The first component's SPD left unread for its implementation's property file, which the
    // query checks do not use: every check is made, and what is not known is said.
    warningOnce(underRules({"QueryImplementationPrfUnanswered", kQuery, kQueryParams, {}, 0, allPaired(kPairs, kQuery, PASSED)},
                           {"CF::FileManager exists 2 raise TRANSIENT COMPLETED_NO"}),
                {"The implementation property file of component"}),
    {"ConfigureIgnored", kConfigure, kConfigureParams, {fault::kWfPropertyConfigureIgnored}, 0x80000083,
     allPaired(kPairs, kConfigure, FAILED)},
    resettingAfter({"ConfigureDoubleAsFloat", kConfigure, kConfigureParams, {fault::kPwDoubleAnsweredAsFloat}, 0x80000083,
                    allPaired(kPairs, kConfigure, FAILED)}),
    resettingAfter({"ConfigureQueryRepeatsFirst", kConfigure, kConfigureParams, {fault::kWfPropertyQueryRepeatsFirst},
                    0x80000083, allPaired(kPairs, kConfigure, FAILED)}),
    // A simplesequence the component takes but does not apply.
    // One component's configure takes the values, then raises: its refusal is judged.
    resettingAfter(underRules({"ConfigureRaisedAfterMade", kConfigure, kConfigureParams, {}, 0x80000083,
                               {{"AP0091", FAILED}, {"AP0092", PASSED}}},
                              {"CF::PropertySet configure first raise BAD_PARAM COMPLETED_YES"})),
    // The levels are a set: answered in another order, they are the levels configured.
    resettingAfter({"ConfigureLogLevelsReversed", kConfigure, kConfigureParams, {fault::kWfLogLevelsReversed}, 0,
                    allPaired(kPairs, kConfigure, PASSED)}),
    {"ConfigureLogLevelsFixed", kConfigure, kConfigureParams, {fault::kPwLogLevelsFixed}, 0x80000083,
     allPaired(kPairs, kConfigure, FAILED)},
    {"ConfigureBlankApplication", kConfigure, "(Empty Param)", {}, 0x1C000C, allPaired(kPairs, kConfigure, UNTESTED)},
    {"ConfigureNoApplication", kConfigure, "(NoSuchApplication)", {}, 0x4004B, allPaired(kPairs, kConfigure, UNTESTED)},
    resettingAfter({"InvalidConfigurationSilent", kInvalid, kInvalidParams, {fault::kWfPropertyRefusalsSilent}, 0x10011,
                    {{"AP0093", FAILED}, {"AP0094", FAILED}}}),
    // A refusal naming a refused property twice names more than was refused.
    resettingAfter(underRules(passingBut("PartialListsRefusedTwice", kPairs, {kInvalid, kInvalidParams}, {}, 0x80000091,
                                         {{"AP0093", FAILED}}),
                              {"answer CF::Resource configure 1 value repeat-entry"})),
    resettingAfter(underRules(passingBut("InvalidListsRefusedTwice", kPairs, {kInvalid, kInvalidParams}, {}, 0x8000008E,
                                         {{"AP0094", FAILED}}),
                              {"answer CF::Resource configure 3 value repeat-entry"})),
    // The partial refusal names another property than the one refused: its own line and code,
    // not the InvalidConfiguration's.
    resettingAfter(showingNone(warningOnce(underRules(passingBut("PartialListsOtherId", kPairs, {kInvalid, kInvalidParams}, {},
                                                                 0x80000091, {{"AP0093", FAILED}}),
                                                      {"answer CF::PropertySet configure first value exception-other-id"}),
                                           {"Partial configuration exception does not return invalid properties."}),
                               {"Invalid configuration exception does not return"})),
    passingBut("InvalidConfigurationIgnored", kPairs, {kInvalid, kInvalidParams}, {fault::kWfPropertyConfigureIgnored}, 0x10012,
               {{"AP0093", FAILED}}),
    {"InvalidConfigurationBlankApplication", kInvalid, "(Empty Param, Empty Param, Empty Param)", {}, 0x80000402,
     allPaired(kPairs, kInvalid, UNTESTED)},
};
// clang-format on

const Group kGroup = {kPairs, tableOf(kCompliant, kFaults, kPairs), calls(kCompliant),
                      resourceWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ComponentPropertiesAcceptance, kGroup);

}  // namespace
