// "Application releaseObject" through the acceptance harness: the release of the PseudoWaveform
// with everything the release must bring about. Each row uses the waveform up; the group's
// preparation creates it again before the next row. The release whose assembly controller raises
// ReleaseError and the release records under PRODUCER_LOG_LEVEL have a table of their own.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kRelease = "Application releaseObject";

const RequirementPairs kPairs = {
    {kRelease,
     {"OE0076", "OE0131", "OE0132", "OE0133", "OE0136", "OE0138", "OE0139", "OE0140", "OE0141",
      "OE0142", "OE0144", "OE0144-C018", "OE0144-C019", "OE0144-C020", "OE0144-C021"}},
};

const std::vector<std::string> kEventRequirements = {"OE0144", "OE0144-C018", "OE0144-C019",
                                                     "OE0144-C020", "OE0144-C021"};

// Every row releases the waveform the preparation created.
AcceptanceRow releasing(AcceptanceRow row) { return ending(std::move(row), {"application="}); }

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
    // The looks while the release takes effect meet the names gone as the naming service's
    // NotFound, which no line calls a refusal.
    showingNone(releasing({"ReleaseCompliant", kRelease, kWithLog}), {"A look at the"}),
    releasing({"ReleaseWithoutLogChecks", kRelease, kWithoutLog, {}, 0,
               allBut(pairedWith(kPairs, kRelease), {{"OE0142", UNTESTED}})}),
    thenReset(releaseFailing("ReleaseCapacityKept", fault::kAppCapacityKept, 0xC0010, {"OE0136"})),
    thenReset(releaseFailing("ReleaseObjectStaysActive", fault::kAppStaysActive, 0xC003E, {"OE0076"})),
    // Still listed, by a reference whose name no longer answers, long after every delay.
    thenReset(releaseFailing("ReleaseStaysListed", fault::kReleasedAppStaysListed, 0xC003F, {"OE0076"})),
    // The waveform's factory, installed and created under the fault, is found by its SAD whatever
    // its identifier.
    releasing({"ReleaseFactoryIdentifierLowerCase", kRelease, kWithLog, {}, 0, all(pairedWith(kPairs, kRelease), PASSED),
               RadioKind::startedWith(fault::kFactoryIdentifierLowerCase)}),
    // The waveform created on a radio whose creation event carries the identifier in lower case:
    // the release's record and event are looked for under the identifier the application answers.
    releasing({"ReleaseCreatedUnderEventSourceIdLowerCase", kRelease, kWithLog, {}, 0, all(pairedWith(kPairs, kRelease), PASSED),
               RadioKind::startedWith(fault::kAppAddedEventSourceIdLowerCase)}),
    thenReset(releaseFailing("ReleaseNamesKept", fault::kAppReleaseKeepsNames, 0xC0011, {"OE0140"})),
    releaseFailing("ReleaseNotLogged", fault::kAppReleaseNotLogged, 0x30022, {"OE0142"}),
    // The release record there under the identifier in another case: the line names it, the
    // producerId fails, and whether the release was logged is not shown.
    withSecondary(warningOnce(releaseFailing("ReleaseProducerIdLowerCase", fault::kAppLogProducerIdLowerCase, 0x3005B,
                                             {}, {"OE0142"}),
                              {"came with the producerId"}),
                  {{"OE0012", FAILED}}),
    // The identifier answered in lower case, its record and event carrying it as it is: both are
    // judged on the identifier the domain announced when the station created the application, and
    // the answer is charged.
    warningOnce(withSecondary(releasing({"ReleaseIdentifierLowerCase", kRelease, kWithLog, {fault::kAppIdentifierLowerCase}, 0,
                                         all(pairedWith(kPairs, kRelease), PASSED)}),
                              {{"OE0101", FAILED}}),
                {"but the domain announced"}),
    releaseFailing("ReleaseNotAnnounced", fault::kNoObjectRemovedEvent, 0x1E0009, {"OE0144"},
                   {"OE0144-C018", "OE0144-C019", "OE0144-C020", "OE0144-C021"}),
    // The registration step connects its consumer to IDM_Channel: the release's announcement is
    // judged from what ODM_Channel carries, and the registration alone is charged.
    releasing(withSecondary({"ReleaseOdmRegistrationOnIdm", kRelease, kWithLog, {fault::kOdmRegistrationOnIdm}, 0,
                             all(pairedWith(kPairs, kRelease), PASSED)}, {{"OE0338", FAILED}})),
    // An event about the factory says nothing of how the application was described: only the
    // whole check fails, as a removal's.
    showingNone(releaseFailing("ReleaseEventMisdescribed", fault::kAppEventsMisdescribed, 0x1E000B, {"OE0144"},
                               {"OE0144-C018", "OE0144-C019", "OE0144-C020", "OE0144-C021"}),
                {"No Object Added Events found"}),
    thenReset(releaseFailing("ReleaseLeavesConnections", fault::kAppReleaseLeavesConnections, 0xC0010,
                   {"OE0132", "OE0138", "OE0141"})),
    thenReset(releaseFailing("ReleaseSkipsResources", fault::kAppReleaseSkipsResources, 0xC0010, {"OE0139"})),
    releasing({"ReleaseResourceReportLost", kRelease, kWithLog, {fault::kPwResourceReportLost}, 0xC000E,
               {{"OE0131", UNTESTED}, {"OE0133", UNTESTED}, {"OE0076", UNTESTED}, {"OE0142", PASSED}, {"OE0136", PASSED}}}),
    // A release refused with a system exception is the application's answer; nothing else is
    // judged, and the waveform still runs.
    underRules({"ReleaseRefused", kRelease, kWithLog, {}, 0x10007,
                byPlace(pairedWith(kPairs, kRelease), {0})},
               {"CF::Application releaseObject first raise NO_PERMISSION COMPLETED_NO"}),
    // A release answered after the call's time-out is under way when the test undoes what it
    // prepared: the application may refuse the modes' put-back, which judges nothing.
    withSecondary(underRules(releasing({"ReleaseAnsweredLate", kRelease, kWithLog, {}, 0x10007,
                                        all(pairedWith(kPairs, kRelease), UNTESTED), RadioKind::withShortCallTimeout()}),
                             {"CF::Application releaseObject first hold 2500"}),
                  {{"SCA91D1", PASSED}}),
    // Refused after it ran: the answer is judged, and the application it took with it has
    // nothing left to put back.
    showingNone(withSecondary(underRules(releasing({"ReleaseRefusedAfterRelease", kRelease, kWithLog, {}, 0x10007,
                                                    byPlace(pairedWith(kPairs, kRelease), {0})}),
                                         {"CF::Application releaseObject first raise NO_IMPLEMENT COMPLETED_YES"}),
                              {{"SCA91D1", PASSED}}),
                {"may be left"}),
    // A shutdown mode refused before the release: the mode already set is put back and the string
    // port disconnected, or the next test meets a waveform that shuts down and a port taken.
    underRules({"ReleaseShutdownModeRefused", kRelease, kWithLog, {}, 0x1F0003,
                all(pairedWith(kPairs, kRelease), UNTESTED)},
               {"CF::Application configure 3 raise BAD_PARAM COMPLETED_NO"}),
    // A shutdown mode answered but not taken, by the resource through the application or by the
    // factory: the read after it charges the configure, and no release is judged on components
    // that would report nothing.
    warningOnce(givingSecondary(underRules({"ReleaseShutdownModeNotTaken", kRelease, kWithLog, {}, 0x1F0003,
                                            all(pairedWith(kPairs, kRelease), UNTESTED)},
                                           {"answer CF::Application configure 2 not-carried-out"}),
                                {{"SCA91D1", FAILED}}),
                {"PW_OPERATION_MODE to PSEUDO_SHUTDOWN_MODE returned, but its query() answers"}),
    warningOnce(givingSecondary(underRules({"ReleaseFactoryShutdownModeNotTaken", kRelease, kWithLog, {}, 0x1F0003,
                                            all(pairedWith(kPairs, kRelease), UNTESTED)},
                                           {"answer PseudoWaveform::ResourceFactory configure 1 not-carried-out"}),
                                {{"SCA91D1", FAILED}}),
                {"RESOURCEFACTORY_OPERATION_MODE to PSEUDO_SHUTDOWN_MODE returned, but its query() answers"}),
    // Without the application's identifier neither its record nor its event can be told from
    // another's: the release is judged, those two are not.
    releasing(underRules({"ReleaseIdentifierUnanswered", kRelease, kWithLog, {}, 0x90011,
                          allBut(pairedWith(kPairs, kRelease),
                                 with(all({"OE0142"}, UNTESTED), kEventRequirements, UNTESTED))},
                         {"CF::Application _get_identifier first raise TRANSIENT COMPLETED_NO"})),
    // A component's name the naming service refuses to resolve after the release, otherwise than
    // as unbound, does not show the name gone.
    thenReset(underRules(releasing({"ReleaseNameResolveRefused", kRelease, kWithLog, {}, 0xC0011,
                                    allBut(pairedWith(kPairs, kRelease), {{"OE0140", FAILED}})}),
                         {"CosNaming::NamingContextExt resolve 12 raise BAD_PARAM COMPLETED_NO"})),
    // The domain's list refused on the look for the released reference: the list's own
    // requirement fails, and whether the application is still listed is not shown.
    withSecondary(underRules(releasing({"ReleaseListAfterRefused", kRelease, kWithLog, {}, 0xC003F,
                                        allBut(pairedWith(kPairs, kRelease), {{"OE0076", UNTESTED}})}),
                             {"CF::DomainManager _get_applications 4 raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0206", FAILED}}),
    // A DeviceManager whose devices the radio refuses to list is passed over in the search for the
    // pseudo device, with a line that says so.
    warningOnce(underRules(releasing({"ReleaseDeviceListRefused", kRelease, kWithLog}),
                           {"CF::DeviceManager _get_registeredDevices first raise BAD_PARAM COMPLETED_NO"}),
                {"list (registeredDevices)"}),
    // A look made while the release takes effect, refused: it judges nothing, and a line names it.
    warningOnce(underRules(releasing({"ReleaseSettleLookRefused", kRelease, kWithLog}),
                           {"CosNaming::NamingContextExt resolve 10 raise BAD_PARAM COMPLETED_NO"}),
                {"naming service's resolve"}),

    // Radios unlike ours.
    releasing({"ReleaseNoLogService", kRelease, kWithLog, {}, 0x30054,
               allBut(pairedWith(kPairs, kRelease), {{"OE0142", UNTESTED}}), RadioKind::withoutLogService()}),
    releasing({"ReleaseNoEventChannels", kRelease, kWithLog, {}, 0x4000B,
               allBut(pairedWith(kPairs, kRelease), all(kEventRequirements, UNTESTED)), RadioKind::withoutEventChannels()}),
};
// clang-format on

const Group kGroup = {kPairs, kRows, {{kRelease, kWithLog}}, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ApplicationReleaseAcceptance, kGroup);

}  // namespace
