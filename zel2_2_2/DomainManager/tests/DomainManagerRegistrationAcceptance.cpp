// The DomainManager tests that register device managers, through the acceptance harness: each
// passes on the compliant simulated radio with every paired requirement PASSED, and under each
// fault gives its failure code and the FAILED verdict of the requirement the fault breaks; the
// radio holds nothing a test made. Beyond the table: the registration tests and the installation
// test in the order of the default test set on one radio, with consumers of earlier runs that died
// still connected to the channels; radios without a log service or event channels; a DomainManager
// that dies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <COS/CosEventComm.hh>
#include <algorithm>
#include <set>

#include "CF.hh"
#include "COrbSession.h"
#include "Core.h"
#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kConnect = "DomainManager CosEventComm Connect";
const char* const kSameId = "DomainManager RegisterDeviceManager Non-Existent Object";
const char* const kRegister = "DomainManager registerDeviceManager unregisterDeviceManager";
const char* const kInstall = "DomainManager installApplication uninstallApplication";

const char* const kSameIdParams = "(true, 1)";

const std::vector<std::string> kConnectPairs = {"OE0228", "OE0229"};
const std::vector<std::string> kSameIdPairs = {"OE0713", "OE0714"};
const std::vector<std::string> kRegisterPairs = {
    "OE0273", "OE0274",      "OE0275",      "OE0276",      "OE0277",
    "OE0279", "OE0279-C059", "OE0279-C060", "OE0279-C061", "OE0279-C062"};

// One row a line where it fits: the table reads as what each fault does to each test. The valid
// test device manager's DCD makes the domain create KIVO_DEVMGR_EVENTS: rows that register it
// reset the radio after them, so that the next CosEventComm row meets a domain without the channel.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // DomainManager CosEventComm Connect
    keepingDcdChannel({"ConnectCompliant", kConnect, "()"}),
    {"ConnectChannelNotCreated", kConnect, "()", {fault::kDcdChannelNotCreated}, 0x4000B,
     {{"OE0229", FAILED}, {"OE0228", UNTESTED}}},
    // Nothing takes the supplier port's push: the connection the check is about is missing.
    keepingDcdChannel({"ConnectSupplierNotConnected", kConnect, "()", {fault::kDcdSupplierPortNotConnected}, 0x4000D,
                       {{"OE0229", PASSED}, {"OE0228", FAILED}}}),
    keepingDcdChannel({"ConnectConsumerNotConnected", kConnect, "()", {fault::kDcdConsumerPortNotConnected}, 0x4008D,
                       {{"OE0229", PASSED}, {"OE0228", FAILED}}}),
    keepingDcdChannel({"ConnectChannelAltersEvents", kConnect, "()", {fault::kChannelAltersEvents}, 0x4008F,
                       {{"OE0229", PASSED}, {"OE0228", FAILED}}}),

    // DomainManager RegisterDeviceManager Non-Existent Object
    keepingDcdChannel({"SameIdCompliant", kSameId, kSameIdParams}),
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
    // The checks after the unregistration call the domain manager, which logs them: the record
    // of the unregistration is looked for before they run.
    keepingDcdChannel({"RegisterUnregistrationNotLogged", kRegister, "()", {fault::kUnregisteredManagerNotLogged}, 0x30022,
                       allBut(kRegisterPairs, {{"OE0277", FAILED}})}),
    // The probe cannot join the channel and the manager's supplier still can push: nothing seen.
    keepingDcdChannel({"RegisterProbeRefused", kRegister, "()",
                       {fault::kDcdConnectionsLeftOnUnregister, fault::kOtherChannelsRefuseConsumers}, 0x4000B,
                       allBut(kRegisterPairs, {{"OE0275", UNTESTED}})},
                      {"connection="}),
    // The lists the checks read are left unanswered: neither kept nor gone.
    keepingDcdChannel({"RegisterListsUnanswered", kRegister, "()", {fault::kDeviceManagersUnansweredAfterUnregister}, 0x10007,
                       {{"OE0275", PASSED}, {"OE0274", UNTESTED}, {"OE0273", UNTESTED}, {"OE0276", PASSED},
                        {"OE0277", UNTESTED}, {"OE0279", UNTESTED}}}),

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

