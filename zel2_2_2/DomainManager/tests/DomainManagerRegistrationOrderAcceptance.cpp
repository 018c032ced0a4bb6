// The device-manager registration tests and the installation test in the order of the default
// test set on one radio, with consumers of earlier runs that died still connected to the channels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <COS/CosEventComm.hh>
#include <algorithm>
#include <set>

#include "AcceptanceTable.h"
#include "CF.hh"
#include "COrbSession.h"
#include "Core.h"
#include "RegistrationTable.h"

using namespace acceptance;
using namespace registration_table;

namespace {

const Group kOrder = {
    {{kConnect, kConnectPairs}, {kSameId, kSameIdPairs}, {kRegister, kRegisterPairs}}, {}, {}};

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
  StationHarness& harness = station(kOrder).compliantHarness();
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
