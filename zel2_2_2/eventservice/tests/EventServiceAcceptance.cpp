// The event service tests through the acceptance harness: each passes on the compliant simulated
// radio with every paired requirement PASSED, and under each fault of the domain's channels gives
// its failure code and the FAILED verdict of the requirement the fault breaks; the radio holds
// nothing a test made. Beyond the faults: radios without a log service or without event channels,
// and a DomainManager that dies.
#include <algorithm>

#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kObjectNotExist = "EventService disconnect_push_consumer CORBA::OBJECT_NOT_EXIST";
const char* const kDisconnect = "EventService disconnect_push_consumer";
const char* const kFunction = "EventService Event Channel Function";
const char* const kIdm = "EventService IDM_Channel";
const char* const kPushDisconnected = "EventService push CosEventComm::Disconnected";

const RequirementPairs kPairs = {
    {kObjectNotExist, {"OE0062"}},
    {kDisconnect, {"OE0062"}},
    {kFunction, {"OE0066", "OE0067", "OE0702"}},
    {kIdm, {"OE0061", "OE0062"}},
    {kPushDisconnected, {"OE0062"}},
};

// The registration the test needs unanswered: no verdict, nor a secondary one on the registration.
const AcceptanceRow kDisconnectOdmUnanswered = {
    "DisconnectOdmUnanswered",           kDisconnect, "",
    {fault::kOdmRegistrationUnanswered}, 0x10007,     {{"OE0062", UNTESTED}}};

// A registration answered as made that connects nothing: the station's own event on the channel
// it named never reaches the consumer, which fails the registration itself.
const AcceptanceRow kFunctionIdmConnectsNothing = withSecondary(
    {"FunctionIdmConnectsNothing", kFunction, "", {fault::kIdmRegistrationConnectsNothing}, 0x1E0018,
     {{"OE0066", PASSED}, {"OE0067", PASSED}, {"OE0702", PASSED}}},
    {{"OE0338", FAILED}});

