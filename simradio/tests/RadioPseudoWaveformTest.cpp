// The pseudo waveform on the running radio, the way the station drives it: installed from the
// station's files mounted in the domain, created on the radio's own devices, its counters queried
// through the Application, released with its shutdown reports sent to the station's port, and
// uninstalled; a restart keeps the installed factory, a reset does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "PseudoWaveform.hh"
#include "PsuedoOperationMode.hh"
#include "PushPorts.hh"
#include "RadioStationSupport.h"
#include "ReportReceiver.h"

namespace radiotest {
namespace {

const char* const kMount = "/station";
const char* const kSad = "/station/Target2_2_2/PseudoWaveform/XML/PseudoWaveform.sad.xml";
const char* const kSadId = "DCE:12345678-1000-1000-8000-00A0C9E780D8";
const char* const kAcId = "DCE:12345678-1001-1000-8000-00A0C9E780D8";
const char* const kResourceId = "DCE:12345678-1002-1000-8000-00A0C9E780D8";
const char* const kRfId = "DCE:12345678-1003-1000-8000-00A0C9E780D8";

using simradio::test::ReportReceiver;
using Receiver = Active<ReportReceiver, PushPorts::StringSeqConsumer>;

CORBA::ULong ulongOf(CF::PropertySet_ptr object, const char* id) {
  CF::Properties p = props({{id, CORBA::Any()}});
  object->query(p);
  CORBA::ULong value = 0xFFFFFFFF;
  EXPECT_TRUE(p[0].value >>= value) << id;
  return value;
}

const CORBA::Any* find(const CF::Properties& list, const char* id) {
  for (CORBA::ULong i = 0; i < list.length(); ++i)
    if (std::string(id) == list[i].id.in()) return &list[i].value;
  return nullptr;
}

class RadioPseudoWaveformTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    dm_ = domainManager();
    files_ = dm_->fileMgr();
    files_->mount(kMount, station_.reference());
  }
  void TearDown() override {
    try {
      files_->unmount(kMount);
    } catch (const CORBA::Exception&) {
    }
  }
  std::vector<std::string> installedIds() {
    CF::DomainManager::ApplicationFactorySequence_var factories = dm_->applicationFactories();
    std::vector<std::string> ids;
    for (CORBA::ULong i = 0; i < factories->length(); ++i)
      ids.emplace_back(CORBA::String_var(factories[i]->identifier()));
    return ids;
  }
  CF::ApplicationFactory_ptr installedFactory() {
    CF::DomainManager::ApplicationFactorySequence_var factories = dm_->applicationFactories();
    return factories->length() == 1 ? CF::ApplicationFactory::_duplicate(factories[0])
                                    : CF::ApplicationFactory::_nil();
  }

  // A component of the application as the station reaches it: by the name it bound in naming.
  static CF::PropertySet_ptr boundComponent(CF::Application_ptr app, const char* componentId) {
    CF::Application::ComponentElementSequence_var contexts = app->componentNamingContexts();
    CosNaming::NamingContext_var root = naming();
    CosNaming::NamingContextExt_var ext = CosNaming::NamingContextExt::_narrow(root);
    for (CORBA::ULong i = 0; i < contexts->length(); ++i) {
      const std::string elementId = contexts[i].elementId.in();
      if (componentId != std::string(contexts[i].componentId.in()) || elementId.empty()) continue;
      CORBA::Object_var object = ext->resolve_str(elementId.substr(1).c_str());
      return CF::PropertySet::_narrow(object);
    }
    return CF::PropertySet::_nil();
  }

  StationFiles station_;
  CF::DomainManager_var dm_;
  CF::FileManager_var files_;
};

