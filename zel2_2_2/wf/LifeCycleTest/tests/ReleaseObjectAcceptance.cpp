// The waveform's releaseObject test through the acceptance harness, against the running
// PseudoWaveform. The test releases the waveform's resources for good: the radio is reset after
// each row that enables it. It passes on the compliant simulated radio with AP0076 PASSED, fails
// on a resource that takes a second releaseObject, and touches nothing unless enabled.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kReleaseObject = "ReleaseObject Test";

const RequirementPairs kPairs = {{kReleaseObject, {"AP0076"}}};

const char* const kEnabled = "PseudoWaveform, 1, true";

constexpr uint32_t kReleaseError = 0xA0005;
constexpr uint32_t kNotEnabled = 0xA0007;

const std::vector<TestCall> kCalls = {{kReleaseObject, kEnabled}};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    resettingAfter({"ReleaseObjectCompliant", kReleaseObject, kEnabled}),
    resettingAfter({"ReleaseObjectSecondAccepted", kReleaseObject, kEnabled, {fault::kWfResourceReleasedStaysActive}, kReleaseError,
                    {{"AP0076", FAILED}}}),
    resettingAfter({"ReleaseObjectTransientButAlive", kReleaseObject, kEnabled, {fault::kWfResourceReleasedRaisesTransient},
                    kReleaseError, {{"AP0076", FAILED}}}),
    resettingAfter({"ReleaseObjectNotExistButAlive", kReleaseObject, kEnabled,
                    {fault::kWfResourceReleasedRaisesObjectNotExist}, kReleaseError, {{"AP0076", FAILED}}}),
    // Any other answer comes from an object that is still there to give it.
    resettingAfter({"ReleaseObjectBadInvOrderButAlive", kReleaseObject, kEnabled,
                    {fault::kWfResourceReleasedRaisesBadInvOrder}, kReleaseError, {{"AP0076", FAILED}}}),
    {"ReleaseObjectNotEnabled", kReleaseObject, "PseudoWaveform, 1, false", {}, kNotEnabled, {{"AP0076", UNTESTED}}},
    {"ReleaseObjectUnknownApplication", kReleaseObject, "NoSuchWaveform, 1, true", {}, 0xA0006, {{"AP0076", UNTESTED}}},
};
// clang-format on

std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> table = kRows;
  for (const auto& [kind, suffix] : radiosUnlikeOurs()) {
    for (const AcceptanceRow& row : passingOn(kCalls, kPairs, kind, suffix))
      table.push_back(resettingAfter(row));
  }
  return table;
}

const Group kGroup = {kPairs, rows(), kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ReleaseObjectAcceptance, kGroup);

}  // namespace
