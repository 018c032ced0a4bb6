// The Application tests of what a release writes to the log, through the acceptance harness: a
// release whose assembly controller raises ReleaseError, and the release records under the
// application's PRODUCER_LOG_LEVEL. Each row uses the waveform up; the group's preparation creates
// it again before the next row.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kReleaseError = "Application releaseObject ReleaseError";
const char* const kLogLevel = "Application PRODUCER_LOG_LEVEL";

// The log service by name, its delay, and the seconds to wait after each release.
const char* const kLogLevelParams = "(Log, Empty Param, Empty Param, Empty Param, 1, 1)";

const RequirementPairs kPairs = {
    {kReleaseError, {"OE0128", "OE0143", "OE0149", "OE0149-C006"}},
    {kLogLevel, {"OE0011", "OE0012", "OE0747"}},
};

// Every row releases the waveform the preparation created.
AcceptanceRow releasing(AcceptanceRow row) { return ending(std::move(row), {"application="}); }

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // Application releaseObject ReleaseError: the domain manager's record of the lookup that follows
    // the release is there, none of the application's (0x30021).
    releasing({"ReleaseErrorCompliant", kReleaseError, kWithLog}),
    releasing({"ReleaseErrorWithoutLogChecks", kReleaseError, kWithoutLog, {}, 0,
               {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0149-C006", PASSED}, {"OE0143", UNTESTED}}}),
    releasing({"ReleaseErrorNoMessage", kReleaseError, kWithLog, {fault::kPwReleaseErrorNoMessage}, 0xC0036,
               {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0149-C006", FAILED}, {"OE0143", PASSED}}}),
    releasing({"ReleaseErrorSwallowed", kReleaseError, kWithLog, {fault::kAppControllerExceptionsSwallowed}, 0x10011,
               {{"OE0128", FAILED}, {"OE0149", FAILED}, {"OE0149-C006", UNTESTED}}}),
    releasing({"ReleaseErrorFactoryIdentifierLowerCase", kReleaseError, kWithLog, {}, 0,
               all(pairedWith(kPairs, kReleaseError), PASSED), RadioKind::startedWith(fault::kFactoryIdentifierLowerCase)}),
    // The application's identifier read before the release held past the time-out: the released
    // application answers until that call is over, and refuses the put-back of its mode, which
    // judges nothing and warns.
    withSecondary(warningOnce(underRules(releasing({"ReleaseErrorIdentifierLate", kReleaseError, kWithLog, {}, 0xC0037,
                                        {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0149-C006", PASSED}, {"OE0143", UNTESTED}},
                                        RadioKind::withShortCallTimeout()}),
                                         {"CF::Application _get_identifier first hold 2500"}),
                              {"may stay in the mode PSEUDO_RELEASE_ERROR"}),
                  {{"OE0091", PASSED}}),
    // The release left unanswered: neither the exception nor the log record is judged.
    underRules(releasing({"ReleaseErrorReleaseUnanswered", kReleaseError, kWithLog, {}, 0x10007,
                          all(pairedWith(kPairs, kReleaseError), UNTESTED)}),
               {"CF::Application releaseObject every raise TRANSIENT COMPLETED_NO"}),
    withSecondary(underRules(releasing({"ReleaseErrorReleaseAnsweredLate", kReleaseError, kWithLog, {}, 0x10007,
                                        all(pairedWith(kPairs, kReleaseError), UNTESTED), RadioKind::withShortCallTimeout()}),
                             {"CF::Application releaseObject first hold 2500"}),
                  {{"OE0091", PASSED}}),
    // The release made, then answered with a system exception in place of ReleaseError: the
    // answer is judged, the application it took with it is not asked for its counters.
    withSecondary(underRules(releasing({"ReleaseErrorRefusedAfterRelease", kReleaseError, kWithLog, {}, 0x10012,
                                        {{"OE0128", FAILED}, {"OE0149", FAILED}, {"OE0143", PASSED}, {"OE0149-C006", UNTESTED}}}),
                             {"CF::Application releaseObject first raise BAD_PARAM COMPLETED_YES"}),
                  {{"OE0091", PASSED}, {"OE0096", PASSED}}),
    // The release refused before it ran: no ReleaseError was raised for the application to log,
    // so no record is looked for, and the counters show the call never reached the controller.
    withSecondary(underRules(releasing({"ReleaseErrorRefusedBeforeRelease", kReleaseError, kWithLog, {}, 0x10012,
                                        {{"OE0128", FAILED}, {"OE0149", FAILED}, {"OE0143", UNTESTED}, {"OE0149-C006", UNTESTED}}}),
                             {"CF::Application releaseObject first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0091", PASSED}, {"OE0127", FAILED}}),
    // The application answers its SAD's name, not the one it was created under: the name fails,
    // and its record is looked for under the name the station created it with.
    releasing(warningOnce(givingSecondary({"ReleaseErrorNamedAfterSad", kReleaseError, kWithLog, {fault::kAppNamedAfterSad}},
                                          {{"OE0122", FAILED}}),
                          {"its records are looked for under"})),
    releasing({"ReleaseErrorNotLogged", kReleaseError, kWithLog, {fault::kAppReleaseNotLogged}, 0x30021,
               {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0143", FAILED}}}),
    // The FAILURE_ALARM record there under the identifier in another case: the line names it, the
    // producerId fails, and whether the release was logged is not shown.
    withSecondary(warningOnce(releasing({"ReleaseErrorProducerIdLowerCase", kReleaseError, kWithLog, {fault::kAppLogProducerIdLowerCase}, 0x3005B,
                                         {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0149-C006", PASSED}, {"OE0143", UNTESTED}}}),
                              {"came with the producerId"}),
                  {{"OE0012", FAILED}}),

    // Application PRODUCER_LOG_LEVEL
    releasing({"LogLevelCompliant", kLogLevel, kLogLevelParams}),
    releasing({"LogLevelRecordWhileDisabled", kLogLevel, kLogLevelParams, {fault::kAppReleaseRecordUnfiltered}, 0xC0047,
               {{"OE0011", FAILED}, {"OE0747", PASSED}, {"OE0012", UNTESTED}}}),
    releasing({"LogLevelNoRecordWhileEnabled", kLogLevel, kLogLevelParams, {fault::kAppReleaseNotLogged}, 0xC0048,
               {{"OE0011", FAILED}, {"OE0012", FAILED}, {"OE0747", PASSED}}}),
    // The release record under the identifier in another case: the record is there under another
    // producerId, which the line names; the producerId fails, and whether the level holds is not
    // shown, as in the DomainManager's and DeviceManager's tests.
    releasing(showingNone(warningOnce({"LogLevelProducerIdLowerCase", kLogLevel, kLogLevelParams, {fault::kAppLogProducerIdLowerCase}, 0x3005B,
                                       {{"OE0011", UNTESTED}, {"OE0012", FAILED}, {"OE0747", PASSED}}},
                                      {"came with the producerId"}),
                          {"sussposed to be enabled"})),
    releasing({"LogLevelNotDisabled", kLogLevel, kLogLevelParams, {fault::kPwLogLevelsFixed}, 0xC0046,
               {{"OE0747", FAILED}, {"OE0011", UNTESTED}, {"OE0012", UNTESTED}}}),
    // The query after ADMINISTRATIVE_EVENT was switched back on answers another level: the levels
    // are compared with those configured, the configure is charged, and the record is not judged
    // on levels not known to hold. Answered twice, the property is the query's own fault.
    releasing(withSecondary(underRules({"LogLevelEnabledShownOtherwise", kLogLevel, kLogLevelParams, {}, 0xC0045,
                                        {{"OE0747", PASSED}, {"OE0011", UNTESTED}, {"OE0012", UNTESTED}}},
                                       {"answer CF::Application query 4 value plus-one"}),
                            {{"OE0091", FAILED}})),
    releasing(givingSecondary(underRules({"LogLevelEnabledAnsweredTwice", kLogLevel, kLogLevelParams, {}, 0xC0049,
                                          {{"OE0747", PASSED}, {"OE0011", UNTESTED}, {"OE0012", UNTESTED}}},
                                         {"answer CF::Application query 4 value repeat-entry"}),
                              {{"OE0096", FAILED}})),
    // The DomainManager's own record of the release is not the application's.
    releasing({"LogLevelDomainLogsRelease", kLogLevel, kLogLevelParams, {fault::kDomainLogsApplicationRelease}}),
    // The station's file system left unmounted: nothing is installed, and nothing judged.
    withSecondary(underRules(releasing({"LogLevelMountUnanswered", kLogLevel, kLogLevelParams, {}, 0x10007,
                                        all({"OE0011", "OE0012", "OE0747"}, UNTESTED)}),
                             {"CF::FileManager mount first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0259", UNTESTED}}),
    // The waveform the preparation left running is released first; a release refused after it
    // ran is named on a line, and the waveform created again.
    releasing(warningOnce(underRules({"LogLevelRunningReleaseRefused", kLogLevel, kLogLevelParams},
                                     {"CF::Application releaseObject first raise INV_OBJREF COMPLETED_YES"}),
                          {"The releaseObject of the PseudoWaveform found running was answered with an exception"})),
    // The create refused: nothing is judged on an application never made, and a line names the
    // create.
    releasing(warningOnce(underRules({"LogLevelCreateRefused", kLogLevel, kLogLevelParams, {}, 0x10007,
                                      all({"OE0011", "OE0012", "OE0747"}, UNTESTED)},
                                     {"CF::ApplicationFactory create first raise BAD_PARAM COMPLETED_NO"}),
                          {"by its ApplicationFactory was answered with an exception"})),
    // The create answers a nil application: the same, with the line saying so; the radio keeps
    // the application it made, of which the station holds nothing to release.
    releasing(keeping(warningOnce(underRules({"LogLevelCreateNil", kLogLevel, kLogLevelParams, {}, 0xC0003,
                                              all({"OE0011", "OE0012", "OE0747"}, UNTESTED)},
                                             {"answer CF::ApplicationFactory create 1 value nil"}),
                                  {"by its ApplicationFactory returned no application"}),
                      {"application="})),
    // The first release refused: its return fails, and no record is looked for.
    releasing(withSecondary(underRules({"LogLevelReleaseRefused", kLogLevel, kLogLevelParams, {}, 0x10007,
                                        {{"OE0747", PASSED}, {"OE0011", UNTESTED}, {"OE0012", UNTESTED}}},
                                       {"CF::Application releaseObject 2 raise BAD_PARAM COMPLETED_NO"}),
                            {{"OE0076", FAILED}})),
    // The application's name, read as the producer of its records, refused: the name fails.
    releasing(givingSecondary(underRules({"LogLevelNameRefused", kLogLevel, kLogLevelParams, {}, 0x10007,
                                          {{"OE0747", PASSED}, {"OE0011", UNTESTED}, {"OE0012", UNTESTED}}},
                                         {"CF::Application _get_name 2 raise DATA_CONVERSION COMPLETED_NO"}),
                              {{"OE0122", FAILED}})),
    // The look for a waveform already running before the second create left unanswered: the
    // create goes on, and a line says the look was not made.
    releasing(warningOnce(underRules({"LogLevelRunningLookUnanswered", kLogLevel, kLogLevelParams},
                                     {"CF::DomainManager _get_applications 4 raise TRANSIENT COMPLETED_NO"}),
                          {"already created; it is created without that look"})),
    // The clean-up's uninstall refused: the verdicts stand, a line names the uninstall, and the
    // factory stays installed.
    releasing(keeping(warningOnce(underRules({"LogLevelUninstallRefused", kLogLevel, kLogLevelParams},
                                             {"CF::DomainManager uninstallApplication every raise BAD_PARAM COMPLETED_NO"}),
                                  {"The uninstallApplication of the PseudoWaveform's ApplicationFactory"}),
                      {"applicationFactory="})),
    releasing({"LogLevelQueryUnanswered", kLogLevel, kLogLevelParams, {fault::kAppQueryUnanswered}, 0x10007,
               all({"OE0011", "OE0012", "OE0747"}, UNTESTED)}),

    // Radios unlike ours.
    releasing({"ReleaseErrorNoLogService", kReleaseError, kWithLog, {}, 0x30054,
               {{"OE0128", PASSED}, {"OE0149", PASSED}, {"OE0149-C006", PASSED}, {"OE0143", UNTESTED}}, RadioKind::withoutLogService()}),
    releasing({"ReleaseErrorNoEventChannels", kReleaseError, kWithLog, {}, 0, {}, RadioKind::withoutEventChannels()}),
    releasing({"LogLevelNoLogService", kLogLevel, kLogLevelParams, {}, 0x30054, all({"OE0011", "OE0012", "OE0747"}, UNTESTED),
               RadioKind::withoutLogService()}),
    releasing({"LogLevelNoEventChannels", kLogLevel, kLogLevelParams, {}, 0, {}, RadioKind::withoutEventChannels()}),
};
// clang-format on

// The tests as a run of the group calls them: the PRODUCER_LOG_LEVEL test creates its own waveform.
const std::vector<TestCall> kCalls = {{kReleaseError, kWithLog}, {kLogLevel, kLogLevelParams}};

const Group kGroup = {kPairs, kRows, kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ApplicationReleaseErrorAcceptance, kGroup);

}  // namespace
