// "ApplicationFactory create PseudoWaveform" through the acceptance harness: it passes on the
// compliant simulated radio with every paired requirement PASSED, and under each fault gives its
// failure code and the FAILED verdict of the requirement the fault breaks. The test leaves the
// waveform it created running for the Application tests, so the radio is reset after each row.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "CreatePseudoWaveformPairs.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kCreate = "ApplicationFactory create PseudoWaveform";

const RequirementPairs kPairs = {
    {kCreate, createPseudoWaveformRequirements()},
};

// What the ObjectAdded event of the creation decides.
const std::vector<std::string> kAddedEvent = {"OE0190",      "OE0190-C028", "OE0190-C029",
                                              "OE0190-C030", "OE0190-C031", "OE0190-C032"};

// What the components' start-up reports decide.
const std::vector<std::string> kStartupReports = {
    "OE0161", "OE0161-C025", "OE0162", "OE0163",      "OE0166",      "OE0172", "OE0173", "OE0174",
    "OE0176", "OE0177",      "OE0178", "OE0179",      "OE0183",      "OE0710", "OE0710-C130",
    "OE0710-C131", "OE0749", "OE0750", "OE0751", "OE0751-C138", "OE0752", "OE0752-C140"};

const std::vector<std::string>& paired() { return pairedWith(kPairs, kCreate); }

// The created waveform stays running; the next row wants a radio without it.
AcceptanceRow leavingItRunning(AcceptanceRow row) {
  return keeping(std::move(row), {"application="});
}

