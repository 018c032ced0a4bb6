// The waveform's resource tests through the acceptance harness, against the running PseudoWaveform:
// stopping and restarting each resource, and the identifiers of the resource factory and of a
// resource. Each passes on the compliant simulated radio with every paired requirement PASSED, and
// under each fault gives its failure code and the FAILED verdict of the requirement it breaks.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kStop = "Resource Stop Operation Test";
const char* const kFactoryId = "Verify ResourceFactory ID Test";
const char* const kResourceId = "Verify Resource ID Test";

const RequirementPairs kPairs = {
    {kStop, {"AP0704"}},
    {kFactoryId, {"AP0705"}},
    {kResourceId, {"AP0101"}},
};

const char* const kApp = "PseudoWaveform";
const char* const kAppResource = "PseudoWaveform, DCE:12345678-1001-1000-8000-00A0C9E780D8";

constexpr uint32_t kUnexpectedParameters = 0x80000403;
constexpr uint32_t kMissingParameter = 0x10009;

// The tests as a run of the group calls them.
const std::vector<TestCall> kCalls = {
    {kStop, kApp}, {kFactoryId, kApp}, {kResourceId, kAppResource}};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"StopCompliant", kStop, kApp},
    {"StopStopError", kStop, kApp, {fault::kWfResourceStopError}, 0x90095, {{"AP0704", FAILED}}},
    // A component's profile unread for a call left unanswered: no verdict on it, and a status.
    underRules({"StopProfileUnanswered", kStop, kApp, {}, 0x10007, {{"AP0704", UNTESTED}}},
               {"CF::FileManager exists first raise COMM_FAILURE COMPLETED_NO"}),
    // The stopped component's query of one id refused: failed, and no line calls it untested.
    showingNone(underRules({"StopSubsetQueryRefused", kStop, kApp, {}, 0x90095, {{"AP0704", FAILED}}},
                           {"CF::Resource query 2 raise BAD_OPERATION COMPLETED_NO"}),
                {"Query with a subset of id/value untested."}),
    // A stopped component's query that answers more than was asked, or not the value just
    // configured, is a wrong answer of the resource's.
    underRules({"StopSubsetQueryRepeated", kStop, kApp, {}, 0x90095, {{"AP0704", FAILED}}},
               {"answer PseudoWaveform::AssemblyController query 2 value repeat-entry"}),
    underRules({"StopConfiguredValueChanged", kStop, kApp, {}, 0x90095, {{"AP0704", FAILED}}},
               {"answer PseudoWaveform::AssemblyController query 4 value negated"}),
    {"FactoryIdCompliant", kFactoryId, kApp},
    {"FactoryIdBare", kFactoryId, kApp, {fault::kWfResourceFactoryIdentifierBare}, 0x8000C, {{"AP0705", FAILED}}},
    {"FactoryIdExtraParameter", kFactoryId, "PseudoWaveform, more", {}, kUnexpectedParameters, {{"AP0705", UNTESTED}}},
    {"ResourceIdCompliant", kResourceId, kAppResource},
    {"ResourceIdBare", kResourceId, kAppResource, {fault::kWfResourceIdentifierBare}, 0x90006, {{"AP0101", FAILED}}},
    // Another case is another identifier, and the line names both.
    warningOnce({"ResourceIdLowerCase", kResourceId, kAppResource, {fault::kWfResourceIdentifierLowerCase}, 0x90006, {{"AP0101", FAILED}}},
                {"is not the identifier"}),
    {"ResourceIdOneParameter", kResourceId, kApp, {}, kMissingParameter, {{"AP0101", UNTESTED}}},
};
// clang-format on

// Radios unlike ours: none of these tests needs the log service or the event channels.
std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> table = kRows;
  addPassingOnRadiosUnlikeOurs(table, kCalls, kPairs);
  return table;
}

const Group kGroup = {kPairs, rows(), kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ResourceAcceptance, kGroup);

}  // namespace