// A consumer of an earlier run, connected to a channel through the DomainManager, whose servant
// then went away with its run.
class DeadConsumer : public POA_CosEventComm::PushConsumer {
 public:
  void push(const CORBA::Any&) override {}
  void disconnect_push_consumer() override {}
};

void connectDeadConsumer(const std::string& id, const std::string& channel) {
  CosNaming::Name name;
  name.length(2);
  name[0].id = OrbContext().c_str();
  name[1].id = "DomainManager";
  CORBA::Object_var object = NameServiceResolve(name);
  CF::DomainManager_var domainManager = CF::DomainManager::_narrow(object);
  PortableServer::POA_var poa = PortableServer::POA::_duplicate(COrbSession::instance()->rootPoa());
  PortableServer::Servant_var<DeadConsumer> servant = new DeadConsumer;
  PortableServer::ObjectId_var oid = poa->activate_object(servant.in());
  CORBA::Object_var consumer = poa->id_to_reference(oid.in());
  CosEventComm::PushConsumer_var pushConsumer = CosEventComm::PushConsumer::_narrow(consumer);
  domainManager->registerWithEventChannel(pushConsumer.in(), id.c_str(), channel.c_str());
  poa->deactivate_object(oid.in());
}

std::string hostName() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

std::vector<std::string> without(std::vector<std::string> items,
                                 const std::set<std::string>& gone) {
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](const std::string& item) { return gone.count(item) != 0; }),
              items.end());
  return items;
}

// The registration tests in the default test set's order on one radio, after an earlier run left
// the station's ODM connection and a consumer on each channel behind, all of them dead: every test
// passes (the ODM connection found is undone and made again), the channels deliver past the dead
// consumers, and what the tests made is undone. A second CosEventComm run then meets the channel
// the first one's registration made, which the radio keeps: both requirements untested.
TEST(DomainManagerRegistration, TheDefaultOrderOnOneRadioPastDeadConsumers) {
  StationHarness& harness = station(kGroup).compliantHarness();
  harness.radio().reset();
  harness.runTest(kNaming, "(DomainManager)");
  const std::vector<std::string> start = harness.radio().holdings();
  const std::string odmId = "KivoTestODM--" + hostName();
  connectDeadConsumer(odmId, "ODM_Channel");
  connectDeadConsumer("EarlierRunODM", "ODM_Channel");

  const TestCall order[] = {
      {kConnect, "()"}, {kSameId, kSameIdParams}, {kRegister, "()"}, {kInstall, kLogFromDmd}};
  for (const auto& step : order) {
    SCOPED_TRACE(step.test);
    const StationHarness::TestRun run = harness.runTest(step.test, step.params);
    EXPECT_EQ(0u, run.status);
    for (const auto& requirement : StationAcceptance::pairedRequirements(step.test))
      EXPECT_EQ(PASSED, run.primary(requirement)) << requirement;
    if (step.test == kConnect) connectDeadConsumer("EarlierRunProbe", "KIVO_DEVMGR_EVENTS");
  }
  const std::vector<std::string> after = harness.radio().holdings();
  EXPECT_EQ(0, std::count(after.begin(), after.end(), "registration=ODM_Channel/" + odmId));
  EXPECT_EQ(start, without(after, {"registration=ODM_Channel/EarlierRunODM",
                                   "registration=KIVO_DEVMGR_EVENTS/EarlierRunProbe",
                                   "channel=KIVO_DEVMGR_EVENTS"}));

  const StationHarness::TestRun again = harness.runTest(kConnect, "()");
  EXPECT_EQ(0x400C1u, again.status);
  EXPECT_EQ(UNTESTED, again.primary("OE0228").value_or(FAILED));
  EXPECT_EQ(UNTESTED, again.primary("OE0229").value_or(FAILED));
  harness.radio().reset();
}

}  // namespace
