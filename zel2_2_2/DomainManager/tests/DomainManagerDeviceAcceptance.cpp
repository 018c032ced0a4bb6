// "DomainManager registerDevice unregisterDevice" through the acceptance harness, its records and
// events: it passes on the compliant simulated radio with every paired requirement PASSED, and
// under each fault gives its failure code and the FAILED verdict of the requirement the fault
// breaks; the radio holds nothing the test made. Beyond the faults: a radio without a log service,
// and a DomainManager that dies early in the test.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "DeviceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace device_table;

namespace {

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    keepingDcdChannel({"DeviceCompliant", kDevice, kWithLog}),
    keepingDcdChannel({"DeviceSameObjectAnnounced", kDevice, kWithLog, {fault::kRepeatDeviceAnnounced}, 0x40037,
                             allBut(kPairs, {{"OE0716", FAILED}})}),
    keepingDcdChannel({"DeviceNotAnnounced", kDevice, kWithLog, {fault::kNoObjectAddedEvent}, 0x1E0009,
                             {{"OE0716", PASSED}, {"OE0717", FAILED}, {"OE0718", PASSED}, {"OE0249", FAILED}}}),
    // The source object of the added event is the one field a mismatch cannot fail. An event
    // whose producer is not the domain announces nothing of the domain's. The removed event names
    // the device by neither id nor reference: it is about no device, and only its whole check fails.
    keepingDcdChannel({"DeviceEventsScrambled", kDevice, kWithLog, {fault::kEventFieldsScrambled}, 0x1E000B,
                             allBut(kPairs, {{"OE0717", FAILED}, {"OE0249", FAILED}, {"OE0249-C047", FAILED}, {"OE0249-C048", FAILED},
                                             {"OE0249-C049", FAILED}, {"OE0249-C051", FAILED}, {"OE0291", FAILED},
                                             {"OE0291-C063", UNTESTED}, {"OE0291-C064", UNTESTED}, {"OE0291-C065", UNTESTED},
                                             {"OE0291-C066", UNTESTED}})}),
    // The DomainManager's events name it in lower case: every producerId check fails, the line of
    // the replaced device's event says that the producerId did not match, and the status that an
    // event came with a field that did not match, not that none came.
    showingOnce(keepingDcdChannel({"DeviceEventProducerIdLowerCase", kDevice, kWithLog, {fault::kDmEventProducerIdLowerCase}, 0x1E001A,
                                   allBut(kPairs, {{"OE0717", FAILED}, {"OE0249", FAILED}, {"OE0249-C047", FAILED},
                                                   {"OE0291", FAILED}, {"OE0291-C063", FAILED}})}),
                {"came with the producerId"}),
    // The domain announces the station's device with another device's reference: the object it
    // names, gone or answering another identifier, is not the station's device.
    showingOnce(keepingDcdChannel({"DeviceAddedNamesPreviousDevice", kDevice, kWithLog, {fault::kDeviceAddedNamesPreviousDevice}, 0x1E001A,
                                   allBut(kPairs, {{"OE0249", FAILED}, {"OE0249-C050", FAILED}})}),
                {"is not equivalent to KIVO's source object"}),
    showingOnce(keepingDcdChannel({"DeviceAddedNamesOtherDevice", kDevice, kWithLog, {fault::kDeviceAddedNamesOtherDevice}, 0x1E001A,
                                   allBut(kPairs, {{"OE0249", FAILED}, {"OE0249-C050", FAILED}})}),
                {"and names an object that answers the identifier"}),
    keepingDcdChannel({"DeviceRemovalNotAnnounced", kDevice, kWithLog, {fault::kNoObjectRemovedEvent}, 0x1E0009,
                             allBut(kPairs, {{"OE0291", FAILED}, {"OE0291-C063", UNTESTED}, {"OE0291-C064", UNTESTED},
                                             {"OE0291-C065", UNTESTED}, {"OE0291-C066", UNTESTED}})}),
    // The registration step connects its consumer to IDM_Channel: the device's announcements are
    // judged from what ODM_Channel carries, and the registration alone is charged.
    withSecondary(keepingDcdChannel({"DeviceOdmRegistrationOnIdm", kDevice, kWithLog, {fault::kOdmRegistrationOnIdm}, 0,
                                     all(kPairs, PASSED)}),
                  {{"OE0338", FAILED}}),
    keepingDcdChannel({"DeviceNotLogged", kDevice, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x30022,
                             {{"OE0718", FAILED}, {"OE0244", FAILED}, {"OE0289", FAILED}, {"OE0717", PASSED}}}),
    // A second registration of the same device refused with a system exception is an answer.
    keepingDcdChannel({"DeviceSameObjectRefusedWithSystemException", kDevice, kWithLog,
                       {fault::kRegisteredDeviceRefused, fault::kDmRefusesWithNoPermission}, 0x10007,
                       allBut(kPairs, {{"OE0716", FAILED}})}),
    // A next record id the log's records do not bear out is the log's fault: no log requirement
    // of the DomainManager is judged from it.
    keepingDcdChannel({"DeviceLogIdFromTimeFutureZero", kDevice, kWithLog, {fault::kLogIdFromTimeFutureZero},
                       0x30058, allBut(kPairs, kLogUntested)}),
    keepingDcdChannel({"DeviceLogIdFromTimeOneHigh", kDevice, kWithLog, {fault::kLogIdFromTimeOneHigh},
                       0x30058, allBut(kPairs, kLogUntested)}),
    keepingDcdChannel({"DeviceLogIdFromTimeLastRecord", kDevice, kWithLog, {fault::kLogIdFromTimeLastRecord},
                       0x30058, allBut(kPairs, kLogUntested)}),
    // A log whose search goes unanswered judges no log requirement.
    keepingDcdChannel({"DeviceLogSearchUnanswered", kDevice, kWithLog, {fault::kLogRetrieveCommFailure}, 0x10007,
                       allBut(kPairs, kLogUntested)}),
    // A log step left unanswered leaves the log's checks unmade and the run its code: the DMD read
    // that finds the log, the log's state, the mark before a registration.
    keepingDcdChannel(underRules({"DeviceLogProfileUnanswered", kDevice, kLogFromDmd, {}, 0x30054, allBut(kPairs, kLogUntested)},
                                 {"CF::File read first raise COMM_FAILURE COMPLETED_NO"})),
    keepingDcdChannel(underRules({"DeviceLogStateUnanswered", kDevice, kWithLog, {}, 0x30005, allBut(kPairs, kLogUntested)},
                                 {"CosLwLog::Log get_administrative_state first raise TRANSIENT COMPLETED_NO"})),
    // A log that refuses its preparation with a system exception leaves the log's checks unmade
    // as silence does, and the run its code.
    keepingDcdChannel(underRules({"DeviceLogSizeRefused", kDevice, kWithLog, {}, 0x10007, allBut(kPairs, kLogUntested)},
                                 {"CosLwLog::Log get_max_size first raise BAD_PARAM COMPLETED_NO"})),
    // Clean-up calls the radio refuses are each named on a warning: the radio may still hold what
    // they were to undo.
    warningOnce(keepingDcdChannel(underRules({"DeviceCleanUpRefused", kDevice, kWithLog},
                                             {"CF::DomainManager unregisterDevice first raise NO_PERMISSION COMPLETED_NO",
                                              "CF::Application releaseObject first raise BAD_PARAM COMPLETED_NO",
                                              "CF::DomainManager unregisterFromEventChannel every raise NO_PERMISSION COMPLETED_NO"}),
                                  {"application=", "registration="}),
                {"unregisterDevice of the Device", "its releaseObject failed",
                 "its unregisterFromEventChannel failed"}),
    keepingDcdChannel(underRules({"DeviceLogMarkUnanswered", kDevice, kWithLog, {}, 0x30005, allBut(kPairs, {{"OE0718", UNTESTED}})},
                                 {"CosLwLog::Log get_record_id_from_time first raise TRANSIENT COMPLETED_NO"})),
    // So does the registration with the ODM channel left unanswered: no event is judged.
    keepingDcdChannel({"DeviceOdmRegistrationUnanswered", kDevice, kWithLog, {fault::kOdmRegistrationUnanswered}, 0x10007,
                       allBut(kPairs, {{"OE0249", UNTESTED}, {"OE0249-C047", UNTESTED}, {"OE0249-C048", UNTESTED},
                                       {"OE0249-C049", UNTESTED}, {"OE0249-C050", UNTESTED}, {"OE0249-C051", UNTESTED},
                                       {"OE0291", UNTESTED}, {"OE0291-C063", UNTESTED}, {"OE0291-C064", UNTESTED},
                                       {"OE0291-C065", UNTESTED}, {"OE0291-C066", UNTESTED}, {"OE0716", UNTESTED},
                                       {"OE0717", UNTESTED}, {"OE0718", UNTESTED}})}),
    keepingDcdChannel({"DeviceWithoutLogChecks", kDevice, kWithoutLog, {}, 0, allBut(kPairs, kLogUntested)}),
    // Each registration is made, then answered with a system exception: the test takes back
    // whatever the radio holds of them.
    keepingDcdChannel(underRules({"DeviceRegistrationRaisedAfterMade", kDevice, kWithLog, {}, 0x10007, all(kPairs, UNTESTED)},
                                 {"CF::DomainManager registerDevice every raise BAD_PARAM COMPLETED_YES"})),
    {"DeviceDelayMissing", kDevice, "(true, Log, Empty Param, Empty Param, Empty Param)", {}, 0x10009,
     all(kPairs, UNTESTED)},

    // Without a log service the log requirements are untested; the log's failure is not the test's.
    keepingDcdChannel({"DeviceNoLogService", kDevice, kWithLog, {}, 0, allBut(kPairs, kLogUntested),
                             RadioKind::withoutLogService()}),
};
// clang-format on

Group group() {
  Group group{{{kDevice, kPairs}}, kRows, {{kDevice, kWithLog}}};
  group.dyingAt = kDyingHere;
  return group;
}

const Group kGroup = group();

KIVO_ACCEPTANCE_GROUP(DomainManagerDeviceAcceptance, kGroup);

}  // namespace
