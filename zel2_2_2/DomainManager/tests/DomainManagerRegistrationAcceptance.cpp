// The DomainManager tests that register device managers, through the acceptance harness: each
// passes on the compliant simulated radio with every paired requirement PASSED, and under each
// fault gives its failure code and the FAILED verdict of the requirement the fault breaks; the
// radio holds nothing a test made. Also on radios without a log service or event channels, and on
// a DomainManager that dies. DomainManagerRegistrationOrderAcceptance runs them in the default
// set's order.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "RegistrationTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace registration_table;

namespace {

// One row a line where it fits: the table reads as what each fault does to each test. The valid
// test device manager's DCD makes the domain create KIVO_DEVMGR_EVENTS: rows that register it
// reset the radio after them, so that the next CosEventComm row meets a domain without the channel.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // DomainManager CosEventComm Connect
    keepingDcdChannel({"ConnectCompliant", kConnect, "()"}),
    // The channel is there, but the DomainManager refuses the consumer's registration with it:
    // the refused call fails, not the channel's creation.
    keepingDcdChannel(withSecondary(
        underRules({"ConnectConsumerRegistrationRefused", kConnect, "()", {}, 0x10007,
                    {{"OE0229", UNTESTED}, {"OE0228", UNTESTED}}},
                   {"CF::DomainManager registerWithEventChannel 2 raise NO_RESOURCES COMPLETED_NO"}),
        {{"OE0338", FAILED}})),
    {"ConnectChannelNotCreated", kConnect, "()", {fault::kDcdChannelNotCreated}, 0x4000B,
     {{"OE0229", FAILED}, {"OE0228", UNTESTED}}},
    // The probe's unregistration refused in the clean-up is named: the probe may stay on the channel.
    warningOnce(keepingDcdChannel(underRules({"ConnectProbeUnregistrationRefused", kConnect, "()"},
                                             {"CF::DomainManager unregisterFromEventChannel first raise BAD_PARAM COMPLETED_NO"}),
                                  {"registration="}),
                {"its unregisterFromEventChannel did not succeed"}),
    // Nothing takes the supplier port's push: the connection the check is about is missing.
    keepingDcdChannel({"ConnectSupplierNotConnected", kConnect, "()", {fault::kDcdSupplierPortNotConnected}, 0x4000D,
                       {{"OE0229", PASSED}, {"OE0228", FAILED}}}),
    keepingDcdChannel({"ConnectConsumerNotConnected", kConnect, "()", {fault::kDcdConsumerPortNotConnected}, 0x4008D,
                       {{"OE0229", PASSED}, {"OE0228", FAILED}}}),
    keepingDcdChannel({"ConnectChannelAltersEvents", kConnect, "()", {fault::kChannelAltersEvents}, 0x4008F,
                       {{"OE0229", PASSED}, {"OE0228", FAILED}}}),
    // The test device manager's unregistration that returned is judged by the domain's list.
    keepingDcdChannel(withSecondary({"ConnectUnregisteredManagerListed", kConnect, "()", {fault::kUnregisteredManagerListed}, 0,
                                     {{"OE0229", PASSED}, {"OE0228", PASSED}}}, {{"OE0273", FAILED}}),
                      {"deviceManager="}),