TEST_F(RadioPseudoWaveformTest, InstallCreateQueryReleaseUninstall) {
  dm_->installApplication(kSad);
  EXPECT_EQ(installedIds(), std::vector<std::string>{kSadId});
  CF::ApplicationFactory_var factory = installedFactory();
  ASSERT_FALSE(CORBA::is_nil(factory));
  CF::DeviceManager_var pseudoManager = registeredManager(dm_, "PseudoDeviceManager");
  CF::Device_var pseudoDevice = registeredDevice(pseudoManager, "PseudoDevice");
  ASSERT_FALSE(CORBA::is_nil(pseudoDevice));
  const CORBA::ULong counts = ulongOf(pseudoDevice, "PD_COUNTS");
  const CORBA::ULong portConnections = ulongOf(pseudoDevice, "PD_PW_PORT_COUNTER");

  CF::Application_var app = factory->create(
      "PseudoWaveform", props({{"ASSEMBLYCONTROLLER_WRITEONLY", any(CORBA::ULong(2048))}}),
      CF::DeviceAssignmentSequence());
  CF::DomainManager::ApplicationSequence_var running = dm_->applications();
  ASSERT_EQ(running->length(), 1u);
  EXPECT_TRUE(running[0]->_is_equivalent(app));

  // The components judged their own creation; the waveform took its capacity from the radio's
  // pseudo device and connected to its port once.
  EXPECT_EQ(ulongOf(app, "ASSEMBLYCONTROLLER_CREATE_STATE"), 31u);
  EXPECT_EQ(ulongOf(app, "PW_UNCONNECTED_PORT_COUNTER"), 0u);
  EXPECT_EQ(ulongOf(pseudoDevice, "PD_COUNTS"), counts - 255);
  EXPECT_EQ(ulongOf(pseudoDevice, "PD_PW_PORT_COUNTER"), portConnections + 1);

  // Each call through the Application reaches the assembly controller exactly once.
  const CORBA::ULong starts = ulongOf(app, "ASSEMBLYCONTROLLER_START_COUNTER");
  app->start();
  EXPECT_EQ(ulongOf(app, "ASSEMBLYCONTROLLER_START_COUNTER"), starts + 1);
  const CORBA::ULong runTests = ulongOf(app, "ASSEMBLYCONTROLLER_RUNTEST_COUNTER");
  CF::Properties values = props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(0xF0000000))}});
  app->runTest(1, values);
  ASSERT_EQ(values.length(), 1u);
  CORBA::ULong result = 0;
  EXPECT_TRUE(values[0].value >>= result);
  EXPECT_EQ(result, 0xA0000000u);
  EXPECT_EQ(ulongOf(app, "ASSEMBLYCONTROLLER_RUNTEST_COUNTER"), runTests + 1);
  app->stop();

  // The shutdown reports come to the station's port, one per component.
  Receiver receiver(400);
  CORBA::Object_var portObject = app->getPort("PW_ASSEMBLYCONTROLLER_RESOURCE_PORT");
  CF::Port_var port = CF::Port::_narrow(portObject);
  port->connectPort(receiver.ref(), "PW_KIVO_PORT");
  CORBA::Any shutdownMode;
  shutdownMode <<= PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE;
  app->configure(props(
      {{"PW_OPERATION_MODE", shutdownMode}, {"ASSEMBLYCONTROLLER_OPERATION_MODE", shutdownMode}}));
  CF::PropertySet_var resourceFactory = boundComponent(app, kRfId);
  ASSERT_FALSE(CORBA::is_nil(resourceFactory));
  resourceFactory->configure(props({{"RESOURCEFACTORY_OPERATION_MODE", shutdownMode}}));
  app->releaseObject();

  const auto reports = receiver->waitFor(3);
  std::map<std::string, CORBA::ULong> statusOf;
  for (const auto& report : reports) {
    const char* component = nullptr;
    ASSERT_TRUE(report[0].value >>= component);
    CORBA::ULong status = 0;
    const CORBA::Any* value = find(report, "PW_SHUTDOWN_STATUS_VALUE");
    ASSERT_NE(value, nullptr);
    *value >>= status;
    statusOf[component] = status;
  }
  EXPECT_EQ(statusOf,
            (std::map<std::string, CORBA::ULong>{{kAcId, 0x19}, {kResourceId, 0x19}, {kRfId, 7}}));
  running = dm_->applications();
  EXPECT_EQ(running->length(), 0u);
  EXPECT_EQ(ulongOf(pseudoDevice, "PD_COUNTS"), counts);

  dm_->uninstallApplication(kSadId);
  EXPECT_TRUE(installedIds().empty());
  EXPECT_THROW(dm_->uninstallApplication(kSadId), CF::DomainManager::InvalidIdentifier);
}

// The SAD's connection is the radio's own: taken down by a client it is held as left undone, so
// that what a test did to the application shows, until a client makes it again.
TEST_F(RadioPseudoWaveformTest, ASadConnectionTakenDownIsHeldUntilMadeAgain) {
  dm_->installApplication(kSad);
  CF::ApplicationFactory_var factory = installedFactory();
  ASSERT_FALSE(CORBA::is_nil(factory));
  CF::Application_var app =
      factory->create("PseudoWaveform", CF::Properties(), CF::DeviceAssignmentSequence());
  CF::PropertySet_var controller = boundComponent(app, kAcId);
  CF::PortSupplier_var supplier = CF::PortSupplier::_narrow(controller);
  ASSERT_FALSE(CORBA::is_nil(supplier));
  CORBA::Object_var usesObject = supplier->getPort("PW_ASSEMBLYCONTROLLER_USES_PORT");
  CF::Port_var uses = CF::Port::_narrow(usesObject);
  CORBA::Object_var provides = supplier->getPort("PW_XML_PROVIDES_PORT");
  const char* const id = "PW_ASSEMBLYCONTROLLER_CONNECTION";
  const auto held = [] {
    const std::vector<std::string> holdings = radio().holdings();
    return std::count(holdings.begin(), holdings.end(),
                      std::string("portDisconnected=PW_ASSEMBLYCONTROLLER_CONNECTION"));
  };
  EXPECT_EQ(held(), 0);
  uses->disconnectPort(id);
  EXPECT_EQ(held(), 1);
  uses->connectPort(provides, id);
  EXPECT_EQ(held(), 0);
  const std::vector<std::string> holdings = radio().holdings();
  EXPECT_EQ(std::count(holdings.begin(), holdings.end(), std::string("portConnection=") + id), 0);
  app->releaseObject();
  dm_->uninstallApplication(kSadId);
}

TEST_F(RadioPseudoWaveformTest, ARestartKeepsTheInstalledFactoryAndAResetDoesNot) {
  dm_->installApplication(kSad);
  ASSERT_EQ(radio().command("restart"), "ok");
  EXPECT_EQ(installedIds(), std::vector<std::string>{kSadId});
  CF::ApplicationFactory_var factory = installedFactory();
  ASSERT_FALSE(CORBA::is_nil(factory));
  // The restored factory still creates on the device managers that registered after the restart.
  CF::Application_var app =
      factory->create("PseudoWaveform", CF::Properties(), CF::DeviceAssignmentSequence());
  app->releaseObject();

  radio().reset();
  EXPECT_TRUE(installedIds().empty());
}

}  // namespace
}  // namespace radiotest
