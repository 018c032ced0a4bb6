// The Application tests that release the PseudoWaveform, through the acceptance harness: its
// release with everything the release must bring about, a release whose assembly controller raises
// ReleaseError, and the release records under the application's PRODUCER_LOG_LEVEL. Each uses the
// waveform up; the group's preparation creates it again before the next row.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kRelease = "Application releaseObject";
const char* const kReleaseError = "Application releaseObject ReleaseError";
const char* const kLogLevel = "Application PRODUCER_LOG_LEVEL";

// The log service by name, its delay, and the seconds to wait after each release.
const char* const kLogLevelParams = "(Log, Empty Param, Empty Param, Empty Param, 1, 1)";

const RequirementPairs kPairs = {
    {kRelease,
     {"OE0076", "OE0131", "OE0132", "OE0133", "OE0136", "OE0138", "OE0139", "OE0140", "OE0141",
      "OE0142", "OE0144", "OE0144-C018", "OE0144-C019", "OE0144-C020", "OE0144-C021"}},
    {kReleaseError, {"OE0128", "OE0143", "OE0149", "OE0149-C006"}},
    {kLogLevel, {"OE0011", "OE0012", "OE0747"}},
};

const std::vector<std::string> kEventRequirements = {"OE0144", "OE0144-C018", "OE0144-C019",
                                                     "OE0144-C020", "OE0144-C021"};

// Every row releases the waveform the preparation created.
AcceptanceRow releasing(AcceptanceRow row) { return consuming(std::move(row), {"application="}); }

// A row whose fault leaves the radio as later rows cannot use it (capacity kept, connections left
// made): the radio is reset after it.
AcceptanceRow thenReset(AcceptanceRow row) {
  row.resetAfter = true;
  return row;
}