    // DomainManager RegisterDeviceManager Non-Existent Object
    keepingDcdChannel({"SameIdCompliant", kSameId, kSameIdParams}),
    // The channel's resolve in the clean-up left unanswered: the operator is told what could not
    // be undone, by the call that failed.
    warningOnce(underRules(keepingDcdChannel({"SameIdChannelResolveUnanswered", kSameId, kSameIdParams, {}, 0, all(kSameIdPairs, PASSED)}),
                           {"CosNaming::NamingContextExt resolve 5 raise COMM_FAILURE COMPLETED_NO"}),
                {"The naming service could not resolve"}),
    keepingDcdChannel({"SameIdSecondManagerAdded", kSameId, kSameIdParams, {fault::kSameIdDeviceManagerAdded}, 0x10017,
                       {{"OE0713", FAILED}, {"OE0714", UNTESTED}}}),
    // SCA leaves the refusal's form open: a silent one passes as well.
    keepingDcdChannel({"SameIdRefusedSilently", kSameId, kSameIdParams, {fault::kSameIdRefusedSilently}, 0,
                       all(kSameIdPairs, PASSED)}),
    keepingDcdChannel({"SameIdNoAdministrativeRecord", kSameId, kSameIdParams, {fault::kDmNoAdministrativeEventRecords}, 0x30022,
                       {{"OE0713", PASSED}, {"OE0714", FAILED}}}),
    // Its count of the managers after the refusal is logged too, with the words the check looks
    // for: the search comes first.
    keepingDcdChannel({"SameIdRefusalNotLogged", kSameId, kSameIdParams, {fault::kSameIdRefusalNotLogged}, 0x30022,
                       {{"OE0713", PASSED}, {"OE0714", FAILED}}}),
    keepingDcdChannel({"SameIdWithoutLogParameter", kSameId, "(false, 1)", {}, 0,
                       {{"OE0713", PASSED}, {"OE0714", UNTESTED}}}),
    // The valid manager's registration is made, then answered with a system exception: the test
    // takes it back.
    keepingDcdChannel(underRules({"SameIdValidManagerRaisedAfterMade", kSameId, kSameIdParams, {}, 0x10007, all(kSameIdPairs, UNTESTED)},
                                 {"CF::DomainManager registerDeviceManager first raise BAD_PARAM COMPLETED_YES"})),
    // So is the first basic manager's, which goes with no test device manager.
    keepingDcdChannel(underRules({"SameIdFirstManagerRaisedAfterMade", kSameId, kSameIdParams, {}, 0x10007, all(kSameIdPairs, UNTESTED)},
                                 {"CF::DomainManager registerDeviceManager 2 raise BAD_PARAM COMPLETED_YES"})),
    // The second manager's registration left unanswered shows nothing of what the domain manager
    // does with a second identifier, in its list or its log: no verdict, the call's code.
    keepingDcdChannel(underRules({"SameIdSecondManagerUnanswered", kSameId, kSameIdParams, {}, 0x10007, all(kSameIdPairs, UNTESTED)},
                                 {"CF::DomainManager registerDeviceManager 3 raise COMM_FAILURE COMPLETED_NO"})),
    // The list read to judge the second registration repeats an entry: the list fails, and the
    // station's own managers, known by their objects, show the second one not added.
    keepingDcdChannel(withSecondary(underRules({"SameIdJudgedListRepeatsEntry", kSameId, kSameIdParams, {}, 0, all(kSameIdPairs, PASSED)},
                                               {"answer CF::DomainManager _get_deviceManagers 9 value repeat-entry"}),
                                    {{"OE0204", FAILED}})),
    // A search for a service by name knows nothing of what else a manager must list: it fails a
    // list holding one registration twice, and passes none.
    keepingDcdChannel(withSecondary(underRules({"SameIdServiceSearchListRepeatsEntry", kSameId, kSameIdParams, {}, 0, all(kSameIdPairs, PASSED)},
                                               {"answer PseudoDeviceMgr::DeviceMgr _get_registeredServices 1 value repeat-entry"}),
                                    {{"OE0472", FAILED}})),
    keepingDcdChannel(withSecondary(underRules({"SameIdServiceSearchListShort", kSameId, kSameIdParams, {}, 0, all(kSameIdPairs, PASSED)},
                                               {"answer PseudoDeviceMgr::DeviceMgr _get_registeredServices 1 value drop-entry"}),
                                    {{"OE0472", UNTESTED}})),
    // Parameters that do not fit end the test before it reaches the radio.
    {"SameIdDelayMissing", kSameId, "(true)", {}, 0x10009, all(kSameIdPairs, UNTESTED)},
    {"SameIdParameterTooMany", kSameId, "(true, 1, 1)", {}, 0x1000B, all(kSameIdPairs, UNTESTED)},
    showingOnce({"SameIdNoParameters", kSameId, "", {}, 0x10009, all(kSameIdPairs, UNTESTED)},
                {"Error retrieving LogService Present parameter."}),

