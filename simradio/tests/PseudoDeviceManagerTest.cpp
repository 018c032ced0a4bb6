// The radio's pseudo device manager and its components, driven the way the
// station's device manager tests drive them: found by name, configured with
// the domain and a file system, told to register; the pseudo devices' start-up
// properties, counts, port, release reports and shutdown; the re-created
// device manager after a shutdown; and the faults that break each.
#include "PseudoTestSupport.h"

namespace simradio::test {
namespace {

using namespace std::chrono_literals;
const char* const kImplementationId = "DCE:12345678-0111-1000-8000-00A0C9E780D8";

// Adds nothing to PseudoDomain; the name of its own keeps these tests in a suite apart from the
// start-up and shutdown ones.
class PseudoDeviceManagerTest : public PseudoDomain {};

TEST_F(PseudoDeviceManagerTest, TheStationEstablishesItByNameAndItsComponentsAppear) {
  PseudoNodeOptions o = options();
  // Left unregistered at start, so that the listing before and after registerPseudoDeviceManager
  // shows which call enters the device manager in the domain.
  o.registerAtStart = false;
  startNode(o);
  EXPECT_FALSE(managerListed(pseudo::kDeviceManagerId));

  PseudoDeviceMgr::DeviceMgr_var manager = resolveManager();
  ASSERT_FALSE(CORBA::is_nil(manager));
  CORBA::Any domain, fileSystem;
  domain <<= domainRef_.in();
  fileSystem <<= stationFsRef_.in();
  manager->configure(
      props({{pseudo::kDomainManagerProperty, domain}, {pseudo::kFileSystemProperty, fileSystem}}));
  // Four matches the two devices and two services checked below.
  EXPECT_EQ(manager->registerPseudoDeviceManager(), 4u);
  EXPECT_TRUE(managerListed(pseudo::kDeviceManagerId));

  CF::DeviceSequence_var devices = manager->registeredDevices();
  ASSERT_EQ(devices->length(), 2u);
  CF::DeviceManager::ServiceSequence_var services = manager->registeredServices();
  ASSERT_EQ(services->length(), 2u);
  EXPECT_STREQ(services[0].serviceName.in(), "PseudoService");
  EXPECT_STREQ(services[1].serviceName.in(), "Log");
  CORBA::String_var implementation = manager->getComponentImplementationId(pseudo::kDeviceId);
  EXPECT_STREQ(implementation.in(), kImplementationId);
  // An id that no component has gives an empty string, not an exception.
  CORBA::String_var none =
      manager->getComponentImplementationId("XYZ:12345678-0100-1000-8000-00A0C9E780D8");
  EXPECT_STREQ(none.in(), "");

  // Its profile lies on the file system the domain mounted for it.
  CORBA::String_var profile = manager->deviceConfigurationProfile();
  EXPECT_STREQ(profile.in(), "<profile filename=\"/dev/PseudoDevMgr.dcd.xml\" type=\"DCD\"/>");
  // Seen through the domain's file manager, the device manager's own /dev lies under
  // /SimRadio/PseudoDeviceManager, so a path like the one in the profile above needs that prefix
  // in front.
  EXPECT_TRUE(fileManagerRef_->exists("/SimRadio/PseudoDeviceManager/dev/PseudoDevice2_2.spd.xml"));
  EXPECT_THROW(manager->getPort("KIVO_INVALID_PORT"), CF::PortSupplier::UnknownPort);

  // The PseudoCompositeDevice belongs to the PseudoDevice's aggregate.
  CF::Device_var composite = pseudoDevice(pseudo::kCompositeDeviceId);
  CF::AggregateDevice_var aggregate = composite->compositeDevice();
  ASSERT_FALSE(CORBA::is_nil(aggregate));
  CF::Device_var device = pseudoDevice(pseudo::kDeviceId);
  EXPECT_TRUE(aggregate->_is_equivalent(device));

  // Establishing it again starts nothing twice.
  EXPECT_EQ(manager->registerPseudoDeviceManager(), 4u);
  // The return value is the same as the first time, so it does not tell new components from old
  // ones; the length of the list does.
  devices = manager->registeredDevices();
  EXPECT_EQ(devices->length(), 2u);
}

TEST_F(PseudoDeviceManagerTest, StartedWithTheRadioItIsRegisteredBoundAndServesTheLog) {
  node_ = PseudoDeviceManagerNode::startInRadio(
      devicePoa(), domainRef_, pseudoNaming().root(), nullptr, nullptr, log_, logObject_,
      options().dataDirectory, options().dtdDirectory, state_.path());
  EXPECT_TRUE(managerListed(pseudo::kDeviceManagerId));
  PseudoDeviceMgr::DeviceMgr_var manager = resolveManager();
  CF::DeviceManager::ServiceSequence_var services = manager->registeredServices();
  ASSERT_EQ(services->length(), 2u);
  // Index 1 is the Log, as the order in the test above shows; it has to be the radio's own log
  // object rather than a second one.
  EXPECT_TRUE(services[1].serviceObject->_is_equivalent(logObject_));
}

TEST_F(PseudoDeviceManagerTest, ConfigureTakesOnlyWhatItsPrfAndTheTwoReferencesAllow) {
  startNode();
  PseudoDeviceMgr::DeviceMgr_var manager = resolveManager();
  CORBA::Any domain, notAFileSystem, notAReference;
  domain <<= domainRef_.in();
  // A live reference of the wrong interface, as opposed to notAReference, which holds no reference
  // at all.
  notAFileSystem <<= domainRef_.in();
  notAReference <<= CORBA::ULong(1);
  // InvalidConfiguration is expected where no property was accepted, PartialConfiguration where at
  // least one was. In the last case the domain reference is accepted and the domain manager
  // offered as a file system is not, so just the file system's id comes back.
  const struct Case {
    const char* what;
    CF::Properties properties;
    const char* raised;
    std::vector<std::string> invalid;
  } cases[] = {
      {"unknown id",
       props({{"KIVO_INVALID_PROPERTY", ulong(1)}}),
       "InvalidConfiguration",
       {"KIVO_INVALID_PROPERTY"}},
      {"domain manager as a number",
       props({{pseudo::kDomainManagerProperty, notAReference}}),
       "InvalidConfiguration",
       {pseudo::kDomainManagerProperty}},
      {"a domain manager for the file system",
       props({{pseudo::kDomainManagerProperty, domain},
              {pseudo::kFileSystemProperty, notAFileSystem}}),
       "PartialConfiguration",
       {pseudo::kFileSystemProperty}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Stays empty when configure raises neither exception, so a call that wrongly succeeds fails
    // the comparison below.
    std::string raised;
    CF::Properties invalid;
    try {
      manager->configure(c.properties);
    } catch (const CF::PropertySet::InvalidConfiguration& e) {
      raised = "InvalidConfiguration";
      invalid = e.invalidProperties;
    } catch (const CF::PropertySet::PartialConfiguration& e) {
      raised = "PartialConfiguration";
      invalid = e.invalidProperties;
    }
    EXPECT_EQ(raised, c.raised);
    std::vector<std::string> ids;
    for (CORBA::ULong i = 0; i < invalid.length(); ++i) ids.emplace_back(invalid[i].id.in());
    EXPECT_EQ(ids, c.invalid);
  }
  // The references are not queryable; the log level and the version are.
  CF::Properties all;
  // An empty sequence asks for every property that can be queried; the call fills it in.
  manager->query(all);
  ASSERT_EQ(all.length(), 2u);
  EXPECT_STREQ(all[0].id.in(), "PRODUCER_LOG_LEVEL");
  EXPECT_STREQ(all[1].id.in(), "PDM_VERSION");
}

// One row of the table below. An empty fault stands for none; the three numbers are the whole bit
// masks expected, compared for equality, so an extra bit fails as much as a missing one.
struct StartupCase {
  const char* fault;
  CORBA::ULong deviceStatus;
  CORBA::ULong compositeStatus;
  CORBA::ULong serviceStatus;
};

class PseudoStartupTest : public PseudoDomain, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(PseudoStartupTest, StartupPropertiesShowWhatTheDeviceManagerHandedOver) {
  // Has to precede startNode, since the values read below are recorded while the components start.
  if (*GetParam().fault) Faults::set(GetParam().fault, true);
  startNode();
  // The checks below address the answers by position, so this order, the length 7 and the indexes
  // belong together.
  const char* ids[] = {pseudo::kStartupStatus,    pseudo::kInitializeCounter,
                       pseudo::kConfigureCounter, pseudo::kKivoChar,
                       pseudo::kStartupStackSize, pseudo::kStartupPriority,
                       pseudo::kOrbThreadPriority};
  for (const auto& [id, status] :
       {std::make_pair(pseudo::kDeviceId, GetParam().deviceStatus),
        std::make_pair(pseudo::kCompositeDeviceId, GetParam().compositeStatus)}) {
    SCOPED_TRACE(id);
    CF::Device_var device = pseudoDevice(id);
    CF::Properties asked;
    asked.length(7);
    for (CORBA::ULong i = 0; i < 7; ++i) asked[i].id = ids[i];
    device->query(asked);
    ASSERT_EQ(asked.length(), 7u);
    EXPECT_EQ(ulongOf(asked[0].value), status);
    EXPECT_EQ(ulongOf(asked[1].value), 1u);
    EXPECT_EQ(ulongOf(asked[2].value), 1u);
    CORBA::Char kivoChar = 0;
    // A character has no plain Any operator of its own in the C++ mapping, so the value is taken
    // out through to_char.
    EXPECT_TRUE(asked[3].value >>= CORBA::Any::to_char(kivoChar));
    EXPECT_EQ(kivoChar, 'A');
    EXPECT_EQ(ulongOf(asked[4].value), 262144u);
    EXPECT_EQ(ulongOf(asked[5].value), 80u);
    EXPECT_EQ(ulongOf(asked[6].value), 80u);
  }
  CF::DeviceManager_var manager = node_->reference();
  CF::DeviceManager::ServiceSequence_var services = manager->registeredServices();
  CF::PropertySet_var service = CF::PropertySet::_narrow(services[0].serviceObject);
  ASSERT_FALSE(CORBA::is_nil(service));
  EXPECT_EQ(ulongOf(queryOne(service, pseudo::kServiceStartupStatus)), GetParam().serviceStatus);
}

// Comes to 0xAF2F. The composite device adds 0x10 and 0x1000, which makes 0xBF3F.
constexpr CORBA::ULong kAllDeviceBits =
    0x1 | 0x100 | 0x2 | 0x200 | 0x4 | 0x400 | 0x8 | 0x800 | 0x20 | 0x8000 | 0x2000;
// Clearing these bits leaves 0x0F0F for the device and 0x1F1F for the composite device; the
// service's mask stays 0x33 in that case.
constexpr CORBA::ULong kExecParamBits = 0x20 | 0x8000 | 0x2000;

// The wrong service name changes the service's mask alone, from 0x33 to 0x13, which is bit 0x20
// gone; both devices keep their full masks.
INSTANTIATE_TEST_SUITE_P(
    Faults, PseudoStartupTest,
    ::testing::Values(StartupCase{"", kAllDeviceBits, kAllDeviceBits | 0x10 | 0x1000, 0x33},
                      StartupCase{fault::kPdmNoExecParams, kAllDeviceBits & ~kExecParamBits,
                                  (kAllDeviceBits | 0x10 | 0x1000) & ~kExecParamBits, 0x33},
                      StartupCase{fault::kPdmWrongServiceName, kAllDeviceBits,
                                  kAllDeviceBits | 0x10 | 0x1000, 0x13}));

TEST_F(PseudoDeviceManagerTest, ModeChangesAreTakenButNotCountedAsConfiguration) {
  startNode();
  CF::Device_var device = pseudoDevice(pseudo::kDeviceId);
  device->configure(
      props({{pseudo::kOperationMode, any(PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE)}}));
  // The count of 1 comes from the start-up, so the mode change added nothing.
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kConfigureCounter)), 1u);
  // A mode must come as the enum, never as a plain number.
  EXPECT_THROW(device->configure(props({{pseudo::kOperationMode, ulong(8)}})),
               CF::PropertySet::InvalidConfiguration);
  CORBA::Any b;
  b <<= CORBA::Any::from_char('B');
  try {
    // The character is accepted and the mode is not, hence PartialConfiguration. The accepted part
    // counts: the counter goes from 1 to 2, while the refused call before it added nothing.
    device->configure(props({{pseudo::kKivoChar, b}, {pseudo::kOperationMode, ulong(8)}}));
    FAIL() << "a plain number was taken as a mode";
  } catch (const CF::PropertySet::PartialConfiguration& e) {
    ASSERT_EQ(e.invalidProperties.length(), 1u);
    EXPECT_STREQ(e.invalidProperties[0].id.in(), pseudo::kOperationMode);
  }
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kConfigureCounter)), 2u);
}

