// The component property tests through the acceptance harness, against the running
// PseudoWaveform. Of its components only the assembly controller is a Resource the application's
// naming contexts reach (its factory is no Resource, the Resource the factory makes is not
// bound), and the controller has a writeonly property: the tests leave their requirements
// UNTESTED on the compliant radio, judging the controller alone, and a controller that breaks a
// requirement makes it FAILED.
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

const char* const kQueryParams = "(PseudoWaveform, KIVO_INVALID_PROPERTY)";
const char* const kConfigureParams = "(PseudoWaveform)";
const char* const kInvalidParams = "(PseudoWaveform, Empty Param, Empty Param)";

// clang-format off
const std::vector<AcceptanceRow> kCompliant = {
    {"QueryCompliant", kQuery, kQueryParams, {}, 0x8000008B, allPaired(kPairs, kQuery, UNTESTED)},
    {"ConfigureCompliant", kConfigure, kConfigureParams, {}, 0x80000085, allPaired(kPairs, kConfigure, UNTESTED)},
    // The test leaves the controller's first configurable property changed.
    resettingAfter({"InvalidConfigurationCompliant", kInvalid, kInvalidParams, {}, 0x80000085,
                    allPaired(kPairs, kInvalid, UNTESTED)}),
};
const std::vector<AcceptanceRow> kFaults = {
    {"QueryUnknownIgnored", kQuery, kQueryParams, {fault::kWfPropertyUnknownIgnored}, 0x8000008A,
     {{"AP0095", UNTESTED}, {"AP0096", UNTESTED}, {"AP0097", UNTESTED}, {"AP0098", FAILED}}},
    {"QueryDoubleAsFloat", kQuery, kQueryParams, {fault::kPwDoubleAnsweredAsFloat}, 0x8000008A,
     {{"AP0095", UNTESTED}, {"AP0096", UNTESTED}, {"AP0097", FAILED}, {"AP0098", UNTESTED}}},
    {"QueryOneParameter", kQuery, "(PseudoWaveform)", {}, 0x10009, allPaired(kPairs, kQuery, UNTESTED)},
    {"QueryBlankInvalidId", kQuery, "(PseudoWaveform, Empty Param)", {}, 0x80000402, allPaired(kPairs, kQuery, UNTESTED)},
    {"QueryExtraParameter", kQuery, "(PseudoWaveform, KIVO_INVALID_PROPERTY, extra)", {}, 0x80000403,
     allPaired(kPairs, kQuery, UNTESTED)},
    {"ConfigureBlankApplication", kConfigure, "(Empty Param)", {}, 0x1C000C, allPaired(kPairs, kConfigure, UNTESTED)},
    {"ConfigureNoApplication", kConfigure, "(NoSuchApplication)", {}, 0x4004B, allPaired(kPairs, kConfigure, UNTESTED)},
    resettingAfter({"InvalidConfigurationSilent", kInvalid, kInvalidParams, {fault::kWfPropertyRefusalsSilent}, 0x10011,
                    {{"AP0093", FAILED}, {"AP0094", FAILED}}}),
    {"InvalidConfigurationBlankApplication", kInvalid, "(Empty Param, Empty Param, Empty Param)", {}, 0x80000402,
     allPaired(kPairs, kInvalid, UNTESTED)},
};
// clang-format on

const Group kGroup = {kPairs, tableOf(kCompliant, kFaults, kPairs), calls(kCompliant),
                      pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ComponentPropertiesAcceptance, kGroup);

}  // namespace
