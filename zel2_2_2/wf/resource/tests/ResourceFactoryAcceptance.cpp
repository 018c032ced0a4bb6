// The waveform's resource factory tests through the acceptance harness, against the running
// PseudoWaveform: creating a resource from an invalid and from a valid id and, last, the release
// and shutdown test, which leaves the waveform's factory shut down (the radio is reset after each
// of its rows). Each passes on the compliant simulated radio with every paired requirement PASSED,
// and under each fault gives its failure code and the FAILED verdict of the requirement it breaks.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kCreateInvalid = "Create a Resource from an Invalid ID Test";
const char* const kCreateValid = "Create a Resource from a Valid ID Test";
const char* const kReleaseShutdown = "Release Resource and Shutdown Resource Test";

const RequirementPairs kPairs = {
    {kCreateInvalid, {"AP0108", "AP0115"}},
    {kCreateValid, {"AP0111"}},
    {kReleaseShutdown, {"AP0118", "AP0119"}},
};

const char* const kApp = "PseudoWaveform";
const char* const kAppNoImplementation = "PseudoWaveform, Empty Param";

constexpr uint32_t kNoExceptionThrown = 0x10011;

// The tests as a run of the group calls them; the destructive one last.
const std::vector<TestCall> kCalls = {
    {kCreateInvalid, kApp}, {kCreateValid, kAppNoImplementation}, {kReleaseShutdown, kApp}};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"CreateInvalidCompliant", kCreateInvalid, kApp},
    {"CreateInvalidCreated", kCreateInvalid, kApp, {fault::kWfResourceCreateAnyId}, 0x90098, all({"AP0108", "AP0115"}, FAILED)},
    {"CreateInvalidNoErrorNumber", kCreateInvalid, kApp, {fault::kWfResourceCreateFailureNoNumber}, 0x90099,
     {{"AP0115", PASSED}, {"AP0108", FAILED}}},
    {"CreateValidCompliant", kCreateValid, kAppNoImplementation},
    {"CreateValidNil", kCreateValid, kAppNoImplementation, {fault::kPwCreateResourceNil}, 0x80008, {{"AP0111", FAILED}}},
    // A release the radio refuses judges nothing, but the resource it may still hold is named.
    resettingAfter(warningOnce(underRules({"CreateValidReleaseRefused", kCreateValid, kAppNoImplementation, {}, 0, {{"AP0111", PASSED}}},
                                          {"PseudoWaveform::ResourceFactory releaseResource 1 raise BAD_PARAM COMPLETED_NO"}),
                               {"releaseResource of"})),
    resettingAfter({"ReleaseShutdownCompliant", kReleaseShutdown, kApp}),
    // The release of the resource the test made, refused: nothing is judged of it, but the
    // resource the factory may still hold is named.
    resettingAfter(warningOnce(underRules({"ReleaseShutdownOwnReleaseRefused", kReleaseShutdown, kApp, {}, 0, {{"AP0118", PASSED}, {"AP0119", PASSED}}},
                                          {"PseudoWaveform::ResourceFactory releaseResource 2 raise BAD_PARAM COMPLETED_NO"}),
                               {"releaseResource of"})),
    resettingAfter({"ReleaseShutdownReleaseAccepted", kReleaseShutdown, kApp, {fault::kWfResourceReleaseAnyId}, kNoExceptionThrown,
                    {{"AP0118", FAILED}, {"AP0119", PASSED}}}),
    resettingAfter({"ReleaseShutdownSecondShutdownAccepted", kReleaseShutdown, kApp, {fault::kPwSecondShutdownAccepted},
                    kNoExceptionThrown, {{"AP0118", PASSED}, {"AP0119", FAILED}}}),
    resettingAfter({"ReleaseShutdownFirstShutdownRefused", kReleaseShutdown, kApp, {fault::kWfResourceShutdownAlwaysFails},
                    0x80005, {{"AP0118", PASSED}, {"AP0119", UNTESTED}}}),
};
// clang-format on

// Radios unlike ours: none of these tests needs the log service or the event channels. The
// release and shutdown test, last on each, leaves its radio to be reset.
std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> table = kRows;
  for (const auto& [kind, suffix] : radiosUnlikeOurs()) {
    for (const AcceptanceRow& row : passingOn(kCalls, kPairs, kind, suffix))
      table.push_back(row.test == kReleaseShutdown ? resettingAfter(row) : row);
  }
  return table;
}

const Group kGroup = {kPairs, rows(), kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ResourceFactoryAcceptance, kGroup);

}  // namespace