TEST_F(PseudoDeviceManagerTest, CountsGoDownAndUpBy255PerWaveform) {
  startNode();
  CF::Device_var device = pseudoDevice(pseudo::kDeviceId);
  // The starting 1020 is four times 255, enough for four such waveforms; one allocation leaves
  // 765, and giving it back restores 1020.
  const CF::Properties waveform = props({{pseudo::kCountsCapacityId, ulong(255)}});
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kCounts)), 1020u);
  ASSERT_TRUE(device->allocateCapacity(waveform));
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kCounts)), 765u);
  EXPECT_EQ(device->usageState(), CF::Device::ACTIVE);
  device->deallocateCapacity(waveform);
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kCounts)), 1020u);
  EXPECT_THROW(device->allocateCapacity(props({{pseudo::kCountsCapacityId, CORBA::Any()}})),
               CF::Device::InvalidCapacity);

  // Switched on with the full 1020 available: the allocation still takes 255, and since the return
  // is ignored, 765 stays.
  Faults::set(fault::kPdDeallocateIgnored, true);
  ASSERT_TRUE(device->allocateCapacity(waveform));
  device->deallocateCapacity(waveform);
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kCounts)), 765u);
}

TEST_F(PseudoDeviceManagerTest, ConnectionsToThePortAreCounted) {
  startNode();
  CF::Device_var device = pseudoDevice(pseudo::kDeviceId);
  CORBA::Object_var object = device->getPort(pseudo::kPort);
  CF::Port_var port = CF::Port::_narrow(object);
  ASSERT_FALSE(CORBA::is_nil(port));
  port->connectPort(consumerRef_, "PD_STRING_PORT");
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kPortCounter)), 1u);
  // Only a string message consumer fits the port; a refused one is not counted.
  EXPECT_THROW(port->connectPort(domainRef_, "OTHER"), CF::Port::InvalidPort);
  // The connection id is what is occupied, not the consumer: the same consumer is accepted further
  // down under another id.
  EXPECT_THROW(port->connectPort(consumerRef_, "PD_STRING_PORT"), CF::Port::OccupiedPort);
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kPortCounter)), 1u);

  // The connection is still made without an exception; the counter misses it and stays at 1
  // instead of reaching 2.
  Faults::set(fault::kPdPortConnectionNotCounted, true);
  port->connectPort(consumerRef_, "PW_PSEUDODEVICE_CONNECTION");
  EXPECT_EQ(ulongOf(queryOne(device, pseudo::kPortCounter)), 1u);
}