    // DomainManager registerDeviceManager unregisterDeviceManager
    keepingDcdChannel({"RegisterCompliant", kRegister, "()"}),
    // Its devices and service stay with it; the first failing check's code.
    keepingDcdChannel({"RegisterManagerStaysListed", kRegister, "()", {fault::kUnregisteredManagerListed}, 0x400C4,
                       {{"OE0275", PASSED}, {"OE0274", FAILED}, {"OE0273", FAILED}, {"OE0276", PASSED},
                        {"OE0277", UNTESTED}, {"OE0279", UNTESTED}}},
                      {"deviceManager="}),
    keepingDcdChannel({"RegisterConnectionsLeft", kRegister, "()", {fault::kDcdConnectionsLeftOnUnregister}, 0x40092,
                       allBut(kRegisterPairs, {{"OE0275", FAILED}})},
                      {"connection="}),
    keepingDcdChannel({"RegisterMountKept", kRegister, "()", {fault::kUnregisteredManagerMountKept}, 0x40048,
                       allBut(kRegisterPairs, {{"OE0276", FAILED}})},
                      {"mount="}),
    keepingDcdChannel({"RegisterNoRemovedEvent", kRegister, "()", {fault::kNoObjectRemovedEvent}, 0x1E0009,
                       allBut(kRegisterPairs, {{"OE0279", FAILED}, {"OE0279-C059", UNTESTED}, {"OE0279-C060", UNTESTED},
                                               {"OE0279-C061", UNTESTED}, {"OE0279-C062", UNTESTED}})}),
    keepingDcdChannel({"RegisterNoAdministrativeRecord", kRegister, "()", {fault::kDmNoAdministrativeEventRecords}, 0x30022,
                       allBut(kRegisterPairs, {{"OE0277", FAILED}})}),
    // The record there under the identifier in another case: the line names it, the producerId
    // fails, and whether the unregistration was logged is not shown.
    withSecondary(warningOnce(keepingDcdChannel({"RegisterProducerIdLowerCase", kRegister, "()", {fault::kDmLogProducerIdLowerCase}, 0x3005B,
                                                 allBut(kRegisterPairs, {{"OE0277", UNTESTED}})}),
                              {"came with the producerId"}),
                  {{"OE0012", FAILED}}),
    // The checks after the unregistration call the domain manager, which logs them: the record
    // of the unregistration is looked for before they run.
    keepingDcdChannel({"RegisterUnregistrationNotLogged", kRegister, "()", {fault::kUnregisteredManagerNotLogged}, 0x30022,
                       allBut(kRegisterPairs, {{"OE0277", FAILED}})}),
    // The probe cannot join the channel and the manager's supplier still can push: nothing seen.
    keepingDcdChannel({"RegisterProbeRefused", kRegister, "()",
                       {fault::kDcdConnectionsLeftOnUnregister, fault::kOtherChannelsRefuseConsumers}, 0x4000B,
                       allBut(kRegisterPairs, {{"OE0275", UNTESTED}})},
                      {"connection="}),
    // The lists the checks read are left unanswered: neither kept nor gone. The record and the
    // event, taken right after the unregistration, are judged all the same.
    keepingDcdChannel({"RegisterListsUnanswered", kRegister, "()", {fault::kDeviceManagersUnansweredAfterUnregister}, 0x10007,
                       {{"OE0275", PASSED}, {"OE0274", UNTESTED}, {"OE0273", UNTESTED}, {"OE0276", PASSED},
                        {"OE0277", PASSED}, {"OE0279", PASSED}}}),
    // A list the search for the service passes over, refused, shows nothing gone: the refusal
    // fails the list's read.
    keepingDcdChannel(givingSecondary(underRules({"RegisterServiceListRefused", kRegister, "()", {}, 0x4007E,
                                                  allBut(kRegisterPairs, {{"OE0274", UNTESTED}})},
                                                 {"CF::DomainManager _get_deviceManagers 8 raise BAD_PARAM COMPLETED_YES"}),
                                      {{"OE0204", FAILED}})),
    // The unregistration refused: the manager it was to remove fails, and the rest is not looked at.
    keepingDcdChannel(underRules({"RegisterUnregistrationRefused", kRegister, "()", {}, 0x10007,
                                  allBut(kRegisterPairs, {{"OE0273", FAILED}, {"OE0274", UNTESTED}, {"OE0275", UNTESTED},
                                                          {"OE0276", UNTESTED}, {"OE0277", UNTESTED}, {"OE0279", UNTESTED},
                                                          {"OE0279-C059", UNTESTED}, {"OE0279-C060", UNTESTED},
                                                          {"OE0279-C061", UNTESTED}, {"OE0279-C062", UNTESTED}})},
                                 {"CF::DomainManager unregisterDeviceManager first raise BAD_PARAM COMPLETED_NO"}),
                      {"deviceManager="}),
    // A device list refused to the search after the unregistration fails the list's read; the
    // line that leaves the removal unjudged says it was refused, not unanswered.
    showingNone(keepingDcdChannel(withSecondary(underRules({"RegisterSearchedDeviceListRefused", kRegister, "()", {}, 0x4007E,
                                                            allBut(kRegisterPairs, {{"OE0274", UNTESTED}})},
                                                           {"PseudoDeviceMgr::DeviceMgr _get_registeredDevices 3 raise DATA_CONVERSION COMPLETED_NO"}),
                                                {{"OE0471", FAILED}})),
                {"did not answer", "unanswered"}),
    // The probe's registration refused: the supplier port still shows the connections gone, and
    // the line names the registration the check went without.
    warningOnce(keepingDcdChannel(underRules({"RegisterProbeRegistrationRefused", kRegister, "()"},
                                             {"CF::DomainManager registerWithEventChannel 2 raise INV_OBJREF COMPLETED_NO"})),
                {"the probe's registerWithEventChannel on KIVO_DEVMGR_EVENTS failed"}),
    // The probe's and the ODM registration's undoing refused in the clean-up: each is named, as
    // the consumer may stay on its channel.
    warningOnce(keepingDcdChannel(underRules({"RegisterUnregistrationsFromChannelsRefused", kRegister, "()"},
                                             {"CF::DomainManager unregisterFromEventChannel every raise BAD_PARAM COMPLETED_NO"}),
                                  {"registration="}),
                {"with the KIVO_DEVMGR_EVENTS on the radio: its unregisterFromEventChannel failed",
                 "with the ODM_Channel on the radio: its unregisterFromEventChannel failed"}),
    // The station's manager is looked for in the domain's list by its object: a radio's manager
    // that does not say who it is hides nothing of it, and its removal is judged.
    keepingDcdChannel(underRules({"RegisterRadioManagerIdentifierUnanswered", kRegister, "()", {}, 0, all(kRegisterPairs, PASSED)},
                                 {"PseudoDeviceMgr::DeviceMgr _get_identifier 3 raise COMM_FAILURE COMPLETED_NO"})),
    // The devices are looked for by the station's own objects in every listed manager's devices;
    // a list read on the way that holds one device twice fails.
    keepingDcdChannel(withSecondary(underRules({"RegisterSearchedDeviceListRepeatsEntry", kRegister, "()", {}, 0, all(kRegisterPairs, PASSED)},
                                               {"answer PseudoDeviceMgr::DeviceMgr _get_registeredDevices 3 value repeat-entry"}),
                                    {{"OE0471", FAILED}})),
    // A log step left unanswered leaves OE0277 unmade and the run its code: the log's preparation
    // (the producer's log levels), the mark before the unregistration.
    keepingDcdChannel(underRules({"RegisterLogPreparationUnanswered", kRegister, "()", {}, 0x10007,
                                  allBut(kRegisterPairs, {{"OE0277", UNTESTED}})},
                                 {"CF::DomainManager query first raise TRANSIENT COMPLETED_NO"})),
    keepingDcdChannel(underRules({"RegisterLogMarkUnanswered", kRegister, "()", {}, 0x10007,
                                  allBut(kRegisterPairs, {{"OE0277", UNTESTED}})},
                                 {"CosLwLog::Log get_record_id_from_time 2 raise COMM_FAILURE COMPLETED_NO"})),
    // The station's servants go when the run ends; a read of the radio's mounts, made to take the
    // station's file system off them, that goes unanswered is named: the mount may stay.
    warningOnce(keepingDcdChannel(underRules({"RegisterServantsReleaseUnanswered", kRegister, "()"},
                                             {"CF::DomainManager _get_fileMgr 5 raise COMM_FAILURE COMPLETED_NO"})),
                {"fileMgr of the DomainManager, read to unmount the Kivo FileSystem"}),
    // A nil FileManager answered to the clean-up's read fails the domain's FileManager; the
    // station's file system may stay mounted.
    keepingDcdChannel(givingSecondary(underRules({"RegisterServantsReleaseNilFileManager", kRegister, "()", {}, 0, all(kRegisterPairs, PASSED)},
                                                 {"answer CF::DomainManager _get_fileMgr 5 value nil"}),
                                      {{"OE0219", FAILED}}),
                      {"mount="}),
    // A next record id the log's records do not bear out is the log's fault: OE0277 is not
    // judged from it, and the run's status says why.
    keepingDcdChannel({"RegisterLogIdFromTimeOneHigh", kRegister, "()", {fault::kLogIdFromTimeOneHigh}, 0x30058,
                       allBut(kRegisterPairs, {{"OE0277", UNTESTED}})}),

