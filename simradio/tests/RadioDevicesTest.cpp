// The running radio's device managers and devices, as a client over IIOP meets them: registered
// at start with their devices and file systems, their state changes on "IDM_Channel", runTest
// with test data, ports, and the way reset and restart bring them back.
#include <gtest/gtest.h>

#include <COS/CosEventChannelAdmin.hh>

#include "LogService.hh"
#include "RadioStationSupport.h"

namespace radiotest {
namespace {

// Reaches the devices by the route a client takes: the domain manager gives the device managers,
// and these give their devices by label. The fixture's helpers look everything up afresh at each
// call, so the same code serves before and after a reset or restart. The tests then compare
// registrations, file paths, state change events, test results and port exceptions with fixed
// expectations. The event test filters what its consumer receives down to the GPP's administrative
// changes, and relies on their order to show that a faulted lock stayed silent.
const char* const kGppId = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1201";

using Transition = std::pair<StandardEvent::StateChangeType, StandardEvent::StateChangeType>;

class RadioDevicesTest : public RadioTest {
 protected:
  // Gives nil when the manager is not registered, so callers check for nil before use. They keep
  // the result in a Device_var, which releases the reference.
  static CF::Device_ptr gpp() {
    CF::DomainManager_var dm = domainManager();
    CF::DeviceManager_var exec = registeredManager(dm, "ExecDevMgr");
    if (CORBA::is_nil(exec)) return CF::Device::_nil();
    return registeredDevice(exec, "GPP");
  }
  static std::vector<std::string> managerLabels() {
    CF::DomainManager_var dm = domainManager();
    CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
    std::vector<std::string> labels;
    for (CORBA::ULong i = 0; i < managers->length(); ++i)
      labels.emplace_back(CORBA::String_var(managers[i]->label()));
    // Sorted so that comparisons do not depend on the order in which the managers registered.
    std::sort(labels.begin(), labels.end());
    return labels;
  }
};

TEST_F(RadioDevicesTest, DeviceManagersAreRegisteredWithTheirDevicesAndFileSystemsAtStart) {
  CF::DomainManager_var dm = domainManager();
  EXPECT_EQ(managerLabels(),
            (std::vector<std::string>{"BasicDevMgr", "ExecDevMgr", "PseudoDeviceManager"}));

  CF::FileManager_var files = dm->fileMgr();
  // The two rows differ in the kind of file system: ExecDevMgr's is itself a FileManager, and its
  // path has the extra step "files", while BasicDevMgr's is a plain file system with "dev"
  // directly below the manager's name.
  struct Case {
    const char* manager;
    std::vector<const char*> devices;
    const char* dcdThroughTheDomain;
    bool fileSysIsFileManager;
  } cases[] = {
      {"ExecDevMgr", {"Chassis", "GPP"}, "/SimRadio/ExecDevMgr/files/dev/ExecDevMgr.dcd.xml", true},
      {"BasicDevMgr", {"Antenna", "FPGA"}, "/SimRadio/BasicDevMgr/dev/BasicDevMgr.dcd.xml", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.manager);
    CF::DeviceManager_var manager = registeredManager(dm, c.manager);
    ASSERT_FALSE(CORBA::is_nil(manager));
    for (const char* label : c.devices)
      EXPECT_FALSE(CORBA::is_nil(CF::Device_var(registeredDevice(manager, label)))) << label;
    EXPECT_TRUE(files->exists(c.dcdThroughTheDomain));
    CF::FileSystem_var fileSys = manager->fileSys();
    // Narrowing gives nil for an object that is not a FileManager, so a non-nil result tells the
    // two kinds apart.
    EXPECT_EQ(!CORBA::is_nil(CF::FileManager_var(CF::FileManager::_narrow(fileSys))),
              c.fileSysIsFileManager);
  }

  // The station reaches the pseudo device manager by its name in the naming root.
  CF::DeviceManager_var pseudo = registeredManager(dm, "PseudoDeviceManager");
  ASSERT_FALSE(CORBA::is_nil(pseudo));
  CosNaming::NamingContext_var root = naming();
  CORBA::Object_var bound = root->resolve(nameOf("PseudoDeviceManager"));
  EXPECT_TRUE(bound->_is_equivalent(pseudo));
  EXPECT_FALSE(CORBA::is_nil(CF::Device_var(registeredDevice(pseudo, "PseudoDevice"))));
  CF::DeviceManager::ServiceSequence_var services = pseudo->registeredServices();
  bool logService = false;
  for (CORBA::ULong i = 0; i < services->length(); ++i)
    logService = logService || std::string(services[i].serviceName.in()) == "Log";
  EXPECT_TRUE(logService);

  // The log browser's face of the log sits beside the CosLwLog one.
  CORBA::Object_var scaLog = resolve("LogService");
  EXPECT_FALSE(CORBA::is_nil(::LogService::Log_var(::LogService::Log::_narrow(scaLog))));
}

TEST_F(RadioDevicesTest, ALockPublishesTheStateChangesOnTheIncomingChannelUnlessFaulted) {
  CORBA::Object_var object = resolve("IDM_Channel");
  CosEventChannelAdmin::EventChannel_var channel =
      CosEventChannelAdmin::EventChannel::_narrow(object);
  ASSERT_FALSE(CORBA::is_nil(channel));
  Consumer consumer;
  CosEventChannelAdmin::ConsumerAdmin_var admin = channel->for_consumers();
  CosEventChannelAdmin::ProxyPushSupplier_var supplier = admin->obtain_push_supplier();
  // Connected before the first lock, because an event channel does not replay earlier events to a
  // consumer that joins late.
  supplier->connect_push_consumer(consumer.ref());
  // Skips events of other types, sources and categories, so unrelated traffic on the channel
  // cannot upset the expected order. When the consumer has no more to give, the empty result
  // differs from any Transition and the expectation fails.
  auto next = [&consumer]() -> std::optional<Transition> {
    for (;;) {
      auto event = consumer->next();
      if (!event) return std::nullopt;
      const StandardEvent::StateChangeEventType* change = nullptr;
      // The extraction comes first because the pointer is set only if the event holds this type.
      // It points into the event, so the two states are copied out before the event goes away.
      if ((*event >>= change) && std::string(change->sourceId.in()) == kGppId &&
          change->stateChangeCategory == StandardEvent::ADMINISTRATIVE_STATE_EVENT)
        return Transition{change->stateChangeFrom, change->stateChangeTo};
    }
  };

  CF::Device_var device = gpp();
  ASSERT_FALSE(CORBA::is_nil(device));
  device->adminState(CF::Device::LOCKED);
  // Locking passes through SHUTTING_DOWN and so gives two events, while unlocking gives one.
  EXPECT_EQ(next(), Transition(StandardEvent::UNLOCKED, StandardEvent::SHUTTING_DOWN));
  EXPECT_EQ(next(), Transition(StandardEvent::SHUTTING_DOWN, StandardEvent::LOCKED));
  device->adminState(CF::Device::UNLOCKED);
  EXPECT_EQ(next(), Transition(StandardEvent::LOCKED, StandardEvent::UNLOCKED));

  // Under the fault the lock goes unannounced: the next event the channel carries is the unlock.
  radio().setFault(simradio::fault::kDeviceNoStateEvent, true);
  device->adminState(CF::Device::LOCKED);
  // The fault silences the event but not the change itself: the device still reports LOCKED.
  EXPECT_EQ(device->adminState(), CF::Device::LOCKED);
  radio().setFault(simradio::fault::kDeviceNoStateEvent, false);
  device->adminState(CF::Device::UNLOCKED);
  // Had the lock been announced, its UNLOCKED to SHUTTING_DOWN event would come out here first.
  // Silence is thus proved by order, without waiting for a timeout.
  EXPECT_EQ(next(), Transition(StandardEvent::LOCKED, StandardEvent::UNLOCKED));

  supplier->disconnect_push_supplier();
}

TEST_F(RadioDevicesTest, RunTestAnswersWithItsResultAndRefusesWhatItCannotRun) {
  CF::Device_var device = gpp();
  ASSERT_FALSE(CORBA::is_nil(device));
  CF::Properties values = props({{"GPP_TEST_LEVEL", any(CORBA::ULong(5))}});
  // The values go in as the test's input and come back as its result: the one property sent as
  // GPP_TEST_LEVEL is replaced by GPP_TEST_RESULT.
  device->runTest(1, values);
  ASSERT_EQ(values.length(), 1u);
  EXPECT_STREQ(values[0].id.in(), "GPP_TEST_RESULT");

  // The same property id with 11 instead of 5 is refused, so the exception concerns the value and
  // not an unfamiliar name.
  CF::Properties outOfRange = props({{"GPP_TEST_LEVEL", any(CORBA::ULong(11))}});
  EXPECT_THROW(device->runTest(1, outOfRange), CF::UnknownProperties);
  CF::Properties none;
  EXPECT_THROW(device->runTest(52428, none), CF::TestableObject::UnknownTest);
}

TEST_F(RadioDevicesTest, APortConnectsOnceAndDisconnectsOnce) {
  CF::Device_var device = gpp();
  ASSERT_FALSE(CORBA::is_nil(device));
  CORBA::Object_var provides = device->getPort("GPP_CONTROL_PORT");
  CORBA::Object_var usesObject = device->getPort("GPP_STATUS_PORT");
  CF::Port_var uses = CF::Port::_narrow(usesObject);
  ASSERT_FALSE(CORBA::is_nil(uses));

  uses->connectPort(provides, "RadioDevicesTest");
  // The connection id is what counts as taken: a second connect under the same id is refused, and
  // once that id is disconnected, a second disconnect no longer finds it.
  EXPECT_THROW(uses->connectPort(provides, "RadioDevicesTest"), CF::Port::OccupiedPort);
  uses->disconnectPort("RadioDevicesTest");
  EXPECT_THROW(uses->disconnectPort("RadioDevicesTest"), CF::Port::InvalidPort);
}

TEST_F(RadioDevicesTest, ResetAndRestartRegisterTheDeviceManagersAgain) {
  struct Case {
    const char* command;
  } cases[] = {{"reset"}, {"restart"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    CF::DomainManager_var dm = domainManager();
    CF::DeviceManager_var exec = registeredManager(dm, "ExecDevMgr");
    ASSERT_FALSE(CORBA::is_nil(exec));
    // Takes ExecDevMgr out first, so that its return can only come from the command. Without this
    // the later label check would pass even if the command registered nothing.
    dm->unregisterDeviceManager(exec);
    ASSERT_EQ(managerLabels(), (std::vector<std::string>{"BasicDevMgr", "PseudoDeviceManager"}));

    ASSERT_EQ(radio().command(c.command), "ok");
    // Looked up again so that the checks below use the domain manager found after the command, not
    // the reference held from before it.
    dm = domainManager();
    EXPECT_EQ(managerLabels(),
              (std::vector<std::string>{"BasicDevMgr", "ExecDevMgr", "PseudoDeviceManager"}));
    CF::FileManager_var files = dm->fileMgr();
    // The manager's files must be reachable through the domain again, not just its label listed.
    EXPECT_TRUE(files->exists("/SimRadio/ExecDevMgr/files/dev/ExecDevMgr.dcd.xml"));
    CF::Device_var device = gpp();
    ASSERT_FALSE(CORBA::is_nil(device));
    EXPECT_EQ(device->adminState(), CF::Device::UNLOCKED);
  }
}

}  // namespace
}  // namespace radiotest
