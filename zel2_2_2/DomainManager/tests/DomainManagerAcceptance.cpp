// The DomainManager tests through the acceptance harness: each passes on the compliant simulated
// radio with every paired requirement PASSED, and under each fault gives its failure code and the
// FAILED verdict of the requirement the fault breaks; the radio holds nothing a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kIdentifier = "DomainManager identifier Attribute";
const char* const kProfile = "DomainManager domainManagerProfile Attribute";
const char* const kApplications = "DomainManager applications Attribute";
const char* const kFactories = "DomainManager applicationFactories Attribute";
const char* const kManagers = "DomainManager deviceManagers Attribute";
const char* const kFileMgr = "DomainManager fileMgr Attribute and Components";
const char* const kUpdate = "DomainManager Update Attributes List";

const RequirementPairs kPairs = {
    {kNaming, {"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"}},
    {kIdentifier, {"OE0213", "OE0214"}},
    {kProfile, {"OE0212", "OE0212-C037", "OE0588"}},
    {kApplications, {"OE0206", "OE0207"}},
    {kFactories, {"OE0208", "OE0209"}},
    {kManagers, {"OE0204", "OE0205"}},
    {kFileMgr, {"OE0210", "OE0211", "OE0219", "OE0232"}},
    {kUpdate, {"OE0224", "OE0225", "OE0230"}},
};

RadioKind contextWithKind() {
  RadioKind kind = RadioKind::startedWith(fault::kDomainContextWithKind);
  kind.context = "SimRadio.ctx";
  return kind;
}

