// The DomainManager tests of registrations with the domain's event channels, through the
// acceptance harness: each passes on the compliant simulated radio with every paired requirement
// PASSED, and under each fault gives its failure code and the FAILED verdict of the requirement the
// fault breaks; the radio holds nothing a test made. Beyond the faults: radios without a log
// service or without event channels, and a DomainManager that dies.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kInvalidObject = "DomainManager registerWithEventChannel InvalidObjectReference";
const char* const kAlreadyConnected = "DomainManager registerWithEventChannel AlreadyConnected";
const char* const kRegisterBadChannel =
    "DomainManager registerWithEventChannel InvalidEventChannelName";
const char* const kUnregisterBadChannel =
    "DomainManager unregisterFromEventChannel InvalidEventChannelName";
const char* const kNotConnected = "DomainManager unregisterFromEventChannel NotConnected";
const char* const kRegisterUnregister =
    "DomainManager registerWithEventChannel unregisterFromEventChannel";

const std::vector<std::string> kRegisterUnregisterPairs = {"OE0064", "OE0066", "OE0067",
                                                           "OE0222", "OE0338", "OE0342"};
const RequirementPairs kPairs = {
    {kInvalidObject, {"OE0339"}},      {kAlreadyConnected, {"OE0341"}},
    {kRegisterBadChannel, {"OE0340"}}, {kUnregisterBadChannel, {"OE0343"}},
    {kNotConnected, {"OE0344"}},       {kRegisterUnregister, kRegisterUnregisterPairs},
};

// The first registration unanswered: no verdict on OE0341, nor on the registration's own
// secondary requirement.
const AcceptanceRow kAlreadyConnectedIdmUnanswered = {
    "AlreadyConnectedIdmUnanswered",     kAlreadyConnected, "",
    {fault::kIdmRegistrationUnanswered}, 0x10007,           {{"OE0341", UNTESTED}}};

