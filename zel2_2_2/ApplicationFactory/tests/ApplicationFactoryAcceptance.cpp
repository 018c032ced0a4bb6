// The ApplicationFactory tests that install a test application of the station's through the
// acceptance harness: the create refusals, the device placement and the factory's attributes. Each
// passes on the compliant simulated radio with every paired requirement PASSED and under each fault
// gives its failure code and the FAILED verdict of the requirement the fault breaks; the radio
// holds nothing a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kCreateError = "ApplicationFactory create CreateApplicationError";
const char* const kRequestError = "ApplicationFactory create CreateApplicationRequestError";
const char* const kInitConfig = "ApplicationFactory create InvalidInitConfiguration";
const char* const kAssignments = "ApplicationFactory create with deviceAssignments";
const char* const kIdentifier = "ApplicationFactory identifier Attribute";
const char* const kName = "ApplicationFactory name Attribute";
const char* const kProfile = "ApplicationFactory softwareProfile Attribute";

const RequirementPairs kPairs = {
    {kCreateError, {"OE0152", "OE0187", "OE0197", "OE0259", "OE0259-C052", "OE0299"}},
    {kRequestError, {"OE0187", "OE0196", "OE0259", "OE0259-C052", "OE0299"}},
    {kInitConfig, {"OE0187", "OE0198", "OE0199", "OE0259", "OE0259-C052", "OE0299"}},
    {kAssignments, {"OE0157", "OE0157-C024", "OE0259", "OE0259-C052", "OE0299", "OE0749"}},
    {kIdentifier, {"OE0155", "OE0156", "OE0259", "OE0259-C052", "OE0299"}},
    {kName, {"OE0153"}},
    {kProfile, {"OE0154", "OE0259", "OE0259-C052", "OE0299", "OE0588"}},
};

// A log delay of 100 s, 1 s at the harness's scale: longer than the radio's lags.
const char* const kWithLogLongDelay = "(true, Log, Empty Param, Empty Param, Empty Param, 100)";

// Records of the domain's other producers are there, none of the factory's: 0x30021.
//
// A radio that does not remove an uninstalled application's factory keeps it.
AcceptanceRow keepingItsFactory(AcceptanceRow row) {
  return keeping(std::move(row), {"applicationFactory="});
}