// One row a line where it fits: the table reads as what each fault does to each test.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // DomainManager Naming Service Register
    {"NamingCompliant", kNaming, "(DomainManager)"},
    {"NamingUnknownName", kNaming, "(NoSuchManager)", {}, 0x40079,
     all({"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"}, FAILED)},
    {"NamingNotADomainManager", kNaming, "(Log)", {}, 0x40079,
     all({"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"}, FAILED)},
    {"NamingSubcontextListRefused", kNaming, "(DomainManager)", {fault::kNamingSubcontextListRefused}, 0x400BE,
     {{"OE0007", FAILED}, {"OE0745", PASSED}, {"OE0720", PASSED}}},
    {"NamingNotTheDmdName", kNaming, "(domainmanager)", {}, 0x400BA,
     {{"OE0745", FAILED}, {"OE0007", UNTESTED}, {"OE0215", PASSED}, {"OE0720", PASSED}, {"OE0746", PASSED}},
     RadioKind::startedWith(fault::kDmNameNotDmdName)},
    {"NamingFirstComponentKind", kNaming, "(DomainManager)", {}, 0x400B6,
     {{"OE0007", FAILED}, {"OE0720", FAILED}, {"OE0745", FAILED}, {"OE0215", PASSED}, {"OE0746", PASSED}},
     contextWithKind()},
    {"NamingBindingWithKind", kNaming, "(DomainManager)", {}, 0x400B6,
     {{"OE0007", FAILED}, {"OE0720", PASSED}, {"OE0745", PASSED}},
     RadioKind::startedWith(fault::kBindingWithKind)},
    {"NamingBindingWithEmptyName", kNaming, "(DomainManager)", {}, 0x400BD,
     {{"OE0007", FAILED}, {"OE0745", PASSED}},
     RadioKind::startedWith(fault::kBindingWithEmptyName)},
    // The root's list leaves out the domain's context, which the test resolved the DomainManager
    // through: the tree does not list completely.
    showingOnce(underRules({"NamingRootListOmitsDomainContext", kNaming, "(DomainManager)", {}, 0x200017,
                            {{"OE0007", FAILED}, {"OE0215", PASSED}, {"OE0720", PASSED}, {"OE0745", PASSED}, {"OE0746", PASSED}}},
                           {"answer CosNaming::NamingContext list first value drop-entry"}),
                {"The list of the root naming context leaves out /SimRadio, which the station resolved the DomainManager through"}),
    // A list that gives a name twice, at the root or in the domain's context: a context binds a
    // name once, so the tree lists wrongly.
    showingOnce(underRules({"NamingRootListRepeatsBinding", kNaming, "(DomainManager)", {}, 0x400BE,
                            {{"OE0007", FAILED}, {"OE0215", PASSED}, {"OE0720", PASSED}, {"OE0745", PASSED}, {"OE0746", PASSED}}},
                           {"answer CosNaming::NamingContext list first value repeat-entry"}),
                {"The list of the naming context at the root gives"}),
    showingOnce(underRules({"NamingContextListRepeatsBinding", kNaming, "(DomainManager)", {}, 0x400BE,
                            {{"OE0007", FAILED}, {"OE0215", PASSED}, {"OE0720", PASSED}, {"OE0745", PASSED}, {"OE0746", PASSED}}},
                           {"answer CosNaming::NamingContext list 2 value repeat-entry"}),
                {"The list of the naming context /SimRadio gives"}),
    // The domain's context resolved alone answers the root: the tree listed through it is not
    // the DomainManager's, and the naming service's resolve is named, not the DomainManager's
    // naming.
    showingNone(showingOnce({"NamingResolveDomainContextAnswersRoot", kNaming, "(DomainManager)",
                             {fault::kNamingResolveDomainContextAnswersRoot}, 0x200015,
                             {{"OE0007", UNTESTED}, {"OE0215", PASSED}, {"OE0720", PASSED}, {"OE0745", PASSED}, {"OE0746", PASSED}}},
                            {"resolve of /SimRadio answered a context in which resolve of the DomainManager's name raised NotFound, yet "
                             "resolve of /SimRadio/DomainManager answered the DomainManager"}),
                {"lies deeper than"}),
    // The whole name resolved from the root answers the domain's context, while each component
    // resolved in turn finds the DomainManager: the naming service's resolve is named, not the
    // DomainManager's naming, and the family's text is known though no naming-service test ran.
    showingNone(showingOnce({"NamingCompoundResolveAnswersFirstContext", kNaming, "(DomainManager)",
                             {fault::kNamingCompoundResolveAnswersFirstContext}, 0x200015,
                             {{"OE0746", FAILED}, {"OE0007", UNTESTED}, {"OE0215", UNTESTED}, {"OE0720", UNTESTED}, {"OE0745", UNTESTED}}},
                            {"resolve of /SimRadio/DomainManager answered no DomainManager, yet resolving each of its components"}),
                {"Check the name", "Invalid Error Number"}),
    // The domain's context lists a bound object as a context: the tree's listing is wrong.
    showingOnce({"NamingSubcontextListsObjectAsContext", kNaming, "(DomainManager)", {fault::kNamingSubcontextListsObjectAsContext}, 0x200018,
                 {{"OE0007", FAILED}, {"OE0215", PASSED}, {"OE0720", PASSED}, {"OE0745", PASSED}, {"OE0746", PASSED}}},
                {"as a context (ncontext), yet the object bound there is no NamingContext"}),
    // resolve of the DomainManager's name raises NotFound, though the domain's context lists it
    // bound: the name the operator gave is not in question.
    showingNone(showingOnce({"NamingDomainManagerNotFound", kNaming, "(DomainManager)", {fault::kNamingDomainManagerNotFound}, 0x40079,
                             all({"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"}, FAILED)},
                            {"its context's list shows DomainManager bound, yet the naming service's resolve of it raised NotFound"}),
                {"Check the name"}),
    // The root lists the domain's context, which the DomainManager's name resolves through, as a
    // bound object.
    showingOnce({"NamingListsContextAsObject", kNaming, "(DomainManager)", {fault::kNamingListsContextAsObject}, 0x200019,
                 {{"OE0007", FAILED}, {"OE0215", PASSED}, {"OE0720", PASSED}, {"OE0745", PASSED}, {"OE0746", PASSED}}},
                {"as a bound object (nobject)"}),
    // The naming service refuses every resolve: the name the operator gave is not in question.
    showingNone(showingOnce(underRules({"NamingResolveRefused", kNaming, "(DomainManager)", {}, 0x40079,
                                        all({"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"}, FAILED)},
                                       {"CosNaming::NamingContextExt resolve every raise NO_PERMISSION COMPLETED_NO"}),
                            {"the naming service answered the look for it with NO_PERMISSION"}),
                {"Check the name"}),

    // DomainManager identifier Attribute
    {"IdentifierCompliant", kIdentifier, ""},
    // An id other than the DMD's: the ERR line names both.
    warningOnce({"IdentifierNotDmdId", kIdentifier, "", {fault::kIdentifierNotDmdId}, 0x400AF, {{"OE0213", PASSED}, {"OE0214", FAILED}}},
                {"of the domainmanagerconfiguration in its DMD"}),
    warningOnce({"IdentifierCaseDiffers", kIdentifier, "", {fault::kIdentifierCaseDiffers}, 0x400AF, {{"OE0213", PASSED}, {"OE0214", FAILED}}},
                {"of the domainmanagerconfiguration in its DMD"}),
    {"IdentifierEmpty", kIdentifier, "", {fault::kIdentifierEmpty}, 0x400AF, {{"OE0213", FAILED}, {"OE0214", FAILED}}},
    // exists denying the DMD the identifier is compared with: exists is not judged on a bare
    // answer, and the identifier is not compared with a DMD unread.
    withSecondary({"IdentifierExistsAlwaysFalse", kIdentifier, "", {fault::kExistsAlwaysFalse}, 0x40073,
                   {{"OE0213", PASSED}, {"OE0214", UNTESTED}}}, {{"OE0538", UNTESTED}, {"OE0539", UNTESTED}}),

    // DomainManager domainManagerProfile Attribute
    {"ProfileCompliant", kProfile, ""},
    {"ProfileUndeclaredElement", kProfile, "", {fault::kDmdUndeclaredElement}, 0x1C0005,
     {{"OE0588", FAILED}, {"OE0212", UNTESTED}, {"OE0212-C037", UNTESTED}}},
    // SCA lets the attribute hold the profile's XML itself; nothing is then checked.
    {"ProfileAsXml", kProfile, "", {fault::kDmProfileAsXml}, 0, all({"OE0212", "OE0212-C037", "OE0588"}, UNTESTED)},
    // Neither a profile element nor XML: the check of the attribute's form ran and failed.
    {"ProfilePlainPath", kProfile, "", {fault::kDmProfileAsPlainPath}, 0x1C0016,
     {{"OE0212", FAILED}, {"OE0212-C037", FAILED}, {"OE0588", UNTESTED}}},
    // The attribute under test refused fails it; a refused step to the file it names leaves the
    // file unread and fails the step's own requirement, not the attribute's.
    underRules({"ProfileRefused", kProfile, "", {}, 0x10007, {{"OE0212", FAILED}, {"OE0212-C037", FAILED}, {"OE0588", UNTESTED}}},
               {"CF::DomainManager _get_domainManagerProfile every raise BAD_OPERATION COMPLETED_NO"}),
    withSecondary(underRules({"ProfileFileMgrRefused", kProfile, "", {}, 0x10007, all({"OE0212", "OE0212-C037", "OE0588"}, UNTESTED)},
                             {"CF::DomainManager _get_fileMgr every raise BAD_OPERATION COMPLETED_NO"}), {{"OE0210", FAILED}}),
    withSecondary(underRules({"ProfileExistsRefused", kProfile, "", {}, 0x10007, all({"OE0212", "OE0212-C037", "OE0588"}, UNTESTED)},
                             {"CF::FileManager exists first raise BAD_OPERATION COMPLETED_NO"}), {{"OE0538", FAILED}}),
    // The profile's file read as the radio's FileManager answers: each answer is judged by
    // another (exists by the open, sizeOf and read by each other); where two disagree and either
    // may be wrong neither is charged, and what nothing compares is not passed.
    withSecondary({"ProfileSizeOfOneOctetMore", kProfile, "", {fault::kSizeOfOneOctetMore}, 0x12000D,
                   {{"OE0588", FAILED}, {"OE0212", UNTESTED}, {"OE0212-C037", UNTESTED}}}, {{"OE0520", UNTESTED}, {"OE0511", UNTESTED}}),
    withSecondary({"ProfileSizeOfOneOctetLess", kProfile, "", {fault::kSizeOfOneOctetLess}, 0x12000D,
                   {{"OE0588", FAILED}, {"OE0212", UNTESTED}, {"OE0212-C037", UNTESTED}}}, {{"OE0520", UNTESTED}, {"OE0511", UNTESTED}}),
    withSecondary({"ProfileClosedFileStillUsable", kProfile, "", {fault::kClosedFileStillUsable}, 0, allPaired(kPairs, kProfile, PASSED)},
                  {{"OE0523", UNTESTED}}),

    // DomainManager applications, applicationFactories and deviceManagers Attribute
    {"ApplicationsCompliant", kApplications, kWithLog},
    {"ApplicationsWithoutLogChecks", kApplications, kWithoutLog, {}, 0, {{"OE0206", PASSED}, {"OE0207", UNTESTED}}},
    {"ApplicationsNilMember", kApplications, kWithLog, {fault::kDmApplicationsNilMember}, 0x4009B, {{"OE0206", FAILED}, {"OE0207", UNTESTED}}},
    // The identifier answers an id other than its DMD's, which the records carry: the records are
    // the DomainManager's, looked for under the DMD's id, and the identifier's answer fails.
    givingSecondary(withSecondary(warningOnce({"ApplicationsIdentifierNotDmdId", kApplications, kWithLog, {fault::kIdentifierNotDmdId}},
                                              {"its records are looked for under the DMD's id"}),
                                  {{"OE0012", PASSED}}),
                    {{"OE0214", FAILED}}),
    // The search's retrieval of one record answers two, or a record of another id: what it shows
    // of the domain's records is not the log's, and the retrieval fails.
    underRules(givingSecondary({"ApplicationsRetrievalRepeatsRecord", kApplications, kWithLog, {}, 0x30047, {{"OE0206", PASSED}, {"OE0207", UNTESTED}}},
                               {{"OE0700-C204", FAILED}}),
               {"answer CosLwLog::Log retrieve_records 4 value repeat-entry"}),
    underRules(givingSecondary({"ApplicationsRetrievalNextRecordsId", kApplications, kWithLog, {}, 0x30047, {{"OE0206", PASSED}, {"OE0207", UNTESTED}}},
                               {{"OE0700-C203", FAILED}}),
               {"answer CosLwLog::Log retrieve_records 4 value plus-one"}),
    underRules(givingSecondary({"ApplicationsRetrievalEarlierRecordsId", kApplications, kWithLog, {}, 0x30047, {{"OE0206", PASSED}, {"OE0207", UNTESTED}}},
                               {{"OE0700-C203", FAILED}}),
               {"answer CosLwLog::Log retrieve_records 4 value minus-one"}),
    {"ApplicationsNotLogged", kApplications, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x30022, {{"OE0206", PASSED}, {"OE0207", FAILED}}},
    // The log set-up's second query of the levels, with nothing configured since the first,
    // answers others: the queries fail, nothing is configured on either answer, and the log is not
    // judged on levels nobody knows.
    givingSecondary(
        warningOnce(underRules({"ApplicationsLevelsAnsweredOtherwise", kApplications, kWithLog, {}, 0xB0033,
                                {{"OE0206", PASSED}, {"OE0207", UNTESTED}}},
                               {"answer CF::DomainManager query 2 value plus-one"}),
                    {"answered as (1 2 3 4 5 6 7 8 9) by a query, with nothing configured since, and the "
                     "query after it answered (2 2 3 4 5 6 7 8 9)"}),
        {{"OE0096", FAILED}}),
    // The set-up's query answers no property for the one it asked.
    withSecondary(underRules({"ApplicationsLevelsNotAnswered", kApplications, kWithLog, {}, 0xB002F,
                              {{"OE0206", PASSED}, {"OE0207", UNTESTED}}},
                             {"answer CF::DomainManager query 1 value drop-entry"}),
                  {{"OE0096", FAILED}}),
    {"FactoriesCompliant", kFactories, kWithLog},
    {"FactoriesNilMember", kFactories, kWithLog, {fault::kDmFactoriesNilMember}, 0x4009C, {{"OE0208", FAILED}, {"OE0209", UNTESTED}}},
    {"FactoriesNotLogged", kFactories, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x30022, {{"OE0208", PASSED}, {"OE0209", FAILED}}},
    {"ManagersCompliant", kManagers, kWithLog},
    {"ManagersNilMember", kManagers, kWithLog, {fault::kDmDeviceManagersNilMember}, 0x4009A, {{"OE0204", FAILED}, {"OE0205", UNTESTED}}},
    // Every manager listed, one of them twice: the entries are judged, not only their kinds.
    {"ManagersListedTwice", kManagers, kWithLog, {fault::kDmDeviceManagersListedTwice}, 0x400CE, {{"OE0204", FAILED}, {"OE0205", UNTESTED}}},
    // The log service is looked for through the device managers: the list that lookup read is
    // judged by its entries as the attribute test's own is.
    withSecondary({"ApplicationsManagersListedTwice", kApplications, kWithLog, {fault::kDmDeviceManagersListedTwice}, 0,
                   all({"OE0206", "OE0207"}, PASSED)}, {{"OE0204", FAILED}}),
    withSecondary({"ApplicationsManagersNilMember", kApplications, kWithLog, {fault::kDmDeviceManagersNilMember}, 0,
                   all({"OE0206", "OE0207"}, PASSED)}, {{"OE0204", FAILED}}),
    // A member's label is judged by its own requirement: left unanswered, the run says so and the
    // attribute, which it shows nothing of, keeps its verdict.
    underRules({"ManagersMemberLabelUnanswered", kManagers, kWithoutLog, {}, 0x50051, {{"OE0204", PASSED}, {"OE0205", UNTESTED}}},
               {"CF::DeviceManager _get_label first raise TRANSIENT COMPLETED_NO"}),
    // A member's identity answered otherwise is not the attribute's to see, nor the station's to
    // pass: it knows no member's identifier or label. The list of services looked through on the
    // way for the log is never passed, but one registration listed twice fails it.
    withSecondary(underRules({"ManagersMemberIdentifierNeighbour", kManagers, kWithLog, {}, 0, allPaired(kPairs, kManagers, PASSED)},
                             {"answer CF::DeviceManager _get_identifier 1 value neighbour-string"}),
                  {{"OE0467", UNTESTED}}),
    withSecondary(underRules({"ManagersServicesRepeated", kManagers, kWithLog, {}, 0, allPaired(kPairs, kManagers, PASSED)},
                             {"answer PseudoDeviceMgr::DeviceMgr _get_registeredServices 1 value repeat-entry"}),
                  {{"OE0472", FAILED}}),
    {"ManagersNotLogged", kManagers, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x30022, {{"OE0204", PASSED}, {"OE0205", FAILED}}},
    // A list the domain manager refuses fails its read; one it leaves unanswered judges nothing.
    // (The log service is found through the device managers: their rows go without it.)
    {"ManagersNotImplemented", kManagers, kWithoutLog, {fault::kDmDeviceManagersNotImplemented}, 0x10007, {{"OE0204", FAILED}, {"OE0205", UNTESTED}}},
    {"ManagersUnanswered", kManagers, kWithoutLog, {fault::kDmDeviceManagersUnanswered}, 0x10007, allPaired(kPairs, kManagers, UNTESTED)},
    {"ApplicationsNotImplemented", kApplications, kWithLog, {fault::kDmApplicationsNotImplemented}, 0x10007, {{"OE0206", FAILED}, {"OE0207", UNTESTED}}},
    {"ApplicationsUnanswered", kApplications, kWithLog, {fault::kDmApplicationsUnanswered}, 0x10007, allPaired(kPairs, kApplications, UNTESTED)},
    // DomainManager fileMgr Attribute and Components
    {"FileMgrCompliant", kFileMgr, kWithLog},
    {"FileMgrWithoutLogChecks", kFileMgr, kWithoutLog, {}, 0, {{"OE0210", PASSED}, {"OE0211", UNTESTED}, {"OE0219", PASSED}, {"OE0232", PASSED}}},
    {"FileMgrNil", kFileMgr, kWithLog, {fault::kDmFileMgrNil}, 0x4000F, {{"OE0210", PASSED}, {"OE0211", PASSED}, {"OE0219", FAILED}, {"OE0232", FAILED}}},
    // A DeviceManager's FileManager in the domain's place: no DeviceManager's mount and no DMD in
    // it, so it is not the domain's, and the domain's mounts are not judged on it.
    warningOnce({"FileMgrOfDeviceManager", kFileMgr, kWithLog, {fault::kDmFileMgrOfDeviceManager}, 0x40011,
                 {{"OE0210", FAILED}, {"OE0211", PASSED}, {"OE0219", UNTESTED}, {"OE0232", UNTESTED}}},
                {"is not the domain's FileManager"}),
    {"FileMgrNotLogged", kFileMgr, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x30022, {{"OE0210", PASSED}, {"OE0211", FAILED}, {"OE0219", PASSED}, {"OE0232", PASSED}}},
    {"FileMgrFileSysNil", kFileMgr, kWithLog, {fault::kDeviceManagerFileSysNil}, 0x50011, {{"OE0210", PASSED}, {"OE0219", FAILED}, {"OE0232", FAILED}}},
    {"FileMgrNotMounted", kFileMgr, kWithLog, {}, 0x40011, {{"OE0210", PASSED}, {"OE0219", FAILED}, {"OE0232", FAILED}},
     RadioKind::startedWith(fault::kRegisteredManagerNotMounted)},
    // A read the domain manager refuses fails it; one it leaves unanswered judges nothing.
    {"FileMgrNotImplemented", kFileMgr, kWithLog, {fault::kDmFileMgrNotImplemented}, 0x30022,
     {{"OE0210", FAILED}, {"OE0211", FAILED}, {"OE0219", UNTESTED}, {"OE0232", UNTESTED}}},
    {"FileMgrUnanswered", kFileMgr, kWithLog, {fault::kDmFileMgrUnanswered}, 0x10007,
     allPaired(kPairs, kFileMgr, UNTESTED)},
    // A log read made only to tell the search where to look, refused (the mark before the read,
    // the search's retrieval past the looks that pass over it): the log's requirement on that read
    // fails, and whether the read was logged is left unjudged.
    withSecondary(underRules({"FileMgrLogMarkRefused", kFileMgr, kWithLog, {}, 0x10007,
                              {{"OE0210", PASSED}, {"OE0211", UNTESTED}, {"OE0219", PASSED}, {"OE0232", PASSED}}},
                             {"CosLwLog::Log get_record_id_from_time first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0700-C201", FAILED}}),
    withSecondary(underRules({"FileMgrLogRetrievalRefused", kFileMgr, kWithLog, {}, 0x10007,
                              {{"OE0210", PASSED}, {"OE0211", UNTESTED}, {"OE0219", PASSED}, {"OE0232", PASSED}}},
                             {"CosLwLog::Log retrieve_records every raise NO_IMPLEMENT COMPLETED_NO"}),
                  {{"OE0700-C203", FAILED}}),
    // The device managers whose mounts are checked: a refused list fails the mounts, an unanswered
    // one judges nothing of them.
    withSecondary({"FileMgrManagersNotImplemented", kFileMgr, kWithoutLog, {fault::kDmDeviceManagersNotImplemented}, 0x10007,
                   {{"OE0210", PASSED}, {"OE0211", UNTESTED}, {"OE0219", FAILED}, {"OE0232", FAILED}}}, {{"OE0204", FAILED}}),
    withSecondary({"FileMgrManagersUnanswered", kFileMgr, kWithoutLog, {fault::kDmDeviceManagersUnanswered}, 0x10007,
                   {{"OE0210", UNTESTED}, {"OE0211", UNTESTED}, {"OE0219", UNTESTED}, {"OE0232", UNTESTED}}}, {{"OE0204", UNTESTED}}),
    // The list read for the managers whose mounts are checked, and the mount table they are
    // looked for in, are failed by an entry amiss (one manager or mount point twice).
    withSecondary(underRules({"FileMgrManagersRepeated", kFileMgr, kWithoutLog, {}, 0,
                              {{"OE0210", PASSED}, {"OE0211", UNTESTED}, {"OE0219", PASSED}, {"OE0232", PASSED}}},
                             {"answer CF::DomainManager _get_deviceManagers 1 value repeat-entry"}),
                  {{"OE0204", FAILED}}),
    withSecondary(underRules({"FileMgrMountsRepeated", kFileMgr, kWithoutLog, {}, 0,
                              {{"OE0210", PASSED}, {"OE0211", UNTESTED}, {"OE0219", PASSED}, {"OE0232", PASSED}}},
                             {"answer CF::FileManager getMounts 1 value repeat-entry"}),
                  {{"OE0580", FAILED}}),
    showingNone({"FileMgrOtherFileSystem", kFileMgr, kWithLog, {}, 0x40010, {{"OE0210", PASSED}, {"OE0219", FAILED}, {"OE0232", FAILED}},
                 RadioKind::startedWith(fault::kManagerMountOtherFileSystem)},
                {"Invalid Error Number"}),

    // DomainManager Update Attributes List
    keepingDcdChannel({"UpdateCompliant", kUpdate, ""}),
    keepingDcdChannel({"UpdateNotMounted", kUpdate, "", {fault::kRegisteredManagerNotMounted}, 0x40073, {{"OE0230", FAILED}, {"OE0224", PASSED}, {"OE0225", PASSED}}}),
    // Registered but not listed: nothing is judged, and the manager is still unregistered.
    keepingDcdChannel({"UpdateNotListed", kUpdate, "", {fault::kDmDeviceManagersOmitLatest}, 0x4004A, all({"OE0224", "OE0225", "OE0230"}, UNTESTED)}),

    // A log that cannot be searched judges nothing of the record.
    {"ApplicationsLogUnsearchable", kApplications, kWithLog, {fault::kLogRetrieveUnanswered}, 0x30005,
     {{"OE0206", PASSED}, {"OE0207", UNTESTED}}},

    // The first parameter missing: each test says so in its own words.
    showingOnce({"ApplicationsNoParameters", kApplications, "", {}, 0x10009, allPaired(kPairs, kApplications, UNTESTED)},
                {"Error retrieving logServicePresent parameter."}),
    showingOnce({"FactoriesNoParameters", kFactories, "", {}, 0x10009, allPaired(kPairs, kFactories, UNTESTED)},
                {"Error retrieving logServicePresent parameter."}),
    showingOnce({"ManagersNoParameters", kManagers, "", {}, 0x10009, allPaired(kPairs, kManagers, UNTESTED)},
                {"Error retrieving logServicePresent parameter."}),
    showingOnce({"FileMgrNoParameters", kFileMgr, "", {}, 0x10009, allPaired(kPairs, kFileMgr, UNTESTED)},
                {"Error retrieving logServicePresent parameter."}),

    // Radios unlike ours: no log service, no event channels. Each test ends with its verdicts
    // where it could check and a code where it could not.
    {"NamingNoLogService", kNaming, "(DomainManager)", {}, 0, allPaired(kPairs, kNaming, PASSED), RadioKind::withoutLogService()},
    {"IdentifierNoLogService", kIdentifier, "", {}, 0, allPaired(kPairs, kIdentifier, PASSED), RadioKind::withoutLogService()},
    {"ProfileNoLogService", kProfile, "", {}, 0, allPaired(kPairs, kProfile, PASSED), RadioKind::withoutLogService()},
    // The log service's lookup says once what it could not find.
    showingOnce({"ApplicationsNoLogService", kApplications, kWithLog, {}, 0x30054, {{"OE0206", PASSED}, {"OE0207", UNTESTED}}, RadioKind::withoutLogService()},
                {"No LogAdmin service found.", "No LogProducer service found.", "No LogConsumer service found."}),
    {"FactoriesNoLogService", kFactories, kWithLog, {}, 0x30054, {{"OE0208", PASSED}, {"OE0209", UNTESTED}}, RadioKind::withoutLogService()},
    {"ManagersNoLogService", kManagers, kWithLog, {}, 0x30054, {{"OE0204", PASSED}, {"OE0205", UNTESTED}}, RadioKind::withoutLogService()},
    {"FileMgrNoLogService", kFileMgr, kWithLog, {}, 0x30054, {{"OE0210", PASSED}, {"OE0211", UNTESTED}, {"OE0219", PASSED}, {"OE0232", PASSED}}, RadioKind::withoutLogService()},
    keepingDcdChannel({"UpdateNoLogService", kUpdate, "", {}, 0, allPaired(kPairs, kUpdate, PASSED), RadioKind::withoutLogService()}),
    {"NamingNoEventChannels", kNaming, "(DomainManager)", {}, 0, allPaired(kPairs, kNaming, PASSED), RadioKind::withoutEventChannels()},
    {"IdentifierNoEventChannels", kIdentifier, "", {}, 0, allPaired(kPairs, kIdentifier, PASSED), RadioKind::withoutEventChannels()},
    {"ProfileNoEventChannels", kProfile, "", {}, 0, allPaired(kPairs, kProfile, PASSED), RadioKind::withoutEventChannels()},
    {"ApplicationsNoEventChannels", kApplications, kWithLog, {}, 0, allPaired(kPairs, kApplications, PASSED), RadioKind::withoutEventChannels()},
    {"FactoriesNoEventChannels", kFactories, kWithLog, {}, 0, allPaired(kPairs, kFactories, PASSED), RadioKind::withoutEventChannels()},
    {"ManagersNoEventChannels", kManagers, kWithLog, {}, 0, allPaired(kPairs, kManagers, PASSED), RadioKind::withoutEventChannels()},
    {"FileMgrNoEventChannels", kFileMgr, kWithLog, {}, 0, allPaired(kPairs, kFileMgr, PASSED), RadioKind::withoutEventChannels()},
    keepingDcdChannel({"UpdateNoEventChannels", kUpdate, "", {}, 0, allPaired(kPairs, kUpdate, PASSED), RadioKind::withoutEventChannels()}),
};
// clang-format on

const Group kGroup = {kPairs,
                      kRows,
                      {{kNaming, "(DomainManager)"},
                       {kIdentifier, ""},
                       {kProfile, ""},
                       {kApplications, kWithLog},
                       {kFactories, kWithLog},
                       {kManagers, kWithLog},
                       {kFileMgr, kWithLog},
                       {kUpdate, ""}}};

KIVO_ACCEPTANCE_GROUP(DomainManagerAcceptance, kGroup);

}  // namespace