// A release row whose fault fails the requirements named and passes the others of the test.
AcceptanceRow releaseFailing(const char* name, const char* fault, uint32_t status,
                             const std::vector<std::string>& failed,
                             const std::vector<std::string>& untested = {}) {
  return releasing(
      {name,
       kRelease,
       kWithLog,
       {fault},
       status,
       allBut(pairedWith(kPairs, kRelease), with(all(failed, FAILED), untested, UNTESTED))});
}

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // Application releaseObject
    releasing({"ReleaseCompliant", kRelease, kWithLog}),
    releasing({"ReleaseWithoutLogChecks", kRelease, kWithoutLog, {}, 0,
               allBut(pairedWith(kPairs, kRelease), {{"OE0142", UNTESTED}})}),
    thenReset(releaseFailing("ReleaseCapacityKept", fault::kAppCapacityKept, 0xC0010, {"OE0136"})),
    thenReset(releaseFailing("ReleaseObjectStaysActive", fault::kAppStaysActive, 0xC003E, {"OE0076"})),
    thenReset(releaseFailing("ReleaseNamesKept", fault::kAppReleaseKeepsNames, 0xC0011, {"OE0140"})),
    releaseFailing("ReleaseNotLogged", fault::kAppReleaseNotLogged, 0x30022, {"OE0142"}),
    releaseFailing("ReleaseNotAnnounced", fault::kNoObjectRemovedEvent, 0x1E0009, {"OE0144"},
                   {"OE0144-C018", "OE0144-C019", "OE0144-C020", "OE0144-C021"}),
    releaseFailing("ReleaseEventMisdescribed", fault::kAppEventsMisdescribed, 0x1E000A,
                   {"OE0144", "OE0144-C018", "OE0144-C019", "OE0144-C020", "OE0144-C021"}),
    thenReset(releaseFailing("ReleaseLeavesConnections", fault::kAppReleaseLeavesConnections, 0xC0010,
                   {"OE0132", "OE0138", "OE0141"})),
    thenReset(releaseFailing("ReleaseSkipsResources", fault::kAppReleaseSkipsResources, 0xC0010, {"OE0139"})),
    releasing({"ReleaseResourceReportLost", kRelease, kWithLog, {fault::kPwResourceReportLost}, 0xC000E,
               {{"OE0131", UNTESTED}, {"OE0133", UNTESTED}, {"OE0076", UNTESTED}, {"OE0142", PASSED}, {"OE0136", PASSED}}}),

    // Application releaseObject ReleaseError: the domain manager's record of the lookup that follows
    // the release is there, none of the application's (0x30021).
    releasing({"ReleaseErrorCompliant", kReleaseError, kWithLog}),
    releasing({"ReleaseErrorWithoutLogChecks", kReleaseError, kWithoutLog, {}, 0,
               {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0149-C006", PASSED}, {"OE0143", UNTESTED}}}),
    releasing({"ReleaseErrorNoMessage", kReleaseError, kWithLog, {fault::kPwReleaseErrorNoMessage}, 0xC0036,
               {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0149-C006", FAILED}, {"OE0143", PASSED}}}),
    releasing({"ReleaseErrorSwallowed", kReleaseError, kWithLog, {fault::kAppControllerExceptionsSwallowed}, 0x10011,
               {{"OE0128", FAILED}, {"OE0149", FAILED}, {"OE0149-C006", UNTESTED}}}),
    releasing({"ReleaseErrorNotLogged", kReleaseError, kWithLog, {fault::kAppReleaseNotLogged}, 0x30021,
               {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0143", FAILED}}}),

    // Application PRODUCER_LOG_LEVEL
    releasing({"LogLevelCompliant", kLogLevel, kLogLevelParams}),
    releasing({"LogLevelRecordWhileDisabled", kLogLevel, kLogLevelParams, {fault::kAppReleaseRecordUnfiltered}, 0xC0047,
               {{"OE0011", FAILED}, {"OE0747", PASSED}, {"OE0012", UNTESTED}}}),
    releasing({"LogLevelNoRecordWhileEnabled", kLogLevel, kLogLevelParams, {fault::kAppReleaseNotLogged}, 0xC0048,
               {{"OE0011", FAILED}, {"OE0012", FAILED}, {"OE0747", PASSED}}}),
    releasing({"LogLevelNotDisabled", kLogLevel, kLogLevelParams, {fault::kPwLogLevelsFixed}, 0xC0046,
               {{"OE0747", FAILED}, {"OE0011", UNTESTED}, {"OE0012", UNTESTED}}}),

    // Radios unlike ours.
    releasing({"ReleaseNoLogService", kRelease, kWithLog, {}, 0x30054,
               allBut(pairedWith(kPairs, kRelease), {{"OE0142", UNTESTED}}), RadioKind::withoutLogService()}),
    releasing({"ReleaseNoEventChannels", kRelease, kWithLog, {}, 0x4000B,
               allBut(pairedWith(kPairs, kRelease), all(kEventRequirements, UNTESTED)), RadioKind::withoutEventChannels()}),
    releasing({"ReleaseErrorNoLogService", kReleaseError, kWithLog, {}, 0x30054,
               {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0149-C006", PASSED}, {"OE0143", UNTESTED}}, RadioKind::withoutLogService()}),
    releasing({"ReleaseErrorNoEventChannels", kReleaseError, kWithLog, {}, 0, {}, RadioKind::withoutEventChannels()}),
    releasing({"LogLevelNoLogService", kLogLevel, kLogLevelParams, {}, 0x30054, all({"OE0011", "OE0012", "OE0747"}, UNTESTED),
               RadioKind::withoutLogService()}),
    releasing({"LogLevelNoEventChannels", kLogLevel, kLogLevelParams, {}, 0, {}, RadioKind::withoutEventChannels()}),
};
// clang-format on

// The tests as a run of the group calls them: the PRODUCER_LOG_LEVEL test creates its own waveform.
const std::vector<TestCall> kCalls = {
    {kRelease, kWithLog}, {kReleaseError, kWithLog}, {kLogLevel, kLogLevelParams}};

const Group kGroup = {kPairs, kRows, kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ApplicationReleaseAcceptance, kGroup);

}  // namespace