const std::vector<TestCall> kCalls = {
    {kInvalidObject, ""},        {kAlreadyConnected, ""}, {kRegisterBadChannel, ""},
    {kUnregisterBadChannel, ""}, {kNotConnected, ""},     {kRegisterUnregister, ""},
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    // DomainManager registerWithEventChannel InvalidObjectReference
    {"InvalidObjectCompliant", kInvalidObject, ""},
    // The file manager is connected as a consumer, and the connection taken back.
    {"InvalidObjectAccepted", kInvalidObject, "", {fault::kNonConsumerRegistrationAccepted}, 0x10011, {{"OE0339", FAILED}}},
    // A refusal answered with a system exception is an answer.
    {"InvalidObjectRefusedWithSystemException", kInvalidObject, "", {fault::kDmRefusesWithBadParam}, 0x10012, {{"OE0339", FAILED}}},
    {"InvalidObjectParameterTooMany", kInvalidObject, "(1)", {}, 0x1000B, {{"OE0339", UNTESTED}}},
    // The file manager it would register goes unread: nothing is judged of the read.
    // Each registration is made whatever the other answered: a nil object's refusal left
    // unanswered leaves OE0339, which rests on both, unjudged, and one answered wrongly fails it.
    underRules({"InvalidObjectNilUnanswered", kInvalidObject, "", {}, 0x10007, {{"OE0339", UNTESTED}}},
               {"CF::DomainManager registerWithEventChannel first raise TRANSIENT COMPLETED_NO"}),
    showingOnce(underRules({"InvalidObjectNilRefusedWithSystemException", kInvalidObject, "", {}, 0x10012, {{"OE0339", FAILED}}},
                           {"CF::DomainManager registerWithEventChannel first raise BAD_PARAM COMPLETED_NO"}),
                {"Registering with the IDM_Channel with a fileMgr object."}),
    // The file manager answered nil: the read fails, and no non-consumer is registered.
    withSecondary(underRules({"InvalidObjectFileMgrNil", kInvalidObject, "", {}, 0x4000F, {{"OE0339", UNTESTED}}},
                             {"answer CF::DomainManager _get_fileMgr 1 value nil"}),
                  {{"OE0210", FAILED}}),
    withSecondary({"InvalidObjectFileMgrUnanswered", kInvalidObject, "", {fault::kDmFileMgrUnanswered}, 0x10007, {{"OE0339", UNTESTED}}},
                  {{"OE0210", UNTESTED}}),

    // DomainManager registerWithEventChannel AlreadyConnected
    {"AlreadyConnectedCompliant", kAlreadyConnected, ""},
    {"AlreadyConnectedSecondConnected", kAlreadyConnected, "", {fault::kEventChannelDuplicateConnection}, 0x400A3, {{"OE0341", FAILED}}},
    {"AlreadyConnectedRefusedWithSystemException", kAlreadyConnected, "", {fault::kDmRefusesWithObjectNotExist}, 0x400A4, {{"OE0341", FAILED}}},
    kAlreadyConnectedIdmUnanswered,
    // The first registration answered as made without being made: the station's own event on the
    // channel never reaches its consumer, which fails the registration; a second registration
    // under an id nothing holds, and the refused undoing of it, are not judged.
    withSecondary(underRules({"AlreadyConnectedFirstNotMade", kAlreadyConnected, "", {}, 0x1E0018, {{"OE0341", UNTESTED}}},
                             {"answer CF::DomainManager registerWithEventChannel 1 not-carried-out"}),
                  {{"OE0338", FAILED}, {"OE0342", UNTESTED}}),
    // The first registration's undoing answered as made without being made: the station's own
    // event on the channel still reaches the consumer, which fails the undoing.
    withSecondary(underRules({"AlreadyConnectedUndoingNotMade", kAlreadyConnected, "", {}, 0, {{"OE0341", PASSED}}},
                             {"answer CF::DomainManager unregisterFromEventChannel 1 not-carried-out"}),
                  {{"OE0338", PASSED}, {"OE0342", FAILED}}),
    // The station's own event after the undoing answered as pushed without being pushed: its
    // absence shows nothing, which a line says, and the undoing is not judged.
    warningOnce(withSecondary(underRules({"AlreadyConnectedUndoingProbeNotPushed", kAlreadyConnected, "", {}, 0, {{"OE0341", PASSED}}},
                                         {"answer CosEventChannelAdmin::ProxyPushConsumer push 2 not-carried-out"}),
                              {{"OE0338", PASSED}, {"OE0342", UNTESTED}}),
                {"did not reach the station's own listener"}),
    // The second registration stopped at the domain manager's resolve fails; the first is still
    // undone under its own id.
    withSecondary(underRules({"AlreadyConnectedSecondResolveRefused", kAlreadyConnected, "", {}, 0x400A4, {{"OE0341", FAILED}}},
                             {"CosNaming::NamingContextExt resolve 4 raise NO_PERMISSION COMPLETED_NO"}),
                  {{"OE0342", PASSED}}),

    // DomainManager registerWithEventChannel and unregisterFromEventChannel InvalidEventChannelName
    {"RegisterBadChannelCompliant", kRegisterBadChannel, ""},
    // The domain may keep the channel the fault made it create.
    // A registration left unanswered made nothing the radio admits to: the clean-up's refusal of
    // it judges nothing.
    withSecondary(underRules({"RegisterBadChannelUnanswered", kRegisterBadChannel, "", {}, 0x10007, {{"OE0340", UNTESTED}}},
                             {"CF::DomainManager registerWithEventChannel every raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0342", UNTESTED}}),
    keeping({"RegisterBadChannelCreated", kRegisterBadChannel, "", {fault::kUnknownChannelCreated}, 0x400A1, {{"OE0340", FAILED}}}, {"channel="}),
    {"UnregisterBadChannelCompliant", kUnregisterBadChannel, ""},
    keeping({"UnregisterBadChannelCreated", kUnregisterBadChannel, "", {fault::kUnknownChannelCreated}, 0x10012, {{"OE0343", FAILED}}}, {"channel="}),

    // DomainManager unregisterFromEventChannel NotConnected
    {"NotConnectedCompliant", kNotConnected, ""},
    {"NotConnectedAccepted", kNotConnected, "", {fault::kUnconnectedUnregisterAccepted}, 0x10011, {{"OE0344", FAILED}}},
    {"NotConnectedRefusedWithSystemException", kNotConnected, "", {fault::kDmRefusesWithNoPermission}, 0x10012, {{"OE0344", FAILED}}},

    // DomainManager registerWithEventChannel unregisterFromEventChannel
    {"RegisterUnregisterCompliant", kRegisterUnregister, ""},
    // The domain's missing event is the domain's: the registrations are shown by the station's
    // own events.
    {"RegisterUnregisterNoAddedEvent", kRegisterUnregister, "", {fault::kNoObjectAddedEvent}, 0x4008D,
     allBut(kRegisterUnregisterPairs, {{"OE0064", FAILED}})},
    // The event of the installation is the DomainManager's, and the line says what did not match.
    showingOnce({"RegisterUnregisterProducerIdLowerCase", kRegisterUnregister, "", {fault::kDmEventProducerIdLowerCase}, 0x1E0004,
                 allBut(kRegisterUnregisterPairs, {{"OE0064", FAILED}})},
                {"came with the producerId"}),
    // A consumer registered with IDM_Channel but connected to ODM_Channel.
    {"RegisterUnregisterIdmOnOdm", kRegisterUnregister, "", {fault::kIdmRegistrationOnOdm}, 0x1E0018,
     allBut(kRegisterUnregisterPairs, {{"OE0338", FAILED}})},
    // The IDM_Channel registration answered as made without being made: its consumer misses the
    // station's own event, which fails it, and its refused undoing is not charged.
    underRules({"RegisterUnregisterIdmNotMade", kRegisterUnregister, "", {}, 0x1E0018,
                allBut(kRegisterUnregisterPairs, {{"OE0338", FAILED}})},
               {"answer CF::DomainManager registerWithEventChannel 1 not-carried-out"}),
    // A consumer registered with ODM_Channel but connected to IDM_Channel: the DomainManager's
    // announcement is looked for through the station's own consumer on ODM_Channel, and nothing
    // reaching the misconnected consumer after its unregistration is judged.
    showingNone(warningOnce({"RegisterUnregisterOdmOnIdm", kRegisterUnregister, "", {fault::kOdmRegistrationOnIdm}, 0x1E0018,
                             allBut(kRegisterUnregisterPairs, {{"OE0338", FAILED}, {"OE0342", UNTESTED}})},
                            {"says nothing of the unregistration"}),
                {"No ObjectAdded event"}),
    // A consumer connected to the channel it named and to the other one as well: it receives the
    // station's own event on the other channel.
    showingOnce({"RegisterUnregisterBothChannels", kRegisterUnregister, "", {fault::kRegistrationOnBothChannels}, 0x1E0019,
                 allBut(kRegisterUnregisterPairs, {{"OE0338", FAILED}})},
                {"received the event the station pushed on ODM_Channel"}),
    // The channels refuse the station's own events: the channels fail, and nothing shows where
    // the registrations went.
    withSecondary(underRules({"RegisterUnregisterProbeRefused", kRegisterUnregister, "", {}, 0x10007,
                              allBut(kRegisterUnregisterPairs, {{"OE0338", UNTESTED}})},
                             {"CosEventChannelAdmin::ProxyPushConsumer push every raise NO_PERMISSION COMPLETED_NO"}),
                  {{"OE0702", FAILED}}),
    // The uninstallation refused: it fails on its own, and the quiet after it shows nothing of the
    // unregistration.
    withSecondary(keeping(underRules({"RegisterUnregisterUninstallRefused", kRegisterUnregister, "", {}, 0x10007,
                                      allBut(kRegisterUnregisterPairs, {{"OE0342", UNTESTED}})},
                                     {"CF::DomainManager uninstallApplication first raise NO_PERMISSION COMPLETED_NO"}),
                          {"applicationFactory="}),
                  {{"OE0299-C02", FAILED}}),
    keeping({"RegisterUnregisterConsumerLeftConnected", kRegisterUnregister, "", {fault::kUnregisterLeavesConsumerConnected}, 0x40080,
             allBut(kRegisterUnregisterPairs, {{"OE0342", FAILED}})}, {}),
    // The incoming channel's registration refused, as a user or a system exception, fails OE0066
    // and the test, and the outgoing one shows the event service. Unanswered, it judges neither
    // OE0066 nor the test, and it may have been made: neither the event service nor where the
    // registrations went is judged.
    {"RegisterUnregisterIdmRefused", kRegisterUnregister, "", {fault::kIdmRegistrationRefused}, 0x4000B,
     allBut(kRegisterUnregisterPairs, {{"OE0066", FAILED}})},
    {"RegisterUnregisterIdmRefusedWithSystemException", kRegisterUnregister, "",
     {fault::kIdmRegistrationRefused, fault::kDmRefusesWithBadInvOrder}, 0x10007,
     allBut(kRegisterUnregisterPairs, {{"OE0066", FAILED}})},
    {"RegisterUnregisterIdmUnanswered", kRegisterUnregister, "", {fault::kIdmRegistrationUnanswered}, 0x10007,
     allBut(kRegisterUnregisterPairs, {{"OE0066", UNTESTED}, {"OE0222", UNTESTED}, {"OE0338", UNTESTED}})},
    // The outgoing registration made, then answered with an exception or held past the call
    // time-out: it fails OE0067 or judges nothing, and is unregistered all the same. Refused, the
    // incoming registration is shown connected to its channel; held, nothing is shown of either.
    underRules({"RegisterUnregisterOdmRefusedAfterMade", kRegisterUnregister, "", {}, 0x10007,
                {{"OE0066", PASSED}, {"OE0067", FAILED}, {"OE0222", PASSED}, {"OE0064", UNTESTED}, {"OE0338", PASSED}, {"OE0342", UNTESTED}}},
               {"CF::DomainManager registerWithEventChannel 2 raise NO_PERMISSION COMPLETED_YES"}),
    underRules({"RegisterUnregisterOdmUnanswered", kRegisterUnregister, "", {}, 0x10007,
                {{"OE0066", PASSED}, {"OE0067", UNTESTED}, {"OE0222", UNTESTED}, {"OE0064", UNTESTED}, {"OE0338", UNTESTED}, {"OE0342", UNTESTED}},
                RadioKind::withShortCallTimeout()},
               {"CF::DomainManager registerWithEventChannel 2 hold 2500"}),
    // The undoing of a registration just made refused fails OE0342, and the operator learns which
    // registration may stay.
    warningOnce(underRules({"RegisterUnregisterOdmUnregisterRefused", kRegisterUnregister, "", {}, 0x10007,
                            allBut(kRegisterUnregisterPairs, {{"OE0342", FAILED}})},
                           {"CF::DomainManager unregisterFromEventChannel first raise NO_PERMISSION COMPLETED_YES"}),
                {"as KivoTestODM--"}),
    warningOnce(underRules({"RegisterUnregisterIdmUnregisterRefused", kRegisterUnregister, "", {}, 0x10007,
                            allBut(kRegisterUnregisterPairs, {{"OE0342", FAILED}})},
                           {"CF::DomainManager unregisterFromEventChannel 2 raise NO_PERMISSION COMPLETED_YES"}),
                {"as KivoTestIDM--"}),
    // The look for an installation an earlier run left, unanswered, only prepares the test; the
    // operator learns it may stand in the way.
    warningOnce(underRules({"RegisterUnregisterLeftOverLookupUnanswered", kRegisterUnregister, "", {}, 0,
                            all(kRegisterUnregisterPairs, PASSED)},
                           {"CF::DomainManager _get_applicationFactories first raise TRANSIENT COMPLETED_NO"}),
                {"Could not look for an earlier installation of"}),
    {"RegisterUnregisterParameterTooMany", kRegisterUnregister, "(1)", {}, 0x1000B, all(kRegisterUnregisterPairs, UNTESTED)},

    // Radios without event channels: there is no channel to register with.
    {"InvalidObjectNoEventChannels", kInvalidObject, "", {}, 0x10012, {{"OE0339", FAILED}}, RadioKind::withoutEventChannels()},
    {"AlreadyConnectedNoEventChannels", kAlreadyConnected, "", {}, 0x4000B, {{"OE0341", UNTESTED}}, RadioKind::withoutEventChannels()},
    {"RegisterBadChannelNoEventChannels", kRegisterBadChannel, "", {}, 0, {{"OE0340", PASSED}}, RadioKind::withoutEventChannels()},
    {"UnregisterBadChannelNoEventChannels", kUnregisterBadChannel, "", {}, 0, {{"OE0343", PASSED}}, RadioKind::withoutEventChannels()},
    {"NotConnectedNoEventChannels", kNotConnected, "", {}, 0x10012, {{"OE0344", FAILED}}, RadioKind::withoutEventChannels()},
    {"RegisterUnregisterNoEventChannels", kRegisterUnregister, "", {}, 0x4000B,
     {{"OE0066", FAILED}, {"OE0067", FAILED}, {"OE0222", FAILED}, {"OE0064", UNTESTED}, {"OE0338", UNTESTED}, {"OE0342", UNTESTED}},
     RadioKind::withoutEventChannels()},

    // A domain without its outgoing channel: the incoming registration is shown connected to its
    // channel.
    {"RegisterUnregisterNoOdmChannel", kRegisterUnregister, "", {}, 0x4000B,
     {{"OE0066", PASSED}, {"OE0067", FAILED}, {"OE0222", PASSED}, {"OE0064", UNTESTED}, {"OE0338", PASSED}, {"OE0342", UNTESTED}},
     RadioKind::startedWith(fault::kOdmChannelMissing)},
  };
  // clang-format on
  // Without a log service nothing changes: no test looks at log records.
  for (AcceptanceRow& row :
       passingOn(kCalls, kPairs, RadioKind::withoutLogService(), "NoLogService"))
    rows.push_back(std::move(row));
  return rows;
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(DomainManagerEventChannelAcceptance, kGroup);

TEST(DomainManagerEventChannelAcceptance_Unanswered,
     ARegistrationUnansweredGivesNoSecondaryVerdict) {
  const StationHarness::TestRun run = station(kGroup).run(kAlreadyConnectedIdmUnanswered);
  EXPECT_TRUE(run.secondary("OE0338").empty());
}

}  // namespace