    // The registration tests on a radio without a log service or without event channels.
    keepingDcdChannel({"ConnectNoLogService", kConnect, "()", {}, 0, all(kConnectPairs, PASSED), RadioKind::withoutLogService()}),
    keepingDcdChannel({"SameIdNoLogService", kSameId, kSameIdParams, {}, 0x30054,
                       {{"OE0713", PASSED}, {"OE0714", UNTESTED}}, RadioKind::withoutLogService()}),
    keepingDcdChannel({"RegisterNoLogService", kRegister, "()", {}, 0,
                       allBut(kRegisterPairs, {{"OE0277", UNTESTED}}), RadioKind::withoutLogService()}),
    {"ConnectNoEventChannels", kConnect, "()", {}, 0x4000B,
     {{"OE0229", FAILED}, {"OE0228", UNTESTED}}, RadioKind::withoutEventChannels()},
    {"SameIdNoEventChannels", kSameId, kSameIdParams, {}, 0, all(kSameIdPairs, PASSED), RadioKind::withoutEventChannels()},
    {"RegisterNoEventChannels", kRegister, "()", {}, 0x4000D, all(kRegisterPairs, UNTESTED), RadioKind::withoutEventChannels()},
};
// clang-format on

const Group kGroup = {
    {{kConnect, kConnectPairs}, {kSameId, kSameIdPairs}, {kRegister, kRegisterPairs}},
    kRows,
    {{kConnect, "()"}, {kSameId, kSameIdParams}, {kRegister, "()"}}};

KIVO_ACCEPTANCE_GROUP(DomainManagerRegistrationAcceptance, kGroup);

}  // namespace