const std::vector<TestCall> kCalls = {
    {kObjectNotExist, ""}, {kDisconnect, ""}, {kFunction, ""}, {kIdm, ""}, {kPushDisconnected, ""},
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    // EventService disconnect_push_consumer CORBA::OBJECT_NOT_EXIST
    {"ObjectNotExistCompliant", kObjectNotExist, ""},
    {"ObjectNotExistProxyAlive", kObjectNotExist, "", {fault::kProxyAliveAfterDisconnect}, 0x1E0011, {{"OE0062", FAILED}}},
    {"ObjectNotExistParameterTooMany", kObjectNotExist, "(1)", {}, 0x1000B, {{"OE0062", UNTESTED}}},

    // EventService disconnect_push_consumer
    {"DisconnectCompliant", kDisconnect, ""},
    // The forgotten connection still reaches the station's ended consumer: a fresh radio after.
    keeping({"DisconnectConsumerLeftConnected", kDisconnect, "", {fault::kUnregisterLeavesConsumerConnected}, 0x1E0010, {{"OE0062", FAILED}}}, {}),
    // The registration answered as made without being made: the station's own event on the
    // channel never reaches the consumer, which fails the registration; its undoing, refused, and
    // the disconnection it would call are not judged.
    withSecondary(underRules({"DisconnectRegistrationNotMade", kDisconnect, "", {}, 0x1E0018, {{"OE0062", UNTESTED}}},
                             {"answer CF::DomainManager registerWithEventChannel 1 not-carried-out"}),
                  {{"OE0338", FAILED}, {"OE0342", UNTESTED}}),
    // The station's own event pushed once reaches the registered consumer twice: the
    // registration fails, and its undoing is still judged by the disconnection it calls.
    withSecondary(underRules({"DisconnectProbeDeliveredTwice", kDisconnect, "", {}, 0x1E001C, {{"OE0062", PASSED}}},
                             {"answer CosEventChannelAdmin::ProxyPushConsumer push 1 twice"}),
                  {{"OE0338", FAILED}, {"OE0342", PASSED}}),

    // EventService Event Channel Function
    {"FunctionCompliant", kFunction, ""},
    // The incoming channel's registration refused with a system exception is an answer.
    {"FunctionIdmRefusedWithSystemException", kFunction, "", {fault::kIdmRegistrationRefused, fault::kDmRefusesWithBadParam}, 0x10007,
     {{"OE0066", FAILED}, {"OE0067", UNTESTED}, {"OE0702", FAILED}}},
    kDisconnectOdmUnanswered,
    // A consumer registered with IDM_Channel but connected to ODM_Channel does not receive the
    // station's own event on IDM_Channel: the registration's requirement fails, the channels'
    // stand.
    withSecondary({"FunctionIdmOnOdm", kFunction, "", {fault::kIdmRegistrationOnOdm}, 0x1E0018,
                   {{"OE0066", PASSED}, {"OE0067", PASSED}, {"OE0702", PASSED}}},
                  {{"OE0338", FAILED}}),
    // Connected to the channel named and to the other one as well: the station's own event on the
    // other channel reaches the consumer.
    withSecondary({"FunctionBothChannels", kFunction, "", {fault::kRegistrationOnBothChannels}, 0x1E0019,
                   {{"OE0066", PASSED}, {"OE0067", PASSED}, {"OE0702", PASSED}}},
                  {{"OE0338", FAILED}}),
    kFunctionIdmConnectsNothing,
    // The station's own event pushed once on IDM_Channel reaches its consumer twice: the
    // registration, or the channel, delivers one event as two, and the registration fails.
    withSecondary(underRules({"FunctionProbeDeliveredTwice", kFunction, "", {}, 0x1E001C,
                              {{"OE0066", PASSED}, {"OE0067", PASSED}, {"OE0702", PASSED}}},
                             {"answer CosEventChannelAdmin::ProxyPushConsumer push 1 twice"}),
                  {{"OE0338", FAILED}}),
    // The channels take the consumers and refuse the station's own events: the refusal fails the
    // channels, and nothing shows where the registrations went.
    withSecondary(underRules({"FunctionProbeRefused", kFunction, "", {}, 0x10007,
                              {{"OE0066", PASSED}, {"OE0067", PASSED}, {"OE0702", PASSED}}},
                             {"CosEventChannelAdmin::ProxyPushConsumer push every raise NO_PERMISSION COMPLETED_NO"}),
                  {{"OE0702", FAILED}, {"OE0338", UNTESTED}}),
    // The naming service answers the resolve of ODM_Channel, for the station's own event, with no
    // channel: the registrations are not shown, and the line names the resolve that kept them so.
    warningOnce(withSecondary(underRules({"FunctionProbeChannelNil", kFunction, "", {}, 0x1E0017,
                                          {{"OE0066", PASSED}, {"OE0067", PASSED}, {"OE0702", PASSED}}},
                                         {"answer CosNaming::NamingContextExt resolve 5 value nil"}),
                              {{"OE0338", UNTESTED}}),
                {"resolve of"}),

    // EventService IDM_Channel
    {"IdmCompliant", kIdm, ""},
    // The pseudo device's mode, configured first, left unanswered judges nothing of it.
    withSecondary(underRules({"IdmModeUnanswered", kIdm, "", {}, 0x1F0003, all({"OE0061", "OE0062"}, UNTESTED)},
                             {"CF::Device configure first raise TRANSIENT COMPLETED_NO"}),
                  {{"SCA91D1", UNTESTED}}),
    // The pseudo device's runTest only carries its findings back: refused, it fails its own
    // requirement and the event service is not judged.
    withSecondary(underRules({"IdmRunTestRefused", kIdm, "", {}, 0x10007, all({"OE0061", "OE0062"}, UNTESTED)},
                             {"CF::Device runTest first raise BAD_PARAM COMPLETED_NO"}),
                  {{"SCA81D1", FAILED}}),
    // A device manager whose devices cannot be listed is passed over in the search for the
    // pseudo device, and the operator is told.
    warningOnce(underRules({"IdmDevicesListUnanswered", kIdm, "", {}, 0, all({"OE0061", "OE0062"}, PASSED)},
                           {"CF::DeviceManager _get_registeredDevices first raise COMM_FAILURE COMPLETED_NO"}),
                {"is passed over: the read of its registeredDevices"}),
    {"IdmChannelAltersEvents", kIdm, "", {fault::kChannelAltersEvents}, 0x1E000C, all({"OE0061", "OE0062"}, FAILED)},
    // The device's findings come back naming one test value twice: runTest's answer fails, and
    // the event service is not judged on findings it cannot take.
    withSecondary(underRules({"IdmRunTestValueTwice", kIdm, "", {}, 0x1E001B, all({"OE0061", "OE0062"}, UNTESTED)},
                             {"answer CF::Device runTest 1 value repeat-entry"}),
                  {{"SCA81D1", FAILED}}),

    // EventService push CosEventComm::Disconnected
    {"PushDisconnectedCompliant", kPushDisconnected, ""},
    {"PushDisconnectedProxyAlive", kPushDisconnected, "", {fault::kProxyAliveAfterDisconnect}, 0x1E0012, {{"OE0062", FAILED}}},
    {"PushDisconnectedParameterTooMany", kPushDisconnected, "(1)", {}, 0x1000B, {{"OE0062", UNTESTED}}},

    // Radios without event channels: the channels the tests need are not there.
    {"ObjectNotExistNoEventChannels", kObjectNotExist, "", {}, 0x1E0011, {{"OE0062", FAILED}}, RadioKind::withoutEventChannels()},
    {"DisconnectNoEventChannels", kDisconnect, "", {}, 0x4000B, {{"OE0062", UNTESTED}}, RadioKind::withoutEventChannels()},
    {"FunctionNoEventChannels", kFunction, "", {}, 0x4000B,
     {{"OE0066", FAILED}, {"OE0067", UNTESTED}, {"OE0702", FAILED}}, RadioKind::withoutEventChannels()},
    {"IdmNoEventChannels", kIdm, "", {}, 0x1E000C, all({"OE0061", "OE0062"}, FAILED), RadioKind::withoutEventChannels()},
    {"PushDisconnectedNoEventChannels", kPushDisconnected, "", {}, 0x1E0012, {{"OE0062", FAILED}}, RadioKind::withoutEventChannels()},

    // A domain without its outgoing channel.
    {"FunctionNoOdmChannel", kFunction, "", {}, 0x4000B,
     {{"OE0066", PASSED}, {"OE0067", FAILED}, {"OE0702", FAILED}}, RadioKind::startedWith(fault::kOdmChannelMissing)},
  };
  // clang-format on
  // Without a log service nothing changes: no test looks at log records.
  for (AcceptanceRow& row :
       passingOn(kCalls, kPairs, RadioKind::withoutLogService(), "NoLogService"))
    rows.push_back(std::move(row));
  return rows;
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(EventServiceAcceptance, kGroup);

TEST(EventServiceAcceptance_Unanswered, ARegistrationUnansweredGivesNoSecondaryVerdict) {
  const StationHarness::TestRun run = station(kGroup).run(kDisconnectOdmUnanswered);
  EXPECT_TRUE(run.secondary("OE0338").empty());
}

// The consumer that missed its channel's event fails on the registration that should have
// connected it, the first registerWithEventChannel of the test.
TEST(EventServiceAcceptance_Basis, AnUnconnectedRegistrationFailsOnItself) {
  const StationHarness::TestRun run = station(kGroup).run(kFunctionIdmConnectsNothing);
  const RadioCall registration{"CF::DomainManager", "registerWithEventChannel", 1};
  bool seen = false;
  for (const StationHarness::Verdict& verdict : run.verdicts) {
    if (verdict.requirement != "OE0338" || verdict.status != FAILED) continue;
    seen = true;
    const std::vector<RadioCall>& calls = verdict.basis.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), registration), calls.end())
        << verdict.basis.text();
  }
  EXPECT_TRUE(seen);
}

}  // namespace
