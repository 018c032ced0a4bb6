// The DomainManager's installation tests through the acceptance harness: each passes on the
// compliant simulated radio with every paired requirement PASSED, and under each fault gives its
// failure code and the FAILED verdict of the requirement the fault breaks; the radio holds nothing
// a test made; radios without a log service or event channels; a DomainManager that dies.
#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kFileName = "DomainManager installApplication InvalidFileName";
const char* const kProfile = "DomainManager installApplication InvalidProfile";
const char* const kAlready = "DomainManager installApplication ApplicationAlreadyInstalled";
const char* const kInstall = "DomainManager installApplication uninstallApplication";

const std::vector<std::string> kFileNamePairs = {"OE0270", "OE0261",      "OE0269",
                                                 "OE0259", "OE0259-C052", "OE0599"};
const std::vector<std::string> kProfilePairs = {"OE0271", "OE0261", "OE0272", "OE0272-C058"};
const std::vector<std::string> kAlreadyPairs = {"OE0261", "OE0722"};
const std::vector<std::string> kInstallPairs = {
    "OE0259",      "OE0259-C052", "OE0260",      "OE0262",      "OE0262-C053", "OE0262-C054",
    "OE0262-C055", "OE0262-C056", "OE0262-C057", "OE0299",      "OE0300",      "OE0303",
    "OE0303-C067", "OE0303-C068", "OE0303-C069", "OE0303-C070", "OE0299-C02"};

// A delay of 100 s, 1 s at the harness's scale: longer than the radio's lags.
const char* const kLogFromDmdLongDelay =
    "(true, Empty Param, Empty Param, Empty Param, Empty Param, 100)";

