// "DomainManager registerService unregisterService" through the acceptance harness, its records
// and events: it passes on the compliant simulated radio with every requirement it judges PASSED,
// and under each fault gives its failure code and the FAILED verdict of the requirement the fault
// breaks; the radio holds nothing the test made. Beyond the faults: a radio without a log service,
// and a DomainManager that dies.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "ServiceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace service_table;

namespace {

const std::vector<ExpectedVerdict> kLogUntested = {
    {"OE0316", UNTESTED}, {"OE0329", UNTESTED}, {"OE0725", UNTESTED}, {"OE0726", UNTESTED}};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    keepingDcdChannel({"ServiceCompliant", kService, kWithLog, {}, 0, passingBut({})}),
    keepingDcdChannel({"ServiceNotLogged", kService, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x30022,
                             {{"OE0316", FAILED}, {"OE0329", UNTESTED}, {"OE0725", UNTESTED}, {"OE0726", UNTESTED}, {"OE0315", PASSED}}}),
    // A next record id the log's records do not bear out is the log's fault: no log requirement
    // of the DomainManager is judged from it, and the run's status says why.
    keepingDcdChannel({"ServiceLogIdFromTimeOneHigh", kService, kWithLog, {fault::kLogIdFromTimeOneHigh}, 0x30058,
                       passingBut(kLogUntested)}),
    keepingDcdChannel({"ServiceLogIdFromTimeLastRecord", kService, kWithLog, {fault::kLogIdFromTimeLastRecord}, 0x30058,
                       passingBut(kLogUntested)}),
    keepingDcdChannel({"ServiceUnregistrationNotLogged", kService, kWithLog, {fault::kServiceUnregistrationNotLogged}, 0x30022,
                             {{"OE0329", FAILED}, {"OE0316", PASSED}, {"OE0331", PASSED}, {"OE0725", UNTESTED}, {"OE0726", UNTESTED}}}),
    keepingDcdChannel({"ServiceReplacementNotLogged", kService, kWithLog, {fault::kReplacedServiceNotLogged}, 0x30022,
                             {{"OE0725", FAILED}, {"OE0726", FAILED}, {"OE0316", PASSED}, {"OE0329", PASSED}, {"OE0727", PASSED}}}),
    keepingDcdChannel({"ServiceNonexistentNotNamed", kService, kWithLog, {fault::kNonexistentServiceNotNamed}, 0x30021,
                             {{"OE0725", PASSED}, {"OE0726", FAILED}, {"OE0727", PASSED}}}),
    keepingDcdChannel({"ServiceNotAnnounced", kService, kWithLog, {fault::kNoObjectAddedEvent}, 0x1E0009,
                             {{"OE0318", FAILED}, {"OE0331", PASSED}, {"OE0315", PASSED}}}),
    keepingDcdChannel({"ServiceRemovalNotAnnounced", kService, kWithLog, {fault::kNoObjectRemovedEvent}, 0x1E0009,
                             {{"OE0331", FAILED}, {"OE0318", PASSED}}}),
    // The source object of the added event is the one field a mismatch cannot fail. The removed
    // event names the service by neither id nor reference: only its whole check fails.
    keepingDcdChannel({"ServiceEventsScrambled", kService, kWithLog, {fault::kEventFieldsScrambled}, 0x1E000B,
                             {{"OE0318", FAILED}, {"OE0318-C072", FAILED}, {"OE0318-C073", FAILED}, {"OE0318-C074", FAILED},
                              {"OE0318-C076", FAILED}, {"OE0331", FAILED}, {"OE0331-C077", UNTESTED}, {"OE0331-C078", UNTESTED},
                              {"OE0331-C079", UNTESTED}, {"OE0331-C080", UNTESTED}}}),
    // The DomainManager's events name it in lower case: the producerIds fail, and the status says
    // that an event came with a field that did not match.
    keepingDcdChannel({"ServiceEventProducerIdLowerCase", kService, kWithLog, {fault::kDmEventProducerIdLowerCase}, 0x1E001A,
                       passingBut({{"OE0318", FAILED}, {"OE0318-C072", FAILED}, {"OE0331", FAILED}, {"OE0331-C077", FAILED}})}),
    // A log whose search goes unanswered judges no log requirement.
    keepingDcdChannel({"ServiceLogSearchUnanswered", kService, kWithLog, {fault::kLogRetrieveCommFailure}, 0x10007,
                             passingBut(kLogUntested)}),
    keepingDcdChannel({"ServiceWithoutLogChecks", kService, kWithoutLog, {}, 0, passingBut(kLogUntested)}),
    // The registration is made, then answered with a system exception: the test takes it back.
    keepingDcdChannel(underRules({"ServiceRegistrationRaisedAfterMade", kService, kWithLog, {}, 0x10007, all(kPairs, UNTESTED)},
                                 {"CF::DomainManager registerService every raise BAD_PARAM COMPLETED_YES"})),
    // A release left unanswered judges nothing of the device: neither for the application it
    // released nor for the one after it, which may find the first one's process and files there.
    keepingDcdChannel(underRules({"ServiceReleaseUnanswered", kService, kWithLog, {}, 0x10007,
                                  passingBut({{"OE0134", UNTESTED}, {"OE0135", UNTESTED}})},
                                 {"CF::Application releaseObject 2 raise COMM_FAILURE COMPLETED_NO"}),
                      {"application="}),
    keepingDcdChannel(underRules({"ServiceEarlierReleaseUnanswered", kService, kWithLog, {}, 0x10007,
                                  passingBut({{"OE0134", UNTESTED}, {"OE0135", UNTESTED}})},
                                 {"CF::Application releaseObject first raise TRANSIENT COMPLETED_NO"}),
                      {"application="}),
    // The application's refusals are judged: of the query that shows its service connection, and
    // of its release, whatever the device shows after.
    keepingDcdChannel(underRules({"ServiceConnectionQueryRefused", kService, kWithLog, {}, 0x10007,
                                  passingBut({{"OE0315", FAILED}})},
                                 {"CF::Application query first raise BAD_PARAM COMPLETED_NO"})),
    keepingDcdChannel(underRules({"ServiceReleaseRefusedAfterRunning", kService, kWithLog, {}, 0x10007,
                                  passingBut({{"OE0134", FAILED}, {"OE0135", FAILED}})},
                                 {"CF::Application releaseObject every raise NO_IMPLEMENT COMPLETED_YES"}),
                      {"application="}),
    // The device manager's unregistration refused: as left unanswered below, it may hold the
    // service still.
    keepingDcdChannel(underRules({"ServiceManagerUnregistrationRefused", kService, kWithLog, {}, 0x10007,
                                  passingBut({{"OE0314", UNTESTED}, {"OE0725", UNTESTED}, {"OE0726", UNTESTED},
                                              {"OE0727", UNTESTED}})},
                                 {"CF::DomainManager unregisterDeviceManager first raise BAD_PARAM COMPLETED_NO"}),
                      {"connection=", "device=", "deviceManager=", "mount=", "service="}),
    // The device manager's unregistration left unanswered: it may hold the service still, so no
    // application is judged by the service's absence, nor is the rest of the test made; the radio
    // keeps the manager and what it registered.
    keepingDcdChannel(underRules({"ServiceManagerUnregistrationUnanswered", kService, kWithLog, {}, 0x10007,
                                  passingBut({{"OE0314", UNTESTED}, {"OE0725", UNTESTED}, {"OE0726", UNTESTED},
                                              {"OE0727", UNTESTED}})},
                                 {"CF::DomainManager unregisterDeviceManager every raise TRANSIENT COMPLETED_NO"}),
                      {"connection=", "device=", "deviceManager=", "mount=", "service="}),
    // The registration with the ODM channel left unanswered: no event is judged, and the run keeps
    // its code.
    keepingDcdChannel({"ServiceOdmRegistrationUnanswered", kService, kWithLog, {fault::kOdmRegistrationUnanswered}, 0x10007,
                       passingBut({{"OE0318", UNTESTED}, {"OE0318-C072", UNTESTED}, {"OE0318-C073", UNTESTED},
                                   {"OE0318-C074", UNTESTED}, {"OE0318-C075", UNTESTED}, {"OE0318-C076", UNTESTED},
                                   {"OE0331", UNTESTED}, {"OE0331-C077", UNTESTED}, {"OE0331-C078", UNTESTED},
                                   {"OE0331-C079", UNTESTED}, {"OE0331-C080", UNTESTED}})}),
    {"ServiceParameterTooMany", kService, "(true, Log, Empty Param, Empty Param, Empty Param, 1, 1)", {}, 0x1000B,
     all(kPairs, UNTESTED)},

    // Without a log service the log requirements are untested and the missing log's code ends it.
    keepingDcdChannel({"ServiceNoLogService", kService, kWithLog, {}, 0x30054, passingBut(kLogUntested),
                             RadioKind::withoutLogService()}),
};
// clang-format on

const Group kGroup = {{{kService, kPairs}}, kRows, {{kService, kWithLog}}};

KIVO_ACCEPTANCE_GROUP(DomainManagerServiceAcceptance, kGroup);

}  // namespace