// The domain may keep the event channel the station's test device manager's DCD had it create.
AcceptanceRow keepingItsChannel(AcceptanceRow row) { return keeping(std::move(row), {"channel="}); }

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // ApplicationFactory create CreateApplicationError
    {"CreateErrorCompliant", kCreateError, kWithLog},
    {"CreateErrorWithoutLogChecks", kCreateError, kWithoutLog, {}, 0, {{"OE0197", PASSED}, {"OE0152", PASSED}, {"OE0187", UNTESTED}}},
    {"CreateErrorAsRequestError", kCreateError, kWithLog, {fault::kUnrunnableAsRequestError}, 0x7000C,
     {{"OE0197", FAILED}, {"OE0152", UNTESTED}, {"OE0187", UNTESTED}}},
    {"CreateErrorNotLogged", kCreateError, kWithLog, {fault::kFactoryNotLogged}, 0x30021, {{"OE0197", PASSED}, {"OE0187", FAILED}}},
    // The record there under the factory's identifier in another case: the producerId fails, and
    // whether the refusal was logged is not shown.
    withSecondary(warningOnce({"CreateErrorProducerIdLowerCase", kCreateError, kWithLog, {fault::kFactoryLogProducerIdLowerCase}, 0x3005B,
                               {{"OE0197", PASSED}, {"OE0152", PASSED}, {"OE0187", UNTESTED}}},
                              {"came with the producerId"}),
                  {{"OE0012", FAILED}}),
    keepingItsFactory({"CreateErrorFactoryLeftListed", kCreateError, kWithLog, {fault::kUninstalledFactoryListed}, 0x40036,
                       {{"OE0197", PASSED}, {"OE0299", FAILED}}}),
    // The factory is found by the SAD it was installed from, whatever its identifier; its records
    // carry the SAD's id, which the station read from the SAD it installed: the producerId holds,
    // and the refusal's record is judged.
    withSecondary({"CreateErrorFactoryIdNotSadId", kCreateError, kWithLog, {fault::kFactoryIdentifierNotSadId}, 0,
                   {{"OE0259", PASSED}, {"OE0259-C052", PASSED}, {"OE0197", PASSED}, {"OE0152", PASSED},
                    {"OE0187", PASSED}, {"OE0299", PASSED}}},
                  {{"OE0012", PASSED}}),
    // An installation that returns without adding a factory to the list: none is found, and the
    // application is uninstalled all the same.
    underRules({"CreateErrorFactoryNotFound", kCreateError, kWithLog, {}, 0x4004C,
                {{"OE0259", FAILED}, {"OE0259-C052", PASSED}, {"OE0197", UNTESTED}}},
               {"answer CF::DomainManager installApplication first not-carried-out"}),
    // The factory is found by what the installation added, whatever it answers as its profile and
    // name; its records carry the SAD's name, which the station read from the SAD it installed:
    // the name is charged to its own attribute, not to the records.
    showingNone(withSecondary({"CreateErrorFactoryNameNotSadName", kCreateError, kWithLog, {fault::kFactoryNameNotSadName}, 0,
                               allPaired(kPairs, kCreateError, PASSED)},
                              {{"OE0153", FAILED}}),
                {"Expecting ProducerName"}),
    withSecondary({"CreateErrorFactoryAnswersNeitherSad", kCreateError, kWithLog,
                   {fault::kFactoryProfileNamesFileOnly, fault::kFactoryNameNotSadName}, 0,
                   allPaired(kPairs, kCreateError, PASSED)},
                  {{"OE0153", FAILED}}),
    // The installation judges the absolute profile name only by what the radio answered.
    {"CreateErrorAbsoluteNameRefused", kCreateError, kWithLog, {fault::kInstallAbsoluteRefused}, 0x40005,
     {{"OE0259-C052", FAILED}, {"OE0259", FAILED}, {"OE0197", UNTESTED}}},
    // The station's file system left unmounted: the radio rightly answers its unmount that there
    // is no such mount.
    underRules(withSecondary({"CreateErrorMountUnanswered", kCreateError, kWithLog, {}, 0x10007, allPaired(kPairs, kCreateError, UNTESTED)},
                             {{"OE0578", UNTESTED}}),
               {"CF::FileManager mount first raise TRANSIENT COMPLETED_NO"}),
    {"CreateErrorInstallUnanswered", kCreateError, kWithLog, {fault::kInstallApplicationUnanswered}, 0x10007,
     all({"OE0259-C052", "OE0259", "OE0197", "OE0152", "OE0187", "OE0299"}, UNTESTED)},
    // The domain manager's name: a naming service that answers it is not there fails its lookup,
    // one that leaves the resolve unanswered judges nothing.
    withSecondary({"CreateErrorDomainManagerNotFound", kCreateError, kWithLog, {fault::kNamingDomainManagerNotFound}, 0x40004,
                   allPaired(kPairs, kCreateError, UNTESTED)}, {{"OE0215", FAILED}}),
    // A factory listed only a while after installApplication returned, or unlisted a while after
    // uninstallApplication returned, within the delay.
    {"CreateErrorFactoryListedLate", kCreateError, kWithLogLongDelay, {fault::kFactoryListedLate}},
    {"CreateErrorFactoryUnlistedLate", kCreateError, kWithLogLongDelay, {fault::kFactoryUnlistedLate}},
    withSecondary({"CreateErrorDomainManagerUnanswered", kCreateError, kWithLog, {fault::kNamingDomainManagerUnanswered}, 0x40004,
                   allPaired(kPairs, kCreateError, UNTESTED)}, {{"OE0215", UNTESTED}}),

    // ApplicationFactory create CreateApplicationRequestError
    {"RequestErrorCompliant", kRequestError, kWithLog},
    {"RequestErrorAssignmentIgnored", kRequestError, kWithLog, {fault::kBadAssignmentIgnored}, 0x7000B,
     {{"OE0196", FAILED}, {"OE0187", UNTESTED}, {"OE0299", PASSED}}},
    {"RequestErrorNotLogged", kRequestError, kWithLog, {fault::kFactoryNotLogged}, 0x30022, {{"OE0196", PASSED}, {"OE0187", FAILED}}},

    // ApplicationFactory create InvalidInitConfiguration
    keepingItsChannel({"InitConfigCompliant", kInitConfig, kWithLog}),
    keepingItsChannel({"InitConfigAsCreateError", kInitConfig, kWithLog, {fault::kInvalidInitConfigAsCreateError}, 0x7000E,
                       {{"OE0198", FAILED}, {"OE0199", UNTESTED}, {"OE0187", UNTESTED}}}),
    keepingItsChannel({"InitConfigUnnamed", kInitConfig, kWithLog, {fault::kInvalidInitConfigUnnamed}, 0x70033,
                       {{"OE0198", PASSED}, {"OE0199", FAILED}, {"OE0187", PASSED}}}),
    keepingItsChannel({"InitConfigNotLogged", kInitConfig, kWithLog, {fault::kFactoryNotLogged}, 0x30022,
                       {{"OE0198", PASSED}, {"OE0187", FAILED}}}),

    // ApplicationFactory create with deviceAssignments
    keepingItsChannel({"AssignmentsCompliant", kAssignments, ""}),
    // The station's devices refuse to load or execute while disabled: the create fails instead.
    keepingItsChannel({"AssignmentsDisabledDeviceUsed", kAssignments, "", {fault::kCreateUsesDisabledDevice}, 0x70039,
                       {{"SCA159", FAILED}, {"OE0749", UNTESTED}, {"OE0157", PASSED}, {"OE0157-C024", PASSED}}}),
    keepingItsChannel({"AssignmentsPlacedAnywhere", kAssignments, "", {fault::kCreateIgnoresDependencies}, 0x70037,
                       {{"OE0157", FAILED}}}),
    keepingItsChannel({"AssignmentsIgnored", kAssignments, "", {fault::kCreateIgnoresAssignments}, 0x7003A,
                       {{"OE0157-C024", FAILED}, {"OE0157", PASSED}, {"OE0749", PASSED}}}),
    keepingItsChannel({"AssignmentsFallBackPastDisabled", kAssignments, "", {fault::kCreateFallsBackPastDisabled}, 0x70037,
                       {{"OE0749", FAILED}, {"OE0157", PASSED}, {"OE0157-C024", PASSED}}}),
    // The last application made refuses its release: nothing judges that release, but a warning
    // says the application may still run.
    warningOnce(underRules(keeping({"AssignmentsReleaseRefused", kAssignments, "", {}, 0, {}}, {"channel=", "application="}),
                           {"CF::Application releaseObject 3 raise BAD_PARAM COMPLETED_NO"}),
                {"could not be released (releaseObject)"}),
    // The componentDevices read that shows where the controller runs refused: the read fails its
    // own requirement, and the placement it led to is left unjudged.
    withSecondary(underRules(keepingItsChannel({"AssignmentsComponentDevicesRefused", kAssignments, "", {}, 0x10007,
                                                {{"OE0157", UNTESTED}, {"OE0749", UNTESTED}, {"OE0157-C024", UNTESTED}}}),
                             {"CF::Application _get_componentDevices first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0125", FAILED}}),
    // The identifier of the application created, read only to write it, refused: a line names the
    // read, and the creation stands.
    warningOnce(underRules(keepingItsChannel({"AssignmentsCreatedIdentifierRefused", kAssignments, "", {}, 0,
                                              {{"OE0157", PASSED}, {"OE0749", PASSED}, {"OE0157-C024", PASSED}}}),
                           {"CF::Application _get_identifier first raise BAD_PARAM COMPLETED_NO"}),
                {"The identifier of the application created could not be read"}),

    // The create with the used device disabled made the application and went unanswered: where
    // the controller runs is left unchecked, the status says so, and the application made is
    // released.
    underRules(keepingItsChannel({"AssignmentsDisabledCreateUnanswered", kAssignments, "", {}, 0x10007,
                                  {{"OE0749", UNTESTED}, {"OE0157", PASSED}, {"OE0157-C024", PASSED}}}),
               {"CF::ApplicationFactory create 2 raise COMM_FAILURE COMPLETED_YES"}),
    // The create with the used device disabled refused with a system exception, before or after
    // making the application: a create that must succeed refused, and what it made released.
    underRules(keepingItsChannel({"AssignmentsDisabledCreateRefused", kAssignments, "", {}, 0x10007,
                                  {{"OE0749", FAILED}, {"OE0157", PASSED}, {"OE0157-C024", PASSED}}}),
               {"CF::ApplicationFactory create 2 raise BAD_PARAM COMPLETED_NO"}),
    underRules(keepingItsChannel({"AssignmentsDisabledCreateRaisedAfterMade", kAssignments, "", {}, 0x10007,
                                  {{"OE0749", FAILED}, {"OE0157", PASSED}, {"OE0157-C024", PASSED}}}),
               {"CF::ApplicationFactory create 2 raise NO_MEMORY COMPLETED_YES"}),
    // The assigned create made the application, then raised or went unanswered: refused, it
    // fails; unanswered, it judges nothing; either way the application it made is released.
    underRules(keepingItsChannel({"AssignmentsAssignedCreateRaisedAfterMade", kAssignments, "", {}, 0x10007,
                                  {{"OE0157-C024", FAILED}, {"OE0157", PASSED}, {"OE0749", PASSED}}}),
               {"CF::ApplicationFactory create 3 raise NO_MEMORY COMPLETED_YES"}),
    underRules(keepingItsChannel({"AssignmentsAssignedCreateUnanswered", kAssignments, "", {}, 0x10007,
                                  {{"OE0157-C024", UNTESTED}, {"OE0157", PASSED}, {"OE0749", PASSED}}}),
               {"CF::ApplicationFactory create 3 raise COMM_FAILURE COMPLETED_YES"}),
    // The station's device fetches the file to load from the radio's file manager: a fetch left
    // unanswered fails the load, and the create the radio then refuses judges nothing. The third,
    // fourth and fifth exists are the three creates' fetches.
    showingOnce(underRules(keepingItsChannel({"AssignmentsFreeFetchUnanswered", kAssignments, "", {}, 0x70004,
                                  {{"OE0157", UNTESTED}, {"OE0157-C024", UNTESTED}, {"OE0749", UNTESTED}}}),
               {"CF::FileManager exists 3 raise COMM_FAILURE COMPLETED_NO"}),
                {"the station's device could not fetch the file to load"}),
    showingOnce(underRules(keepingItsChannel({"AssignmentsDisabledFetchUnanswered", kAssignments, "", {}, 0x70004,
                                  {{"OE0749", UNTESTED}, {"OE0157", PASSED}, {"OE0157-C024", PASSED}}}),
               {"CF::FileManager exists 4 raise COMM_FAILURE COMPLETED_NO"}),
                {"the station's device could not fetch the file to load"}),
    showingOnce(underRules(keepingItsChannel({"AssignmentsAssignedFetchUnanswered", kAssignments, "", {}, 0x70004,
                                  {{"OE0157-C024", UNTESTED}, {"OE0157", PASSED}, {"OE0749", PASSED}}}),
               {"CF::FileManager exists 5 raise COMM_FAILURE COMPLETED_NO"}),
                {"the station's device could not fetch the file to load"}),
    // The application the refused create made refuses its release: a warning says it may stay.
    warningOnce(underRules(keeping({"AssignmentsAssignedLeftOverKept", kAssignments, "", {}, 0x10007,
                                    {{"OE0157-C024", FAILED}, {"OE0157", PASSED}, {"OE0749", PASSED}}},
                                   {"channel=", "application="}),
                           {"CF::ApplicationFactory create 3 raise NO_MEMORY COMPLETED_YES",
                            "CF::Application releaseObject 3 raise BAD_PARAM COMPLETED_NO"}),
                {"may stay on the radio"}),

    // The first create made the application, then raised: a valid create refused, and the
    // application it made released.
    underRules(keepingItsChannel({"AssignmentsCreateRaisedAfterMade", kAssignments, "", {}, 0x10007,
                                  {{"OE0157", FAILED}, {"OE0157-C024", UNTESTED}, {"OE0749", UNTESTED}}}),
               {"CF::ApplicationFactory create first raise NO_MEMORY COMPLETED_YES"}),

    // ApplicationFactory identifier, name and softwareProfile Attribute
    {"IdentifierCompliant", kIdentifier, ""},
    // The factory is found by the SAD it was installed from, its identifier then judged.
    {"IdentifierNotSadId", kIdentifier, "", {fault::kFactoryIdentifierNotSadId}, 0x70030,
     {{"OE0155", FAILED}, {"OE0156", FAILED}, {"OE0259", PASSED}, {"OE0259-C052", PASSED}, {"OE0299", PASSED}}},
    {"IdentifierLowerCase", kIdentifier, "", {fault::kFactoryIdentifierLowerCase}, 0x70030,
     {{"OE0155", FAILED}, {"OE0156", FAILED}, {"OE0259", PASSED}, {"OE0259-C052", PASSED}, {"OE0299", PASSED}}},
    // The look for an earlier installation and the read of the SAD's name prepare the test only: left
    // unanswered, they leave a warning and the verdicts of the quiet radio.
    warningOnce(underRules({"IdentifierFactoryLookUnanswered", kIdentifier, "", {}, 0, {}},
                           {"CF::DomainManager _get_applicationFactories first raise COMM_FAILURE COMPLETED_NO"}),
                {"Could not look for an earlier installation"}),
    warningOnce(underRules({"ProfileSadNameUnanswered", kProfile, "", {}, 0, {}},
                           {"CF::FileManager open 2 raise TRANSIENT COMPLETED_NO"}),
                {"Could not read the SoftwareAssembly name"}),
    {"NameCompliant", kName, ""},
    {"NameNotSadName", kName, "", {fault::kFactoryNameNotSadName}, 0x7000F, {{"OE0153", FAILED}}},
    // A name or profile the factory refuses to give fails as a wrong one does.
    {"NameNotImplemented", kName, "", {fault::kFactoryNameNotImplemented}, 0x10007, {{"OE0153", FAILED}}},
    // The factory list read around the installation with its last entry dropped: a list the
    // look-up for the installed factory only reads is passed by no verdict, and the factory is
    // still found and judged.
    withSecondary(underRules({"NameFactoryListEntryDropped", kName, "", {}, 0, {{"OE0153", PASSED}}},
                             {"answer CF::DomainManager _get_applicationFactories 1 value drop-entry"}),
                  {{"OE0208", UNTESTED}}),
    {"ProfileCompliant", kProfile, ""},
    {"ProfileNotImplemented", kProfile, "", {fault::kFactoryProfileNotImplemented}, 0x10007,
     {{"OE0154", FAILED}, {"OE0588", UNTESTED}, {"OE0259", PASSED}, {"OE0299", PASSED}}},
    {"ProfileFileNameOnly", kProfile, "", {fault::kFactoryProfileNamesFileOnly}, 0x40073,
     {{"OE0154", FAILED}, {"OE0588", UNTESTED}, {"OE0259", PASSED}, {"OE0299", PASSED}}},
    // The XML of another application's SAD in place of the profile element.
    {"ProfileOtherSadXml", kProfile, "", {fault::kFactoryProfileOtherSadXml}, 0x70010,
     {{"OE0154", FAILED}, {"OE0588", UNTESTED}, {"OE0259", PASSED}, {"OE0299", PASSED}}},
    // The XML of the SAD it was installed from is the profile the requirement allows.
    {"ProfileOwnSadXml", kProfile, "", {fault::kFactoryProfileAsOwnSadXml}, 0,
     {{"OE0154", PASSED}, {"OE0588", UNTESTED}, {"OE0259", PASSED}, {"OE0299", PASSED}}},
    {"ProfileSpdServedAsScd", kProfile, "", {fault::kProfileSpdOpensScd}, 0x1C0018,
     {{"OE0588", FAILED}, {"OE0154", UNTESTED}, {"OE0259", PASSED}, {"OE0299", PASSED}}},
    // A refused look for the SAD the profile names leaves the profile unjudged and fails the look's
    // own requirement.
    givingSecondary(underRules({"ProfileExistsRefused", kProfile, "", {}, 0x10007,
                                {{"OE0154", UNTESTED}, {"OE0588", UNTESTED}, {"OE0259", PASSED}, {"OE0299", PASSED}}},
                               {"CF::FileManager exists 3 raise BAD_OPERATION COMPLETED_NO"}),
                    {{"OE0538", FAILED}}),
    // The radio refusing to uninstall what it installed fails the uninstallation.
    keepingItsFactory(underRules({"ProfileUninstallRefused", kProfile, "", {}, 0x10007,
                                  {{"OE0154", PASSED}, {"OE0259", PASSED}, {"OE0299", FAILED}}},
                                 {"CF::DomainManager uninstallApplication first raise BAD_PARAM COMPLETED_NO"})),

    // Radios unlike ours: without a log service the log checks are left out; nothing here needs
    // the event channels.
    {"CreateErrorNoLogService", kCreateError, kWithLog, {}, 0x30054, {{"OE0197", PASSED}, {"OE0152", PASSED}, {"OE0187", UNTESTED}},
     RadioKind::withoutLogService()},
    {"RequestErrorNoLogService", kRequestError, kWithLog, {}, 0x30054, {{"OE0196", PASSED}, {"OE0187", UNTESTED}},
     RadioKind::withoutLogService()},
    keepingItsChannel({"InitConfigNoLogService", kInitConfig, kWithLog, {}, 0x30054,
                       {{"OE0198", PASSED}, {"OE0199", PASSED}, {"OE0187", UNTESTED}}, RadioKind::withoutLogService()}),
    keepingItsChannel({"AssignmentsNoLogService", kAssignments, "", {}, 0, {}, RadioKind::withoutLogService()}),
    {"IdentifierNoLogService", kIdentifier, "", {}, 0, {}, RadioKind::withoutLogService()},
    {"CreateErrorNoEventChannels", kCreateError, kWithLog, {}, 0, {}, RadioKind::withoutEventChannels()},
    keepingItsChannel({"AssignmentsNoEventChannels", kAssignments, "", {}, 0, {}, RadioKind::withoutEventChannels()}),
    {"ProfileNoEventChannels", kProfile, "", {}, 0, {}, RadioKind::withoutEventChannels()},
};
// clang-format on

const Group kGroup = {kPairs,
                      kRows,
                      {{kCreateError, kWithLog},
                       {kRequestError, kWithLog},
                       {kInitConfig, kWithLog},
                       {kAssignments, ""},
                       {kIdentifier, ""},
                       {kName, ""},
                       {kProfile, ""}}};

KIVO_ACCEPTANCE_GROUP(ApplicationFactoryAcceptance, kGroup);

}  // namespace