// One row a line where it fits: the table reads as what each fault does to each test.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // DomainManager installApplication InvalidFileName
    {"FileNameCompliant", kFileName, kLogFromDmd},
    // Each requirement is judged on its own cases: the profile names that are no path judge
    // OE0259-C052 too, the missing files only OE0269 and OE0259.
    {"FileNameCodeFileUnchecked", kFileName, kLogFromDmd, {fault::kInstallCodeFileUnchecked}, 0x40032,
     {{"OE0269", FAILED}, {"OE0259", FAILED}, {"OE0259-C052", PASSED}, {"OE0270", UNTESTED},
      {"OE0261", UNTESTED}, {"OE0599", UNTESTED}}},
    {"FileNameMissingDtdAsInvalidProfile", kFileName, kLogFromDmd, {"installMissingDtdAsInvalidProfile"}, 0x40021,
     {{"OE0269", FAILED}, {"OE0259", FAILED}, {"OE0259-C052", PASSED}}},
    {"FileNameReadsSadAlone", kFileName, kLogFromDmd, {fault::kInstallReadsSadAlone}, 0x40032,
     {{"OE0269", FAILED}, {"OE0259", FAILED}, {"OE0259-C052", PASSED}, {"OE0270", UNTESTED},
      {"OE0261", UNTESTED}, {"OE0599", UNTESTED}}},
    {"FileNameNonAbsoluteOtherRefusal", kFileName, kLogFromDmd, {fault::kNonAbsoluteAsInstallationError}, 0x10012,
     {{"OE0269", FAILED}, {"OE0259", FAILED}, {"OE0259-C052", FAILED}}},
    {"FileNameNonAbsoluteIgnored", kFileName, kLogFromDmd, {fault::kInstallNonAbsoluteIgnored}, 0x10011,
     {{"OE0269", FAILED}, {"OE0259", FAILED}, {"OE0259-C052", FAILED}}},
    {"FileNameNoFailureAlarm", kFileName, kLogFromDmd, {fault::kDmNoFailureAlarmRecords}, 0x30022,
     allBut(kFileNamePairs, {{"OE0270", FAILED}, {"OE0261", FAILED}})},
    // The alarm names no missing file but is the radio's alarm of a refused installation.
    {"FileNameAlarmUnnamed", kFileName, kLogFromDmd, {fault::kMissingFileAlarmUnnamed}, 0x30021,
     allBut(kFileNamePairs, {{"OE0270", FAILED}})},
    // Installations left unanswered are neither refused rightly nor wrongly.
    {"FileNameUnanswered", kFileName, kLogFromDmd, {fault::kInstallApplicationUnanswered}, 0x10007,
     all(kFileNamePairs, UNTESTED)},
    // The precaution's look for an earlier installation reads the factories' list with an entry
    // left out: it knows only the factory it looks for, so it passes no list.
    withSecondary(underRules({"FileNameLookupListDropsEntry", kFileName, kLogFromDmd},
                             {"answer CF::DomainManager _get_applicationFactories 1 value drop-entry"}),
                  {{"OE0208", UNTESTED}}),
    // The records' producerId is the identifier read once, at the first mark: no search after an
    // installation asks the DomainManager again, so a later read refused would be no step of it.
    underRules({"FileNameIdentifierReadAgainRefused", kFileName, kLogFromDmd, {}, 0, all(kFileNamePairs, PASSED)},
               {"CF::DomainManager _get_identifier 2 raise BAD_PARAM COMPLETED_NO"}),
    showingOnce({"FileNameNoParameters", kFileName, "", {}, 0x10009, all(kFileNamePairs, UNTESTED)},
                {"Error retrieving LogService Present parameter."}),
    showingOnce({"ProfileNoParameters", kProfile, "", {}, 0x10009, all(kProfilePairs, UNTESTED)},
                {"Error retrieving LogService Present parameter."}),
    showingOnce({"AlreadyNoParameters", kAlready, "", {}, 0x10009, all(kAlreadyPairs, UNTESTED)},
                {"Error retrieving LogService Present parameter."}),
    showingOnce({"InstallNoParameters", kInstall, "", {}, 0x10009, all(kInstallPairs, UNTESTED)},
                {"Error retrieving LogService Present parameter."}),
    {"FileNameParameterTooMany", kFileName, "(true, Empty Param, Empty Param, Empty Param, Empty Param, 1, 1)",
     {}, 0x1000B, all(kFileNamePairs, UNTESTED)},
    // The cases run without the log checks when the operator says there is no log service.
    {"FileNameWithoutLogParameter", kFileName, kWithoutLog, {}, 0,
     allBut(kFileNamePairs, {{"OE0270", UNTESTED}, {"OE0261", UNTESTED}})},

    // DomainManager installApplication InvalidProfile
    {"ProfileCompliant", kProfile, kLogFromDmd},
    {"ProfileDtdIgnored", kProfile, kLogFromDmd, {fault::kInstallDtdIgnored}, 0x40028,
     {{"OE0271", FAILED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}}},
    {"ProfileAsInstallationError", kProfile, kLogFromDmd, {"invalidProfileAsInstallationError"}, 0x40029,
     {{"OE0271", FAILED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}}},
    {"ProfileNoFailureAlarm", kProfile, kLogFromDmd, {fault::kDmNoFailureAlarmRecords}, 0x30022,
     {{"OE0271", PASSED}, {"OE0272", FAILED}, {"OE0272-C058", FAILED}, {"OE0261", FAILED}}},
    // The alarms there under the identifier in another case: the lines name them, the producerId
    // fails, and whether the refusals were logged is not shown.
    secondaryOnce(withSecondary({"ProfileProducerIdLowerCase", kProfile, kLogFromDmd, {fault::kDmLogProducerIdLowerCase}, 0x3005B,
                                 {{"OE0271", PASSED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}}},
                                {{"OE0012", FAILED}}),
                  {"OE0012"}),
    underRules({"ProfileIdentifierReadAgainRefused", kProfile, kLogFromDmd, {}, 0, all(kProfilePairs, PASSED)},
               {"CF::DomainManager _get_identifier 2 raise BAD_PARAM COMPLETED_NO"}),
    // An installation left unanswered may have been logged or not: no log requirement is judged,
    // the other cases' records found as they may be.
    underRules({"ProfileFirstInstallationUnanswered", kProfile, kLogFromDmd, {}, 0x10007, all(kProfilePairs, UNTESTED)},
               {"CF::DomainManager installApplication first raise COMM_FAILURE COMPLETED_NO"}),
    {"ProfileWithoutLogParameter", kProfile, kWithoutLog, {}, 0,
     {{"OE0271", PASSED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}}},

    // DomainManager installApplication ApplicationAlreadyInstalled
    {"AlreadyCompliant", kAlready, kLogFromDmd},
    {"AlreadyReinstallIgnored", kAlready, kLogFromDmd, {fault::kReinstallIgnored}, 0x40095,
     {{"OE0722", FAILED}, {"OE0261", UNTESTED}}},
    {"AlreadyReinstallInstallationError", kAlready, kLogFromDmd, {fault::kReinstallInstallationError}, 0x40096,
     {{"OE0722", FAILED}, {"OE0261", UNTESTED}}},
    {"AlreadyNoFailureAlarm", kAlready, kLogFromDmd, {fault::kDmNoFailureAlarmRecords}, 0x30022,
     {{"OE0722", PASSED}, {"OE0261", FAILED}}},
    {"AlreadyUninstallRaises", kAlready, kLogFromDmd, {fault::kUninstallRaisesAfterRemoving}, 0x4000E,
     all(kAlreadyPairs, PASSED)},
    // The first installation returns but is not made: the domain lists no factory, so the second
    // one judges nothing, and the first is charged.
    withSecondary(underRules({"AlreadyFirstNotCarriedOut", kAlready, kLogFromDmd, {}, 0x4004C, all(kAlreadyPairs, UNTESTED)},
                             {"answer CF::DomainManager installApplication 1 not-carried-out"}),
                  {{"OE0259", FAILED}, {"OE0299", UNTESTED}}),
    // The uninstallation returns but leaves the factory listed: it is charged, and taken back.
    withSecondary(underRules({"AlreadyUninstallNotCarriedOut", kAlready, kLogFromDmd, {}, 0x4007B, all(kAlreadyPairs, PASSED)},
                             {"answer CF::DomainManager uninstallApplication 1 not-carried-out"}),
                  {{"OE0299", FAILED}}),
    // The list read to see the factory gone after the uninstallation, left unanswered: the
    // uninstallation is not judged, and the operator is told why.
    withSecondary(warningOnce(underRules({"AlreadyUninstalledListUnanswered", kAlready, kLogFromDmd, {}, 0, all(kAlreadyPairs, PASSED)},
                                         {"CF::DomainManager _get_applicationFactories 3 raise COMM_FAILURE COMPLETED_NO"}),
                              {"could not be looked through"}),
                  {{"OE0299", UNTESTED}}),
    // The installed factory's name left unanswered is not judged, and said so.
    withSecondary(warningOnce(underRules({"AlreadyFactoryNameUnanswered", kAlready, kLogFromDmd, {}, 0, all(kAlreadyPairs, PASSED)},
                                         {"CF::ApplicationFactory _get_name first raise TRANSIENT COMPLETED_NO"}),
                              {"did not come back with an answer: it is not judged"}),
                  {{"OE0153", UNTESTED}}),
    // The first installation is made, then answered with a system exception: it is undone.
    underRules({"AlreadyFirstRaisedAfterMade", kAlready, kLogFromDmd, {}, 0x10007, all(kAlreadyPairs, UNTESTED)},
               {"CF::DomainManager installApplication first raise NO_MEMORY COMPLETED_YES"}),

    // DomainManager installApplication uninstallApplication
    {"InstallCompliant", kInstall, kLogFromDmd},
    {"InstallNonPathAccepted", kInstall, kLogFromDmd, {fault::kInstallNonAbsoluteIgnored}, 0x400CB,
     {{"OE0259-C052", FAILED}, {"OE0259", FAILED}, {"OE0299-C02", UNTESTED}, {"OE0262", UNTESTED}}},
    // The look for what the name that is no path installed, unanswered: the operator learns it may
    // be left.
    warningOnce(underRules({"InstallNonPathAcceptedLookupUnanswered", kInstall, kLogFromDmd, {fault::kInstallNonAbsoluteIgnored}, 0x400CB,
                            {{"OE0259-C052", FAILED}, {"OE0259", FAILED}, {"OE0299-C02", UNTESTED}, {"OE0262", UNTESTED}}},
                           {"CF::DomainManager _get_applicationFactories first raise TRANSIENT COMPLETED_NO"}),
                {"Could not look for an earlier installation of"}),
    // Refused, but not as a file name: that refusal fails, the rest of the test still runs.
    // Its status line names the profile name that is no path, not a missing SAD file.
    showingOnce({"InstallNonPathOtherRefusal", kInstall, kLogFromDmd, {fault::kNonAbsoluteAsInstallationError}, 0x400CC,
                 allBut(kInstallPairs, {{"OE0259-C052", FAILED}})},
                {"Installing an Application with a profile name that is not an absolute path threw"}),
    // A system exception is the radio's answer too.
    {"InstallNonPathRefusedWithBadParam", kInstall, kLogFromDmd, {fault::kDmRefusesWithBadParam}, 0x400CC,
     allBut(kInstallPairs, {{"OE0259-C052", FAILED}})},
    // The factory is found by the SAD it came from; its identifier is the identifier test's.
    {"InstallFactoryIdNotSadId", kInstall, kLogFromDmd, {fault::kFactoryIdentifierNotSadId}, 0, all(kInstallPairs, PASSED)},
    // The factory is found by the SAD it came from, whatever its identifier.
    {"InstallFactoryIdLowerCase", kInstall, kLogFromDmd, {fault::kFactoryIdentifierLowerCase}, 0, all(kInstallPairs, PASSED)},
    // The installed factory's softwareProfile names another file: found by its name, and the
    // operator told, since a SAD's own XML would be as right.
    warningOnce(underRules({"InstallFactoryProfileOtherFile", kInstall, kLogFromDmd},
                           {"answer CF::ApplicationFactory _get_softwareProfile 1 value neighbour-string"}),
                {"answers a softwareProfile that names no SAD at"}),
    // The installed factory, found by the SAD's profile, answers a name that is not its SAD's:
    // the name is charged, the installation is not.
    givingSecondary({"InstallFactoryNameNotSadName", kInstall, kLogFromDmd, {fault::kFactoryNameNotSadName}, 0,
                     all(kInstallPairs, PASSED)},
                    {{"OE0153", FAILED}}),
    // A list that shows the factory late, or a while after its uninstallation, within the delay.
    {"InstallFactoryListedLate", kInstall, kLogFromDmdLongDelay, {fault::kFactoryListedLate}, 0, all(kInstallPairs, PASSED)},
    {"InstallFactoryUnlistedLate", kInstall, kLogFromDmdLongDelay, {fault::kFactoryUnlistedLate}, 0, all(kInstallPairs, PASSED)},
    // Each requirement is judged from its own step, whatever an earlier one gave.
    {"InstallNoAddedEvent", kInstall, kLogFromDmd, {fault::kNoObjectAddedEvent}, 0x1E0009,
     {{"OE0259", PASSED}, {"OE0262", FAILED}, {"OE0299-C02", PASSED}, {"OE0299", PASSED},
      {"OE0303", PASSED}}},
    {"InstallNoRemovedEvent", kInstall, kLogFromDmd, {fault::kNoObjectRemovedEvent}, 0x1E0009,
     allBut(kInstallPairs, {{"OE0303", FAILED}, {"OE0303-C067", UNTESTED}, {"OE0303-C068", UNTESTED},
                            {"OE0303-C069", UNTESTED}, {"OE0303-C070", UNTESTED}})},
    // The factory gone with the refused uninstallation leaves nothing to warn of.
    showingNone({"InstallUninstallRaises", kInstall, kLogFromDmd, {fault::kUninstallRaisesAfterRemoving}, 0x4000E,
                 {{"OE0259", PASSED}, {"OE0262", PASSED}, {"OE0299-C02", FAILED}, {"OE0300", UNTESTED},
                  {"OE0299", UNTESTED}, {"OE0303", UNTESTED}}},
                {"Did not successfully uninstall", "Could not find application factory"}),
    keeping(showingOnce({"InstallFactoryKept", kInstall, kLogFromDmd, {fault::kUninstalledFactoryListed}, 0x4007B,
                         {{"OE0299-C02", PASSED}, {"OE0300", PASSED}, {"OE0299", FAILED}, {"OE0303", PASSED}}},
                        {"The ApplicationFactory is still in the DomainManager's applicationFactories after "
                         "uninstallApplication returned and the delay ran out."}),
            {"applicationFactory="}),
    {"InstallNoAdministrativeRecords", kInstall, kLogFromDmd, {fault::kDmNoAdministrativeEventRecords}, 0x30022,
     {{"OE0259", PASSED}, {"OE0260", FAILED}, {"OE0300", FAILED}, {"OE0299", PASSED}}},
    // The records there under the identifier in another case: the producerId fails, and whether
    // the installation and the uninstallation were logged is not shown.
    withSecondary({"InstallProducerIdLowerCase", kInstall, kLogFromDmd, {fault::kDmLogProducerIdLowerCase}, 0x3005B,
                   allBut(kInstallPairs, {{"OE0260", UNTESTED}, {"OE0300", UNTESTED}})},
                  {{"OE0012", FAILED}}),
    // A next record id the log's records do not bear out is the log's fault: the install and
    // uninstall records are not judged, and the run's status says why.
    {"InstallLogIdFromTimeOneHigh", kInstall, kLogFromDmd, {fault::kLogIdFromTimeOneHigh}, 0x30058,
     allBut(kInstallPairs, {{"OE0260", UNTESTED}, {"OE0300", UNTESTED}})},
    {"InstallLogIdFromTimeLastRecord", kInstall, kLogFromDmd, {fault::kLogIdFromTimeLastRecord}, 0x30058,
     allBut(kInstallPairs, {{"OE0260", UNTESTED}, {"OE0300", UNTESTED}})},
    // The factory's type, asked only to print the event's source object, refused: no check rests
    // on it, and the operator is told.
    warningOnce(underRules({"InstallFactoryTypeRefused", kInstall, kLogFromDmd},
                           {"CF::ApplicationFactory _is_a first raise BAD_PARAM COMPLETED_NO"}),
                {"the ORB's is_a question met"}),
    // The new factory's profile left unanswered: the factory it may be is not found by its name
    // instead, so neither its listing nor its uninstallation is judged.
    underRules({"InstallFactoryProfileUnanswered", kInstall, kLogFromDmd, {}, 0x10007,
                allBut(kInstallPairs, {{"OE0259", UNTESTED}, {"OE0262-C056", UNTESTED}, {"OE0299", UNTESTED},
                                       {"OE0299-C02", UNTESTED}, {"OE0300", UNTESTED}, {"OE0303", UNTESTED},
                                       {"OE0303-C067", UNTESTED}, {"OE0303-C068", UNTESTED},
                                       {"OE0303-C069", UNTESTED}, {"OE0303-C070", UNTESTED}})},
               {"CF::ApplicationFactory _get_softwareProfile first raise TRANSIENT COMPLETED_NO"}),
    // The valid installation is made, then answered with a system exception: a refusal the
    // requirement judges, and a factory the radio may hold, which the test takes back.
    underRules({"InstallRefusedWithSystemException", kInstall, kLogFromDmd, {}, 0x10007, byPlace(kInstallPairs, {0}, {1})},
               {"CF::DomainManager installApplication 2 raise NO_MEMORY COMPLETED_YES"}),
    // The valid installation returns but is not made: it is charged, and no uninstallation of a
    // factory the domain does not list is judged.
    underRules({"InstallNotCarriedOut", kInstall, kLogFromDmd, {}, 0x1E0009,
                {{"OE0259", FAILED}, {"OE0259-C052", PASSED}, {"OE0299-C02", UNTESTED}, {"OE0299", UNTESTED},
                 {"OE0300", UNTESTED}, {"OE0303", UNTESTED}}},
               {"answer CF::DomainManager installApplication 2 not-carried-out"}),
    // Refused before it was made: judged the same, and nothing to warn of.
    showingNone(underRules({"InstallRefusedBeforeMade", kInstall, kLogFromDmd, {}, 0x10007, byPlace(kInstallPairs, {0}, {1})},
                           {"CF::DomainManager installApplication 2 raise NO_IMPLEMENT COMPLETED_NO"}),
                {"Did not successfully uninstall", "Could not find application factory"}),
    // The consumer's registration made, then answered with an exception: no event is judged, and
    // the registration is undone all the same.
    underRules({"InstallChannelRegistrationRaisedAfterMade", kInstall, kLogFromDmd, {}, 0x10007,
                allBut(kInstallPairs, {{"OE0262", UNTESTED}, {"OE0303", UNTESTED}, {"OE0262-C053", UNTESTED}, {"OE0262-C054", UNTESTED}, {"OE0262-C055", UNTESTED},
                                       {"OE0262-C056", UNTESTED}, {"OE0262-C057", UNTESTED}, {"OE0303-C067", UNTESTED},
                                       {"OE0303-C068", UNTESTED}, {"OE0303-C069", UNTESTED}, {"OE0303-C070", UNTESTED}})},
               {"CF::DomainManager registerWithEventChannel first raise NO_PERMISSION COMPLETED_YES"}),
    // The registration step connects its consumer to IDM_Channel: the announcements are judged from
    // what ODM_Channel carries, and the registration alone is charged.
    withSecondary({"InstallOdmRegistrationOnIdm", kInstall, kLogFromDmd, {fault::kOdmRegistrationOnIdm}, 0,
                   all(kInstallPairs, PASSED)},
                  {{"OE0338", FAILED}}),
    // The channel refuses the station's own consumer: the channel is charged, on that call, and
    // the announcements it would have carried are not judged.
    underRules(withSecondary({"InstallChannelRefusesConsumer", kInstall, kLogFromDmd, {}, 0x10007,
                              allBut(kInstallPairs,
                                     {{"OE0262", UNTESTED}, {"OE0262-C053", UNTESTED},
                                      {"OE0262-C054", UNTESTED}, {"OE0262-C055", UNTESTED},
                                      {"OE0262-C056", UNTESTED}, {"OE0262-C057", UNTESTED},
                                      {"OE0303", UNTESTED}, {"OE0303-C067", UNTESTED},
                                      {"OE0303-C068", UNTESTED}, {"OE0303-C069", UNTESTED},
                                      {"OE0303-C070", UNTESTED}})},
                             {{"OE0702", FAILED}}),
               {"CosEventChannelAdmin::ConsumerAdmin obtain_push_supplier first raise NO_PERMISSION "
                "COMPLETED_NO"}),
    {"InstallWithoutLogParameter", kInstall, kWithoutLog, {}, 0,
     allBut(kInstallPairs, {{"OE0260", UNTESTED}, {"OE0300", UNTESTED}})},

    // Radios unlike ours. Without a log service the operator's "present" finds none: the log
    // service's code (no LogConsumer), and no verdict for what could not be checked.
    {"FileNameNoLogService", kFileName, kLogFromDmd, {}, 0x30054,
     allBut(kFileNamePairs, {{"OE0270", UNTESTED}, {"OE0261", UNTESTED}}), RadioKind::withoutLogService()},
    {"ProfileNoLogService", kProfile, kLogFromDmd, {}, 0x30054,
     {{"OE0271", PASSED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}},
     RadioKind::withoutLogService()},
    {"AlreadyNoLogService", kAlready, kLogFromDmd, {}, 0x30054,
     {{"OE0722", PASSED}, {"OE0261", UNTESTED}}, RadioKind::withoutLogService()},
    {"InstallNoLogService", kInstall, kLogFromDmd, {}, 0x30054,
     allBut(kInstallPairs, {{"OE0260", UNTESTED}, {"OE0300", UNTESTED}}), RadioKind::withoutLogService()},
    // Without event channels only the events go unchecked.
    {"InstallNoEventChannels", kInstall, kLogFromDmd, {}, 0x4000B,
     allBut(kInstallPairs, {{"OE0262", UNTESTED}, {"OE0262-C053", UNTESTED}, {"OE0262-C054", UNTESTED},
                            {"OE0262-C055", UNTESTED}, {"OE0262-C056", UNTESTED}, {"OE0262-C057", UNTESTED},
                            {"OE0303", UNTESTED}, {"OE0303-C067", UNTESTED}, {"OE0303-C068", UNTESTED},
                            {"OE0303-C069", UNTESTED}, {"OE0303-C070", UNTESTED}}),
     RadioKind::withoutEventChannels()},
    {"FileNameNoEventChannels", kFileName, kLogFromDmd, {}, 0, all(kFileNamePairs, PASSED), RadioKind::withoutEventChannels()},
    {"ProfileNoEventChannels", kProfile, kLogFromDmd, {}, 0, all(kProfilePairs, PASSED), RadioKind::withoutEventChannels()},
    {"AlreadyNoEventChannels", kAlready, kLogFromDmd, {}, 0, all(kAlreadyPairs, PASSED), RadioKind::withoutEventChannels()},
};
// clang-format on

const Group kGroup = {{{kFileName, kFileNamePairs},
                       {kProfile, kProfilePairs},
                       {kAlready, kAlreadyPairs},
                       {kInstall, kInstallPairs}},
                      kRows,
                      {{kFileName, kLogFromDmd},
                       {kProfile, kLogFromDmd},
                       {kAlready, kLogFromDmd},
                       {kInstall, kLogFromDmd}}};

KIVO_ACCEPTANCE_GROUP(DomainManagerInstallationAcceptance, kGroup);

}  // namespace