// What the station's shutdown test finds in each pseudo device's report.
std::map<std::string, CORBA::ULong> reportOf(const CF::Properties& properties) {
  std::map<std::string, CORBA::ULong> out;
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    out[properties[i].id.in()] = ulongOf(properties[i].value);
  return out;
}

class PseudoShutdownTest : public PseudoDomain {
 protected:
  // Connects the station's consumer to both pseudo devices; their release counters.
  std::map<std::string, CORBA::ULong> connectToBoth() {
    std::map<std::string, CORBA::ULong> counters;
    // Each device has a port of its own, so the same connection id can be used on both without
    // raising OccupiedPort.
    for (const char* id : {pseudo::kDeviceId, pseudo::kCompositeDeviceId}) {
      CF::Device_var device = pseudoDevice(id);
      CORBA::Object_var object = device->getPort(pseudo::kPort);
      CF::Port_var port = CF::Port::_narrow(object);
      port->connectPort(consumerRef_, "PD_STRING_PORT");
      // Read before the shutdown, as the baseline for the count in the report: a released device
      // reports one more than this.
      counters[id] = ulongOf(queryOne(device, pseudo::kReleaseObjectCounter));
    }
    return counters;
  }
};

TEST_F(PseudoShutdownTest, ShutdownWaitsForTheHeldBackUnregistrationsAndEachDeviceReports) {
  startNode();
  // The reports travel over these connections, so they must exist before the shutdown.
  const auto before = connectToBoth();
  PseudoDeviceMgr::DeviceMgr_var manager = resolveManager();
  CF::Device_var device = pseudoDevice(pseudo::kDeviceId);

  const auto start = std::chrono::steady_clock::now();
  manager->shutdown();
  // shutdown blocks until the held-back devices have unregistered, so it cannot return before the
  // delay is over.
  EXPECT_GE(std::chrono::steady_clock::now() - start, options().unregisterDelay);

  const auto reports = consumer_->await(2);
  ASSERT_EQ(reports.size(), 2u);
  std::map<std::string, std::map<std::string, CORBA::ULong>> byComponent;
  // The id of the first entry names the component that sent the report, which sorts the two out in
  // whichever order they arrive.
  for (const auto& r : reports) byComponent[r[0].id.in()] = reportOf(r);
  // A missing report or entry would be created here as 0 and so fail the comparison.
  EXPECT_EQ(byComponent[pseudo::kDeviceComponentId][pseudo::kShutdownStatus], 125u);
  EXPECT_EQ(byComponent[pseudo::kCompositeComponentId][pseudo::kShutdownStatus], 892u);
  EXPECT_EQ(byComponent[pseudo::kDeviceComponentId][pseudo::kReleaseObjectCounter],
            before.at(pseudo::kDeviceId) + 1);
  EXPECT_EQ(byComponent[pseudo::kCompositeComponentId][pseudo::kReleaseObjectCounter],
            before.at(pseudo::kCompositeDeviceId) + 1);

  EXPECT_THROW(manager->label(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(device->identifier(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_FALSE(managerListed(pseudo::kDeviceManagerId));

  // A fresh device manager answers under the name, unregistered until the
  // station establishes it, and starts fresh components then.
  PseudoDeviceMgr::DeviceMgr_var again = resolveManager();
  ASSERT_FALSE(again->_is_equivalent(manager));
  EXPECT_FALSE(managerListed(pseudo::kDeviceManagerId));
  EXPECT_EQ(again->registerPseudoDeviceManager(), 4u);
  EXPECT_TRUE(managerListed(pseudo::kDeviceManagerId));
  CF::Device_var fresh = pseudoDevice(pseudo::kDeviceId);
  EXPECT_EQ(ulongOf(queryOne(fresh, pseudo::kReleaseObjectCounter)), 0u);
}

TEST_F(PseudoShutdownTest, FaultsShowInTheReportsAndTheRegistration) {
  Faults::set(fault::kPdReleaseNotCounted, true);
  startNode();
  const auto before = connectToBoth();
  PseudoDeviceMgr::DeviceMgr_var manager = resolveManager();
  manager->shutdown();
  const auto reports = consumer_->await(2);
  ASSERT_EQ(reports.size(), 2u);
  // Both reports are compared with the first device's count, which relies on both devices starting
  // from the same count.
  for (const auto& r : reports)
    EXPECT_EQ(reportOf(r)[pseudo::kReleaseObjectCounter], before.at(pseudo::kDeviceId))
        << r[0].id.in();

  // Switched on after the first shutdown, so that the first device manager registered normally and
  // just the new one is affected.
  Faults::set(fault::kPdmRegisterNothing, true);
  PseudoDeviceMgr::DeviceMgr_var again = resolveManager();
  again->registerPseudoDeviceManager();
  EXPECT_FALSE(managerListed(pseudo::kDeviceManagerId));
}

TEST_F(PseudoShutdownTest, UnregisteringAtOnceCutsTheWaitShort) {
  PseudoNodeOptions o = options();
  o.unregisterDelay = std::chrono::minutes(1);
  Faults::set(fault::kPdUnregisterAtOnce, true);
  startNode(o);
  connectToBoth();
  PseudoDeviceMgr::DeviceMgr_var manager = resolveManager();
  // Held back, the devices would keep the device manager waiting until it
  // gives up on them (30 s).
  const auto start = std::chrono::steady_clock::now();
  manager->shutdown();
  // The 15 s lie well below both the 30 s after which the device manager gives up and the
  // one-minute delay, so passing shows that neither was waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
  EXPECT_EQ(consumer_->await(2).size(), 2u);
}

TEST_F(PseudoShutdownTest, StoppingTheRadioDoesNotWaitForHeldBackDevices) {
  PseudoNodeOptions o = options();
  o.unregisterDelay = std::chrono::minutes(1);
  startNode(o);
  CF::Device_var device = pseudoDevice(pseudo::kDeviceId);
  // Unlike shutdown(), after which a fresh device manager answers under the name, stop() also
  // takes the name away, so resolving it gives NotFound.
  node_->stop();
  EXPECT_THROW(device->identifier(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_FALSE(managerListed(pseudo::kDeviceManagerId));
  EXPECT_THROW(resolveManager(), CosNaming::NamingContext::NotFound);
}

}  // namespace
}  // namespace simradio::test
