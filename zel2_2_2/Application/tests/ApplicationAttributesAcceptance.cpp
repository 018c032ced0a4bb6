// The Application tests that read the running PseudoWaveform through the acceptance harness: its
// attributes, configure and query, and getPort and runTest. Before a row the group's preparation
// creates the waveform when none runs. Each test passes on the compliant simulated radio with every
// paired requirement PASSED and under each fault gives its failure code and the FAILED verdict of
// the requirement the fault breaks.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kDevices = "Application componentDevices Attribute";
const char* const kImplementations = "Application componentImplementations Attribute";
const char* const kNamingContexts = "Application componentNamingContexts Attribute";
const char* const kProcessIds = "Application componentProcessIds Attribute";
const char* const kIdentifier = "Application identifier Attribute";
const char* const kName = "Application name Attribute";
const char* const kProfile = "Application profile Attribute";
const char* const kConfigureQuery = "Application configure query";
const char* const kQueryEmptySet = "Application query empty set";
const char* const kGetPort = "Application getPort";
const char* const kRunTest = "Application runTest";

const RequirementPairs kPairs = {
    {kDevices, {"OE0125"}},           {kImplementations, {"OE0126"}}, {kNamingContexts, {"OE0123"}},
    {kProcessIds, {"OE0124"}},        {kIdentifier, {"OE0101"}},      {kName, {"OE0122"}},
    {kProfile, {"OE0121", "OE0588"}}, {kConfigureQuery, {"OE0127"}},  {kQueryEmptySet, {"OE0127"}},
    {kGetPort, {"OE0150"}},           {kRunTest, {"OE0127"}},
};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"DevicesCompliant", kDevices, ""},
    {"DevicesUsedDeviceLeftOut", kDevices, "", {fault::kAppDevicesOmitUsedDevices}, 0xC0016, {{"OE0125", FAILED}}},
    // The components that run as processes assigned, all to one device, that executes nothing or
    // that the domain does not have.
    {"DevicesOnPlainDevice", kDevices, "", {fault::kAppDevicesOnPlainDevice}, 0xC004F, {{"OE0125", FAILED}}},
    // Only the executed components on the plain device, the Resource on its own: the lines name
    // the device each is on and what is wrong with it, taking no device of the answer as expected.
    showingNone(warningOnce({"DevicesExecutedOnPlainDevice", kDevices, "", {fault::kAppDevicesExecutedOnPlainDevice}, 0xC004F,
                             {{"OE0125", FAILED}}},
                            {"is not an ExecutableDevice"}),
                {"Invalid Resource assignmentDeviceId", "Expected assignedDeviceId"}),
    {"DevicesOnUnregisteredDevice", kDevices, "", {fault::kAppDevicesOnUnregisteredDevice}, 0xC004F, {{"OE0125", FAILED}}},
    // The GPP tells its clients another identifier than the one it registered under: the
    // assignment to it is judged by the ids the domain's device managers place, and the GPP's
    // answer is the Device identifier test's to fail.
    {"DevicesGppIdentifierOther", kDevices, "", {fault::kGppIdentifierOtherToClients}, 0, {{"OE0125", PASSED}}},
    // The lists read on the way to the executing device hold it; one that lists an object twice
    // fails as a list, and the assignment is judged all the same.
    givingSecondary(underRules({"DevicesManagersListedTwice", kDevices, "", {}, 0, {{"OE0125", PASSED}}},
                               {"answer CF::DomainManager _get_deviceManagers 1 value repeat-entry"}),
                    {{"OE0204", FAILED}}),
    givingSecondary(underRules({"DevicesRegisteredListedTwice", kDevices, "", {}, 0, {{"OE0125", PASSED}}},
                               {"answer CF::DeviceManager _get_registeredDevices 1 value repeat-entry"}),
                    {{"OE0471", FAILED}}),
    // Every assignment of the right form, one component twice and another with none on the
    // device it runs on: each component of the SAD is assigned, and no assignment repeats.
    warningOnce({"DevicesLastAsFirst", kDevices, "", {fault::kAppDevicesLastAsFirst}, 0xC0016, {{"OE0125", FAILED}}},
                {"more than once"}),
    // An assignment of a component the application does not have, and the executed Resource
    // named by its id in another case: each assignment names a component of the SAD as the SAD
    // writes its id.
    warningOnce({"DevicesUnknownComponent", kDevices, "", {fault::kAppDevicesUnknownComponent}, 0xC0016, {{"OE0125", FAILED}}},
                {"which is no component of the SAD"}),
    warningOnce({"DevicesLastIdLowerCase", kDevices, "", {fault::kAppDevicesLastIdLowerCase}, 0xC0016, {{"OE0125", FAILED}}},
                {"which is no component of the SAD"}),
    // The domain's list leaves out the waveform the station created, which runs: it is found all
    // the same, its assignments judged, and the list is charged.
    givingSecondary(underRules({"DevicesCreatedLeftOutOfList", kDevices, "", {}, 0, {{"OE0125", PASSED}}},
                               {"answer CF::DomainManager _get_applications 1 value drop-entry"}),
                    {{"OE0206", FAILED}}),
    {"ImplementationsCompliant", kImplementations, ""},
    // Every component listed, each with a wrong implementation id: the lines name the ids, and
    // none says a component is missing.
    showingNone(warningOnce({"ImplementationsWrong", kImplementations, "", {fault::kAppImplementationIdsWrong}, 0xC0017, {{"OE0126", FAILED}}},
                            {"pairs DCE:12345678-1001-1000-8000-00A0C9E780D8 with"}),
                {"Failed to find the componentId"}),
    // Every component paired with its implementation, one of them twice.
    warningOnce(underRules({"ImplementationsListedTwice", kImplementations, "", {}, 0xC0017, {{"OE0126", FAILED}}},
                           {"answer CF::Application _get_componentImplementations 1 value repeat-entry"}),
                {"more than once"}),
    {"NamingContextsCompliant", kNamingContexts, ""},
    {"NamingContextsEmpty", kNamingContexts, "", {fault::kAppNamingContextsEmpty}, 0xC0014, {{"OE0123", FAILED}}},
    {"NamingContextsOutsideDomain", kNamingContexts, "", {fault::kAppNamingContextsOutsideDomain}, 0xC0014, {{"OE0123", FAILED}}},
    // Every component named, one of them twice: the entries are judged, not only that each is there.
    warningOnce({"NamingContextsListedTwice", kNamingContexts, "", {fault::kAppNamingContextsListedTwice}, 0xC0014, {{"OE0123", FAILED}}},
                {"The componentNamingContexts list the component"}),
    // A naming context the naming service did not resolve for want of an answer is not shown unbound.
    underRules({"NamingContextsResolveUnanswered", kNamingContexts, "", {}, 0x10007, {{"OE0123", UNTESTED}}},
               {"CosNaming::NamingContextExt resolve 2 raise TRANSIENT COMPLETED_NO"}),
    {"ProcessIdsCompliant", kProcessIds, ""},
    {"ProcessIdsWrong", kProcessIds, "", {fault::kAppProcessIdsOffByOne}, 0xC0015, {{"OE0124", FAILED}}},
    // The naming contexts the ResourceFactory is found through leave it out: its process id
    // cannot be compared, and the naming contexts are charged.
    withSecondary(underRules({"ProcessIdsFactoryNotNamed", kProcessIds, "", {}, 0xC0039, {{"OE0124", UNTESTED}}},
                             {"answer CF::Application _get_componentNamingContexts 1 value drop-entry"}),
                  {{"OE0123", FAILED}}),
    // The ResourceFactory refuses the query of its own process id: the ids are not compared,
    // and the factory's query is charged.
    withSecondary(underRules({"ProcessIdsFactoryQueryRefused", kProcessIds, "", {}, 0x10007, {{"OE0124", UNTESTED}}},
                             {"PseudoWaveform::ResourceFactory query first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0096", FAILED}}),
    // Every component with its process id, one of them twice.
    warningOnce(underRules({"ProcessIdsListedTwice", kProcessIds, "", {}, 0xC0015, {{"OE0124", FAILED}}},
                           {"answer CF::Application _get_componentProcessIds 1 value repeat-entry"}),
                {"more than once"}),
    {"IdentifierCompliant", kIdentifier, ""},
    // One application listed twice is one identifier: the list's repeat is the list's fault.
    givingSecondary({"IdentifierOneApplicationListedTwice", kIdentifier, "", {fault::kDmApplicationsListedTwice}, 0, {{"OE0101", PASSED}}},
                    {{"OE0206", FAILED}}),
    // The list the identifiers are compared through leaves out the application read: the list is
    // charged, and the identifier judged on what could be compared.
    givingSecondary(warningOnce(underRules({"IdentifierListLeavesItOut", kIdentifier, "", {}, 0, {{"OE0101", PASSED}}},
                                           {"answer CF::DomainManager _get_applications 2 value drop-entry"}),
                                {"leave out the PseudoWaveform Application whose identifier was read"}),
                    {{"OE0206", FAILED}}),
    {"IdentifierRaises", kIdentifier, "", {fault::kAppIdentifierRaises}, 0xC0040, {{"OE0101", FAILED}}},
    // One identifier for the factory and every instance it makes identifies no instance.
    {"IdentifierIsSadId", kIdentifier, "", {fault::kAppIdentifierIsSadId}, 0xC004D, {{"OE0101", FAILED}}},
    // An identifier in another case than the one the domain announced for the application the
    // station created: the answer is not the application's identifier, and the line names both.
    warningOnce({"IdentifierLowerCase", kIdentifier, "", {fault::kAppIdentifierLowerCase}, 0xC0050, {{"OE0101", FAILED}}},
                {"but the domain announced"}),
    // The waveform created on a radio whose creation event carries the identifier in lower case,
    // the answer as it is: the announcement is disowned, and the identifier judged on its own calls.
    showingOnce({"IdentifierCreatedUnderEventSourceIdLowerCase", kIdentifier, "", {}, 0, {{"OE0101", PASSED}},
                 RadioKind::startedWith(fault::kAppAddedEventSourceIdLowerCase)},
                {"which the creation did not bear out"}),
    // An application whose name cannot be read is found by its profile and judged.
    {"IdentifierNameNotImplemented", kIdentifier, "", {fault::kAppNameNotImplemented}, 0, {{"OE0101", PASSED}}},
    // Another application of the domain that refuses its identifier is left out of the comparison,
    // which a warning says; the refusal fails that application's identifier.
    givingSecondary(warningOnce(underRules({"IdentifierOtherRefused", kIdentifier, "", {}, 0, {{"OE0101", PASSED}}},
                                           {"CF::Application _get_identifier 2 raise NO_PERMISSION COMPLETED_NO"}),
                                {"was not compared with it"}),
                    {{"OE0101", FAILED}}),
    // Without the list of the domain's applications the others cannot be compared: the refused list
    // fails its own requirement.
    givingSecondary(underRules({"IdentifierListRefused", kIdentifier, "", {}, 0x10007, {{"OE0101", UNTESTED}}},
                               {"CF::DomainManager _get_applications 2 raise BAD_PARAM COMPLETED_NO"}),
                    {{"OE0206", FAILED}}),
    {"NameCompliant", kName, ""},
    {"ProfileCompliant", kProfile, ""},
    {"ProfileNotImplemented", kProfile, "", {fault::kAppProfileNotImplemented}, 0xC0012, {{"OE0121", FAILED}, {"OE0588", UNTESTED}}},
    {"ProfileNameNotImplemented", kProfile, "", {fault::kAppNameNotImplemented}, 0, {{"OE0121", PASSED}, {"OE0588", PASSED}}},
    // A look for the SAD that goes unanswered says nothing of the profile.
    underRules({"ProfileExistsUnanswered", kProfile, "", {}, 0x10007, {{"OE0121", UNTESTED}, {"OE0588", UNTESTED}}},
               {"CF::FileManager exists every raise TRANSIENT COMPLETED_NO"}),
    // A refused look for the SAD leaves the profile unjudged and fails the look's own requirement.
    withSecondary(underRules({"ProfileExistsRefused", kProfile, "", {}, 0x10007, {{"OE0121", UNTESTED}, {"OE0588", UNTESTED}}},
                             {"CF::FileManager exists first raise BAD_OPERATION COMPLETED_NO"}),
                  {{"OE0538", FAILED}}),
    {"ProfileFileNameOnly", kProfile, "", {fault::kAppProfileNamesFileOnly}, 0x40073, {{"OE0121", FAILED}, {"OE0588", UNTESTED}}},
    // A valid SAD of the domain, but another application's: not the one its factory names.
    {"ProfileOtherSad", kProfile, "", {fault::kAppProfileNamesOtherSad}, 0xC004E, {{"OE0121", FAILED}, {"OE0588", UNTESTED}}},
    // The XML of another application's SAD in place of the profile element.
    {"ProfileOtherSadXml", kProfile, "", {fault::kAppProfileOtherSadXml}, 0xC004E, {{"OE0121", FAILED}, {"OE0588", UNTESTED}}},
    {"ProfileSpdServedAsScd", kProfile, "", {fault::kProfileSpdOpensScd}, 0x1C0018, {{"OE0588", FAILED}, {"OE0121", UNTESTED}}},
    {"ConfigureQueryCompliant", kConfigureQuery, ""},
    {"ConfigureQueryDoubleAsFloat", kConfigureQuery, "", {fault::kPwDoubleAnsweredAsFloat}, 0x9000B, {{"OE0127", FAILED}}},
    {"QueryEmptySetCompliant", kQueryEmptySet, ""},
    {"QueryEmptySetOmitsOne", kQueryEmptySet, "", {fault::kPwQueryAllOmitsOne}, 0xB0028, {{"OE0127", FAILED}}},
    // Every property answered, one of them twice: the answer is judged by its entries.
    warningOnce(underRules({"QueryEmptySetRepeatsOne", kQueryEmptySet, "", {}, 0xC0051, {{"OE0127", FAILED}}},
                           {"answer CF::Application query 1 value repeat-entry"}),
                {"more than once"}),
    {"GetPortCompliant", kGetPort, ""},
    {"GetPortInternalPortServed", kGetPort, "", {fault::kAppInternalPortServed}, 0x10011, {{"OE0150", FAILED}}},
    // A nil port is judged even when the counters do not show the controller asked.
    underRules({"GetPortNilUncounted", kGetPort, "", {}, 0xC0025, {{"OE0150", FAILED}}},
               {"answer CF::Application query 3 value minus-one", "answer CF::Application getPort 1 value nil"}),
    {"RunTestCompliant", kRunTest, ""},
    {"RunTestParametersNotSeen", kRunTest, "", {fault::kPwParameterNotCounted}, 0xC003C, {{"OE0127", FAILED}}},
    // Named otherwise than created: the application the station created under the name is found
    // all the same, and its name judged. The names of the domain's other applications, read on the
    // way, say nothing of it: the one secondary verdict is the search's on the waveform's own name.
    withSecondary({"NameAfterSad", kName, "", {fault::kAppNamedAfterSad}, 0xC0013, {{"OE0122", FAILED}}},
                  {{"OE0122", FAILED}}),
    // The domain lists no application it created, the waveform the station created included,
    // which still runs: the list is charged, and the waveform found and judged all the same.
    givingSecondary({"NameWaveformUnlisted", kName, "", {fault::kCreatedApplicationsUnlisted}, 0, {{"OE0122", PASSED}}},
                    {{"OE0206", FAILED}}),
    givingSecondary({"IdentifierWaveformUnlisted", kIdentifier, "", {fault::kCreatedApplicationsUnlisted}, 0, {{"OE0101", PASSED}}},
                    {{"OE0206", FAILED}}),
    // An answer the station gave up waiting for is no answer, however well the radio still
    // answers other calls.
    {"IdentifierLate", kIdentifier, "", {fault::kAppIdentifierLate}, 0x10007, {{"OE0101", UNTESTED}},
     RadioKind::withShortCallTimeout()},
};
// clang-format on

// The tests as a run of the group calls them.
const std::vector<TestCall> kCalls = {
    {kDevices, ""},    {kImplementations, ""}, {kNamingContexts, ""},
    {kProcessIds, ""}, {kIdentifier, ""},      {kName, ""},
    {kProfile, ""},    {kConfigureQuery, ""},  {kQueryEmptySet, ""},
    {kGetPort, ""},    {kRunTest, ""}};

// Radios unlike ours: none of these tests needs the log service or the event channels.
std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> all = kRows;
  addPassingOnRadiosUnlikeOurs(all, kCalls, kPairs);
  return all;
}

const Group kGroup = {kPairs, rows(), kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ApplicationAttributesAcceptance, kGroup);

}  // namespace