// A row whose fault fails the requirements named and passes the others of the test.
AcceptanceRow failing(const char* name, const char* fault, uint32_t status,
                      const std::vector<std::string>& failed,
                      const std::vector<std::string>& untested = {}) {
  std::vector<ExpectedVerdict> exceptions = with(all(failed, FAILED), untested, UNTESTED);
  return leavingItRunning({name, kCreate, kWithLog, {fault}, status, allBut(paired(), exceptions)});
}

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    leavingItRunning({"CreateCompliant", kCreate, kWithLog}),
    leavingItRunning({"CreateWithoutLogChecks", kCreate, kWithoutLog, {}, 0,
                      allBut(paired(), {{"OE0186", UNTESTED}})}),
    // The factory's answer and what it announces.
    leavingItRunning({"CreateReturnsNil", kCreate, kWithLog, {fault::kAppCreateReturnsNil}, 0x70006,
                      {{"OE0185", FAILED}}}),
    // A creation refused with a system exception is the factory's answer; nothing else is judged.
    underRules({"CreateRefused", kCreate, kWithLog, {}, 0x10007, byPlace(paired(), {15})},
               {"CF::ApplicationFactory create first raise NO_RESOURCES COMPLETED_NO"}),
    // Whether a waveform ran already, holding the capacity, could not be learnt: the refusal is
    // not judged.
    underRules({"CreateRefusedRunningUnknown", kCreate, kWithLog, {}, 0x10007, all(paired(), UNTESTED)},
               {"CF::DomainManager _get_applications first raise TRANSIENT COMPLETED_NO",
                "CF::ApplicationFactory create first raise NO_RESOURCES COMPLETED_NO"}),
    // The factory installed from the PseudoWaveform's SAD answers another name: it is the one
    // created from all the same, and the name is charged to its attribute.
    leavingItRunning(warningOnce(withSecondary({"CreateFactoryNameNotSadName", kCreate, kWithLog, {fault::kFactoryNameNotSadName}, 0,
                                                all(paired(), PASSED)}, {{"OE0153", FAILED}}),
                                 {", its SAD's name."})),
    // Records of the domain's other producers are there, none of the factory's.
    failing("CreateNotLogged", fault::kFactoryNotLogged, 0x30021, {"OE0186"}),
    // The record there under the factory's identifier in another case: the producerId fails, and
    // whether the creation was logged is not shown.
    withSecondary(warningOnce(failing("CreateProducerIdLowerCase", fault::kFactoryLogProducerIdLowerCase, 0x3005B, {}, {"OE0186"}),
                              {"came with the producerId"}),
                  {{"OE0012", FAILED}}),
    leavingItRunning({"CreateNotAnnounced", kCreate, kWithLog, {fault::kNoObjectAddedEvent}, 0x1E0009,
                      {{"OE0190", FAILED}, {"OE0185", PASSED}, {"OE0186", PASSED}, {"OE0206", PASSED}}}),
    // The registration step connects its consumer to IDM_Channel: the creation's announcement is
    // judged from what ODM_Channel carries, and the registration alone is charged.
    leavingItRunning(withSecondary({"CreateOdmRegistrationOnIdm", kCreate, kWithLog, {fault::kOdmRegistrationOnIdm}, 0,
                                    all(paired(), PASSED)}, {{"OE0338", FAILED}})),
    // An event about the factory says nothing of how the application was described: only the
    // whole check fails.
    failing("CreateEventMisdescribed", fault::kAppEventsMisdescribed, 0x1E000A, {"OE0190"},
            {"OE0190-C028", "OE0190-C029", "OE0190-C030", "OE0190-C031", "OE0190-C032"}),
    leavingItRunning({"CreatedUnlisted", kCreate, kWithLog, {fault::kCreatedApplicationsUnlisted}, 0x7000A,
                      {{"OE0206", FAILED}, {"OE0185", PASSED}}}),
    // A list the domain manager refuses fails the lookup; one it leaves unanswered judges nothing.
    leavingItRunning(withSecondary({"CreatedListRefused", kCreate, kWithLog, {fault::kDmApplicationsNotImplemented}, 0x7000A,
                                    {{"OE0206", FAILED}, {"OE0185", PASSED}}}, {{"OE0206", FAILED}})),
    leavingItRunning(withSecondary({"CreatedListUnanswered", kCreate, kWithLog, {fault::kDmApplicationsUnanswered}, 0x7000A,
                                    {{"OE0206", UNTESTED}, {"OE0185", PASSED}}}, {{"OE0206", UNTESTED}})),
    // A list that names the application created twice: the list read fails, and so does what it
    // shows of the creation; the application is in the domain, and no line says otherwise.
    showingNone(underRules(leavingItRunning(givingSecondary({"CreatedListedTwice", kCreate, kWithLog, {}, 0x7003D,
                                                             {{"OE0206", FAILED}, {"OE0185", PASSED}}}, {{"OE0206", FAILED}})),
                           {"answer CF::DomainManager _get_applications 2 value repeat-entry"}),
                {"The PseudoWaveform was not found"}),
    showingNone(leavingItRunning(givingSecondary({"CreatedListedTwiceByDomain", kCreate, kWithLog, {fault::kDmApplicationsListedTwice}, 0x7003D,
                                                  {{"OE0206", FAILED}, {"OE0185", PASSED}}}, {{"OE0206", FAILED}})),
                {"The PseudoWaveform was not found"}),
    // A mount of the station's file system that returned and mounted nothing fails the mount, not
    // the installation that would have read through it.
    underRules(withSecondary({"CreateMountNotMade", kCreate, kWithLog, {}, 0x2001D, all(paired(), UNTESTED)},
                             {{"OE0573", FAILED}, {"OE0259", UNTESTED}}),
               {"answer CF::FileManager mount 1 not-carried-out"}),
    // A domain whose fileMgr is nil has provided no FileManager to mount the station's file
    // system on: the read fails, and nothing the mount was for is judged.
    underRules(withSecondary({"CreateFileManagerNil", kCreate, kWithLog, {}, 0x20004, all(paired(), UNTESTED)},
                             {{"OE0210", FAILED}}),
               {"answer CF::DomainManager _get_fileMgr 1 value nil"}),
    // An unmount of the station's file system that returned and left it mounted fails the unmount.
    underRules(keeping(withSecondary({"CreateUnmountNotMade", kCreate, kWithLog, {}, 0, allBut(paired(), {})},
                                     {{"OE0578", FAILED}}),
                       {"application=", "mount="}),
               {"answer CF::FileManager unmount 1 not-carried-out"}),
    // The FileManager drops the station's mount right after listing it: the installation that
    // could not read through it and the unmount that finds nothing there judge nothing.
    withSecondary({"CreateMountDroppedOnceListed", kCreate, kWithLog, {fault::kManagerDropsLatestMountOnceListed}, 0x40005, all(paired(), UNTESTED)},
                  {{"OE0573", PASSED}, {"OE0259", UNTESTED}, {"OE0578", UNTESTED}}),
    // A mount table that lists a mount point twice is wrong, whoever mounted there; the station's
    // own mount is in it, and the installation goes on through it.
    underRules(leavingItRunning(withSecondary({"CreateMountTableRepeated", kCreate, kWithLog, {}, 0, allBut(paired(), {})},
                                              {{"OE0760", FAILED}, {"OE0573", PASSED}})),
               {"answer CF::FileManager getMounts 1 value repeat-entry"}),
    // What the creation did to the domain and the pseudo device.
    // The resource factory is then reached through no name: its report cannot be read.
    leavingItRunning({"NamingContextsOutsideDomain", kCreate, kWithLog, {fault::kAppNamingContextsOutsideDomain}, 0x70006,
                      {{"OE0167", FAILED}, {"OE0751-C139", PASSED}, {"OE0158", PASSED}, {"OE0173", UNTESTED}}}),
    // Without naming contexts the structure cannot be judged, nor anything after it; the failed
    // criterion fails its requirement all the same.
    leavingItRunning({"NamingContextsRaise", kCreate, kWithLog, {fault::kAppNamingContextsRaise}, 0x10007,
                      {{"OE0751-C139", FAILED}, {"OE0751", FAILED}, {"OE0206", PASSED}, {"OE0167", UNTESTED}, {"OE0158", UNTESTED}}}),
    // The factory cannot be reached by the name its context gives: its own report is never read.
    leavingItRunning({"ResourceFactoryUnbound", kCreate, kWithLog, {fault::kPwResourceFactoryUnbound}, 0x70006,
                      {{"OE0751-C138", FAILED}, {"OE0751", FAILED}, {"OE0751-C139", PASSED}, {"OE0167", PASSED}, {"OE0158", PASSED}}}),
    // The naming contexts answered each with the next component's: the factory, bound where it
    // should be, is found among the domain's bindings; the answer is charged, not the creation.
    leavingItRunning(warningOnce(givingSecondary({"NamingContextsRotated", kCreate, kWithLog, {fault::kAppNamingContextsRotated}, 0,
                                                all(paired(), PASSED)}, {{"OE0123", FAILED}}),
                                 {"which is no ResourceFactory"})),
    // A component's naming context listed twice: the answer is charged, not the creation, whose
    // components are each named and bound.
    leavingItRunning(warningOnce(withSecondary({"NamingContextsListedTwice", kCreate, kWithLog, {fault::kAppNamingContextsListedTwice}, 0,
                                              all(paired(), PASSED)}, {{"OE0123", FAILED}}),
                                 {"The componentNamingContexts list the component"})),
    // A name answered otherwise than created: the application create returned is listed; the
    // name is charged to its attribute, not to the creation.
    leavingItRunning(withSecondary({"CreateNameNumbered", kCreate, kWithLog, {fault::kAppNameNumbered}, 0, all(paired(), PASSED)},
                                   {{"OE0122", FAILED}})),
    // The identifier answered in lower case, the event carrying it as it is: the event about the
    // object create returned is the domain's word on the application's identity, so the answer is
    // charged, not the event, and a line names both. (The creation itself gives the application
    // an identifier: that secondary verdict stays PASSED.)
    leavingItRunning(warningOnce(givingSecondary({"CreateIdentifierLowerCase", kCreate, kWithLog, {fault::kAppIdentifierLowerCase}, 0,
                                                  all(paired(), PASSED)}, {{"OE0101", FAILED}}),
                                 {"but the domain announced"})),
    // The event carrying the identifier in lower case, the answer and the factory's record of the
    // creation as it is: the event is charged, with a line naming its sourceId, and the identifier
    // keeps the verdict its own call gives.
    withSecondary(warningOnce(failing("CreateAddedEventSourceIdLowerCase", fault::kAppAddedEventSourceIdLowerCase, 0x1E001A,
                                      {"OE0190", "OE0190-C029"}),
                              {"which the factory's record of the creation names"}),
                  {{"OE0101", PASSED}}),
    failing("CapacityNotAllocated", fault::kCreateSkipsUsesDeviceCapacity, 0x70006, {"OE0158"}),
    failing("PortConnectionNotCounted", fault::kPdPortConnectionNotCounted, 0x70006, {"OE0174"}),
    // What the waveform's components saw of their creation.
    failing("ConnectionUnseen", fault::kPwResourceConnectionUnseen, 0x70006, {"OE0173", "OE0174"}),
    // A connection broken right after it was made: the reports say what holds when they are read.
    failing("ResourceConnectionDropped", fault::kCreateDropsResourceConnection, 0x70006,
            {"OE0173", "OE0174", "OE0179", "OE0749"}),
    // A connection never made: the controller cannot give what it reads through it, and its own
    // report says so; the Resource's report is not there to judge.
    failing("ResourceConnectionNeverMade", fault::kCreateSkipsResourceConnection, 0x70006,
            {"OE0173", "OE0174"},
            {"OE0176", "OE0177", "OE0178", "OE0179", "OE0183", "OE0749", "OE0710-C130"}),
    // The ResourceFactory keeps no creation log: its requirements report is judged all the same.
    leavingItRunning({"FactoryCreateStringUnknown", kCreate, kWithLog, {fault::kPwFactoryCreateStringUnknown}, 0xB0006,
                      allBut(paired(), {})}),
    // The pseudo device's counters left unread: nothing is judged of the query.
    underRules(withSecondary({"PseudoDeviceQueryUnanswered", kCreate, kWithLog, {}, 0x10007, all(paired(), UNTESTED)},
                             {{"OE0096", UNTESTED}}),
               {"CF::Device query first raise TRANSIENT COMPLETED_NO"}),
    // A log or channel step left unanswered leaves its check unmade and the run its code: the
    // mark before the creation, the registration with the channel, the factory's identity the
    // event must carry.
    underRules(leavingItRunning({"CreateLogMarkUnanswered", kCreate, kWithLog, {}, 0x30005,
                                 allBut(paired(), {{"OE0186", UNTESTED}})}),
               {"CosLwLog::Log get_record_id_from_time first raise TRANSIENT COMPLETED_NO"}),
    leavingItRunning({"CreateOdmRegistrationUnanswered", kCreate, kWithLog, {fault::kOdmRegistrationUnanswered}, 0x10007,
                      allBut(paired(), all(kAddedEvent, UNTESTED))}),
    // The registration with the channel refused: it fails its own requirement, and the event
    // checks it led to are left unmade.
    underRules(leavingItRunning(withSecondary({"CreateOdmRegistrationRefused", kCreate, kWithLog, {}, 0,
                                               allBut(paired(), all(kAddedEvent, UNTESTED))},
                                              {{"OE0338", FAILED}})),
               {"CF::DomainManager registerWithEventChannel first raise BAD_PARAM COMPLETED_NO"}),
    // The naming service refuses the resolve that reaches the ResourceFactory: the resolve fails
    // its own requirement, and the start-up reports it led to are left unjudged.
    underRules(leavingItRunning(withSecondary({"ResourceFactoryResolveRefused", kCreate, kWithLog, {}, 0x70006,
                                               allBut(paired(), all(kStartupReports, UNTESTED))},
                                              {{"OE0746", FAILED}})),
               {"CosNaming::NamingContextExt resolve 7 raise INV_OBJREF COMPLETED_NO"}),
    // The factory's identity the event must carry refused: the read fails its own attribute, and
    // the event is left unjudged.
    underRules(leavingItRunning(withSecondary({"CreateEventIdentityRefused", kCreate, kWithLog, {}, 0,
                                               allBut(paired(), all(kAddedEvent, UNTESTED))},
                                              {{"OE0155", FAILED}})),
               {"CF::ApplicationFactory _get_identifier first raise BAD_PARAM COMPLETED_NO"}),
    underRules(leavingItRunning({"CreateEventIdentityUnanswered", kCreate, kWithLog, {}, 0x10007,
                                 allBut(paired(), all(kAddedEvent, UNTESTED))}),
               {"CF::ApplicationFactory _get_identifier first raise TRANSIENT COMPLETED_NO"}),
    // The ORB's is_a questions that only name the event's source objects in the lines, refused or
    // left unanswered: the event is judged all the same, and a warning names the question.
    underRules(leavingItRunning(warningOnce({"CreateSourceKindRefused", kCreate, kWithLog, {}, 0, allBut(paired(), {})},
                                            {"What KIVO's source object is could not be told"})),
               {"CF::Application _is_a first raise BAD_PARAM COMPLETED_NO"}),
    underRules(leavingItRunning(warningOnce({"CreateEventSourceKindUnanswered", kCreate, kWithLog, {}, 0, allBut(paired(), {})},
                                            {"What the ODM/IDM EventType's Source IOR is could not be told"})),
               {"CF::Application _is_a 3 raise TRANSIENT COMPLETED_NO"}),
    // The ResourceFactory refuses the query of its start-up report: the query fails, and the
    // reports it was to give are left unjudged.
    underRules(leavingItRunning(givingSecondary({"ResourceFactoryQueryRefused", kCreate, kWithLog, {}, 0x70006,
                                                 allBut(paired(), all(kStartupReports, UNTESTED))},
                                                {{"OE0096", FAILED}})),
               {"PseudoWaveform::ResourceFactory query first raise BAD_PARAM COMPLETED_NO"}),
    // It answers one item twice: the query fails, and the reports, each there, are judged.
    underRules(leavingItRunning(givingSecondary({"ResourceFactoryQueryRepeatsItem", kCreate, kWithLog, {}, 0, all(paired(), PASSED)},
                                                {{"OE0096", FAILED}})),
               {"answer PseudoWaveform::ResourceFactory query 1 value repeat-entry"}),
    failing("SkipsInitialize", fault::kCreateSkipsInitialize, 0x70006,
            {"OE0163", "OE0177", "OE0710", "OE0710-C130", "OE0749"}),
    failing("SkipsConfigure", fault::kCreateSkipsConfigure, 0x70006, {"OE0166", "OE0178", "OE0710"}),
    failing("StartsController", fault::kCreateStartsController, 0x70006, {"OE0710-C131", "OE0710"}),
    failing("SkipsProvidesPortLookup", fault::kCreateSkipsProvidesPortLookup, 0x70006, {"OE0172"}),
    failing("SkipsDeviceConnections", fault::kCreateSkipsDeviceConnections, 0x70006, {"OE0183", "OE0174"}),
    failing("ControllerNotBound", fault::kCreateBindsNoController, 0x70006,
            {"OE0161-C025", "OE0161", "OE0162"}),
    failing("ComponentIdentifiersWrong", fault::kCreateComponentIdentifiersWrong, 0x70006,
            {"OE0161", "OE0750"}),

    // The waveform's factory is found by its SAD, whatever its identifier, and uninstalled by the
    // SAD's id; the creation's event and log record name as producer the SAD's id, not the
    // factory's identifier: the event came, with a field that did not match; the record is the
    // factory's, under the id the station read from the SAD it installed, and its producerId holds.
    withSecondary(failing("CreateFactoryIdentifierLowerCase", fault::kFactoryIdentifierLowerCase, 0x1E001A,
                          {"OE0190", "OE0190-C028"}),
                  {{"OE0012", PASSED}}),

    // Radios unlike ours: the checks that need the log or the channels are left out.
    leavingItRunning({"CreateNoLogService", kCreate, kWithLog, {}, 0,
                      allBut(paired(), {{"OE0186", UNTESTED}}), RadioKind::withoutLogService()}),
    leavingItRunning({"CreateNoEventChannels", kCreate, kWithLog, {}, 0,
                      allBut(paired(), all(kAddedEvent, UNTESTED)),
                      RadioKind::withoutEventChannels()}),
};
// clang-format on

const Group kGroup = {kPairs, kRows, {{kCreate, kWithLog}}};

KIVO_ACCEPTANCE_GROUP(ApplicationFactoryCreatePseudoWaveformAcceptance, kGroup);

}  // namespace
