// The pseudo waveform created, driven and released through the radio's ApplicationFactory and
// Application, judged the way the station's Application tests judge it: the components' own
// creation and shutdown reports, their counters, the pseudo device's capacity and connection
// counters, the attributes, the naming bindings, the log records and the domain events.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "ApplicationTestSupport.h"
#include "PseudoWaveform.hh"
#include "PsuedoOperationMode.hh"
#include "PushPorts.hh"
#include "ReportReceiver.h"

namespace simradio::test {
namespace {

// Installs the pseudo waveform, creates an application from its factory and compares what the
// application, its components, the pseudo device, the naming service, the log and the events each
// say about it. One fixture holds the world, the factory and the application; most of its checks
// query counters and reports that the components keep themselves. Two further tests build a new
// world for each case, one for refused creations and one for fault switches. Anything needed after
// a release, such as ids and binding names, is read before it, because the application no longer
// answers afterwards.
const char* const kSadId = "DCE:12345678-1000-1000-8000-00A0C9E780D8";
// This component and the resource factory have naming bindings; the one under kResourceId has none
// and appears only among the devices and implementations.
const char* const kAcId = "DCE:12345678-1001-1000-8000-00A0C9E780D8";
const char* const kResourceId = "DCE:12345678-1002-1000-8000-00A0C9E780D8";
const char* const kRfId = "DCE:12345678-1003-1000-8000-00A0C9E780D8";
const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;

const CORBA::Any* find(const CF::Properties& list, const std::string& id) {
  // The first match wins, and a null return means the id is absent. The pointer leads into the
  // list, so it must not outlive it. Comparing through std::string compares the text and not the
  // addresses.
  for (CORBA::ULong i = 0; i < list.length(); ++i)
    if (id == list[i].id.in()) return &list[i].value;
  return nullptr;
}

// Every requirement of the reports with the merged state: FAILED wins, PASSED needs all PASSED.
std::map<std::string, PseudoWaveform::EReqState> merge(
    const std::vector<const CORBA::Any*>& reports) {
  std::map<std::string, PseudoWaveform::EReqState> merged;
  for (const CORBA::Any* report : reports) {
    // Extraction leaves ownership with the Any, so the reports must stay alive while they are
    // merged.
    const PseudoWaveform::ReqReportSeq* seq = nullptr;
    // A null pointer, which find returns for an absent property, and a value of another type both
    // fail the test, and the remaining reports are still merged.
    if (!report || !(*report >>= seq)) {
      ADD_FAILURE() << "a report is missing";
      continue;
    }
    for (CORBA::ULong i = 0; i < seq->length(); ++i) {
      // emplace leaves an existing entry alone, so fresh tells whether this is the first report of
      // the requirement.
      auto [it, fresh] = merged.emplace((*seq)[i].req.in(), (*seq)[i].state);
      // PASSED followed by FAILED becomes FAILED; FAILED followed by PASSED stays FAILED, whatever
      // comes later. A state that is neither replaces PASSED and is not turned back by a later
      // PASSED, so a requirement ends as PASSED only if no report says otherwise.
      if (!fresh && it->second != PseudoWaveform::FAILED_REQ)
        it->second = (*seq)[i].state == PseudoWaveform::PASSED_REQ ? it->second : (*seq)[i].state;
    }
  }
  return merged;
}

class ApplicationPseudoWaveformTest : public ::testing::Test {
 protected:
  // Runs before every test of the fixture, so the event list already holds the installation's
  // event when the body starts. If the factory is missing, the fatal assertion makes GoogleTest
  // skip the body.
  void SetUp() override {
    world.registry().install(kPseudoWaveformSad);
    factory = world.installedFactory(kSadId);
    ASSERT_FALSE(CORBA::is_nil(factory));
  }

  // The caller owns the returned reference; createApplication hands it to the _var app, which
  // releases it.
  CF::Application_ptr create() {
    return factory->create("PseudoWaveform",
                           props({{"ASSEMBLYCONTROLLER_WRITEONLY", any(CORBA::ULong(2048))}}),
                           CF::DeviceAssignmentSequence());
  }
  void createApplication() { app = create(); }

  CORBA::ULong ulong(const char* id) {
    // query takes the properties in and out: the id goes in with an empty Any, and the value comes
    // back in the same element.
    CF::Properties p = props({{id, CORBA::Any()}});
    app->query(p);
    // If the extraction fails, the expectation reports the id and this value is returned, which a
    // small expected count cannot match.
    CORBA::ULong value = 0xFFFFFFFF;
    EXPECT_TRUE(p[0].value >>= value) << id;
    return value;
  }
  CORBA::ULong deviceCounter(const char* id) {
    CF::Properties p = props({{id, CORBA::Any()}});
    // Asks the device directly and not through the application, so the result is the device's own
    // view. A value that cannot be extracted counts as 0.
    CF::Device_var(world.deviceReference(ApplicationWorld::kPseudoDeviceId))->query(p);
    CORBA::ULong value = 0;
    p[0].value >>= value;
    return value;
  }
  std::string elementIdOf(const char* componentId) {
    // A component without a naming binding yields an empty string, which must not be passed on to
    // resolve.
    CF::Application::ComponentElementSequence_var contexts = app->componentNamingContexts();
    for (CORBA::ULong i = 0; i < contexts->length(); ++i)
      if (std::string(contexts[i].componentId.in()) == componentId)
        return contexts[i].elementId.in();
    return {};
  }
  CORBA::Object_ptr resolve(const std::string& elementId) {
    // Element ids start with a slash that a stringified name must not have, so /domain/name
    // becomes domain/name. The id must not be empty, because substr(1) would throw
    // std::out_of_range.
    return ApplicationWorld::naming().root()->resolve_str(elementId.substr(1).c_str());
  }
  PseudoWaveform::ResourceFactory_ptr resourceFactory() {
    CORBA::Object_var object = resolve(elementIdOf(kRfId));
    // _narrow returns a reference of its own that the caller must release, while object releases
    // the untyped one. The result is nil if the bound object has another type.
    return PseudoWaveform::ResourceFactory::_narrow(object);
  }

  // Declared before the two references so that it is destroyed after them.
  ApplicationWorld world;
  CF::ApplicationFactory_var factory;
  CF::Application_var app;
};

// The components check what create did to them and report it; a factory that initializes,
// configures, connects or binds them wrongly shows up as a requirement not PASSED.
TEST_F(ApplicationPseudoWaveformTest, CreateDeploysTheWaveformTheWayItsComponentsReportAsCorrect) {
  // SetUp has already installed the application, so the mark leaves out that record and only the
  // creation's can count below.
  const uint64_t mark = world.logMark();
  createApplication();
  EXPECT_STREQ(CORBA::String_var(app->name()), "PseudoWaveform");
  EXPECT_EQ(world.applicationCount(), 1u);
  // The creation takes 255 of the device's 1000 units, which leaves 745.
  EXPECT_EQ(world.pseudoDevice().capacity(kPseudoCapacity), 1000u - 255u);
  EXPECT_EQ(deviceCounter("PD_PW_PORT_COUNTER"), 1u);

  // The order matters: the checks below use the positions, 0 and 2 for the states, 1 and 3 for the
  // requirement reports and 4 for the unconnected ports.
  CF::Properties startup = props({{"ASSEMBLYCONTROLLER_CREATE_STATE", CORBA::Any()},
                                  {"ASSEMBLYCONTROLLER_CREATE_REQUIREMENTS", CORBA::Any()},
                                  {"PW_CREATE_STATE", CORBA::Any()},
                                  {"PW_CREATE_REQUIREMENTS", CORBA::Any()},
                                  {"PW_UNCONNECTED_PORT_COUNTER", CORBA::Any()}});
  app->query(startup);
  // unconnected starts at 1 because 0 is the value wanted, and a failed extraction must not look
  // like it.
  CORBA::ULong acState = 0, pwState = 0, unconnected = 1;
  EXPECT_TRUE(startup[0].value >>= acState);
  EXPECT_TRUE(startup[2].value >>= pwState);
  EXPECT_TRUE(startup[4].value >>= unconnected);
  // 31 is 0x1F, so the five lowest bits must be set and no other.
  EXPECT_EQ(acState, 31u);
  // Bit 0x2000 is masked out and may be set or not: 0x1F and 0x201F both pass.
  EXPECT_EQ(pwState & ~0x2000u, 31u);
  EXPECT_EQ(unconnected, 0u);

  // The resource factory's report is fetched from the component itself, found through its naming
  // binding, while the other two come through the application.
  PseudoWaveform::ResourceFactory_var rf = resourceFactory();
  CF::Properties rfReport = props({{"RESOURCEFACTORY_CREATE_REQUIREMENTS", CORBA::Any()}});
  rf->query(rfReport);
  const auto merged = merge({&startup[1].value, &startup[3].value, &rfReport[0].value});
  // Each listed requirement must have been reported and must have passed. The assertion on the
  // iterator comes first because end() must not be dereferenced. Other requirements in the reports
  // are not judged here.
  for (const char* id :
       {"OE0161",      "OE0161-C025", "OE0162", "OE0163", "OE0166",      "OE0172", "OE0173",
        "OE0174",      "OE0176",      "OE0177", "OE0178", "OE0179",      "OE0183", "OE0710",
        "OE0710-C130", "OE0710-C131", "OE0749", "OE0750", "OE0751-C138", "OE0752", "OE0752-C140"}) {
    auto it = merged.find(id);
    ASSERT_NE(it, merged.end()) << id;
    EXPECT_EQ(it->second, PseudoWaveform::PASSED_REQ) << id;
  }

  // The creation is logged under the SAD's id, whereas the release test looks under the
  // application's own identifier.
  const auto records = world.records(mark, kSadId, kAdministrativeEvent);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records[0].find("create"), std::string::npos);
  const auto events = world.events();
  ASSERT_EQ(events.size(), 2u);  // the installation's, then the creation's
  const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
  ASSERT_TRUE(events[1] >>= added);
  EXPECT_STREQ(added->producerId, kSadId);
  // Producer and source differ for a creation: the factory's id produces the event, and the new
  // application's identifier is its source.
  EXPECT_STREQ(added->sourceId, CORBA::String_var(app->identifier()));
  EXPECT_STREQ(added->sourceName, "PseudoWaveform");
  EXPECT_EQ(added->sourceCategory, StandardEvent::APPLICATION);
  EXPECT_TRUE(added->sourceIOR->_is_equivalent(app));
}

TEST_F(ApplicationPseudoWaveformTest, AttributesDescribeWhatWasDeployed) {
  createApplication();
  EXPECT_EQ(std::string(CORBA::String_var(app->profile())),
            std::string("<profile filename=\"") + kPseudoWaveformSad + "\" type=\"SAD\"/>");

  CF::Application::ComponentElementSequence_var contexts = app->componentNamingContexts();
  // Three components are deployed, but only the assembly controller and the resource factory are
  // bound by name.
  ASSERT_EQ(contexts->length(), 2u);
  for (const auto& [component, name] : {std::pair{kAcId, "PseudoWaveformAssemblyController_"},
                                        std::pair{kRfId, "PseudoWaveformResourceFactory_"}}) {
    const std::string elementId = elementIdOf(component);
    const std::string prefix = std::string("/") + kDomain + "/" + name;
    // rfind with position 0 can match only at the start, so this is a test for the prefix. The
    // next line requires something after the final underscore.
    ASSERT_EQ(elementId.rfind(prefix, 0), 0u) << elementId;
    EXPECT_GT(elementId.size(), prefix.size());
    CORBA::Object_var object = resolve(elementId);
    // Comparing the pointers is enough here, because the pair holds the very pointer stored in
    // kAcId.
    EXPECT_TRUE(
        object->_is_a(component == kAcId ? "IDL:CF/Resource:1.0" : "IDL:CF/ResourceFactory:1.0"));
  }

  CF::Application::ComponentProcessIdSequence_var pids = app->componentProcessIds();
  std::map<std::string, CORBA::ULong> pidOf;
  for (CORBA::ULong i = 0; i < pids->length(); ++i)
    pidOf[pids[i].componentId.in()] = pids[i].processId;
  // The id the application lists must equal the one the process reports about itself. at() throws
  // if the component is not listed, which fails the test.
  EXPECT_EQ(pidOf.at(kAcId), ulong("ASSEMBLYCONTROLLER_PROCESS_ID"));
  PseudoWaveform::ResourceFactory_var rf = resourceFactory();
  CF::Properties rfPid = props({{"RESOURCEFACTORY_PROCESS_ID", CORBA::Any()}});
  rf->query(rfPid);
  CORBA::ULong factoryPid = 0;
  rfPid[0].value >>= factoryPid;
  EXPECT_EQ(pidOf.at(kRfId), factoryPid);

  CF::DeviceAssignmentSequence_var devices = app->componentDevices();
  // A set of pairs makes the comparison independent of the order in which the application lists
  // its devices.
  std::set<std::pair<std::string, std::string>> assigned;
  for (CORBA::ULong i = 0; i < devices->length(); ++i)
    assigned.emplace(devices[i].componentId.in(), devices[i].assignedDeviceId.in());
  // kResourceId is expected twice, once with the GPP and once with the pseudo device, so three
  // components give four pairs.
  const std::set<std::pair<std::string, std::string>> expected = {
      {kAcId, ApplicationWorld::kGppId},
      {kRfId, ApplicationWorld::kGppId},
      {kResourceId, ApplicationWorld::kGppId},
      {kResourceId, ApplicationWorld::kPseudoDeviceId}};
  EXPECT_EQ(assigned, expected);

  CF::Application::ComponentElementSequence_var implementations = app->componentImplementations();
  std::map<std::string, std::string> implementationOf;
  for (CORBA::ULong i = 0; i < implementations->length(); ++i)
    implementationOf[implementations[i].componentId.in()] = implementations[i].elementId.in();
  // A component missing from the list gives an empty string through operator[] and so fails the
  // comparison without throwing.
  EXPECT_EQ(implementationOf[kAcId], "DCE:12345678-1101-1000-8000-00A0C9E780D8");
  EXPECT_EQ(implementationOf[kRfId], "DCE:12345678-1301-1000-8000-00A0C9E780D8");
  EXPECT_EQ(implementationOf[kResourceId], "DCE:12345678-1201-1000-8000-00A0C9E780D8");
}

// Each call reaches the assembly controller exactly once, or not at all.
TEST_F(ApplicationPseudoWaveformTest, CallsReachTheAssemblyControllerOnceAndInitializeNotAtAll) {
  createApplication();
  // One call and the counter it should move: rise is 1 when the call must arrive at the controller
  // and 0 when it must not.
  struct Forwarding {
    const char* what;
    const char* counter;
    CORBA::ULong rise;
    std::function<void()> call;
  };
  // The calls run in this order on the same application, so each row sees what the earlier ones
  // left behind. Comparing with a count taken just before the call keeps the rows from depending
  // on absolute values.
  const Forwarding cases[] = {
      {"initialize", "ASSEMBLYCONTROLLER_INITIALIZE_COUNTER", 0, [&] { app->initialize(); }},
      {"start", "ASSEMBLYCONTROLLER_START_COUNTER", 1, [&] { app->start(); }},
      {"stop", "ASSEMBLYCONTROLLER_STOP_COUNTER", 1, [&] { app->stop(); }},
      {"getPort external", "ASSEMBLYCONTROLLER_GETPORT_COUNTER", 1,
       [&] {
         CORBA::Object_var port = app->getPort("PW_KIVO_PORT");
         EXPECT_FALSE(CORBA::is_nil(CF::Resource_var(CF::Resource::_narrow(port))));
       }},
      {"getPort external parameter", "ASSEMBLYCONTROLLER_PARAMETER_COUNTER", 1,
       [&] { CORBA::Object_var port = app->getPort("PW_KIVO_PORT"); }},
      {"getPort internal", "ASSEMBLYCONTROLLER_GETPORT_COUNTER", 0,
       [&] {
         // The _var releases the reference should the call return one instead of raising.
         EXPECT_THROW(CORBA::Object_var(app->getPort("PW_XML_PROVIDES_PORT")),
                      CF::PortSupplier::UnknownPort);
       }},
      {"runTest", "ASSEMBLYCONTROLLER_RUNTEST_COUNTER", 1,
       [&] {
         CF::Properties values = props({{"PW_RUNTEST_PARAM_VALUE", any(CORBA::ULong(0xF0000000))}});
         // The argument travels both ways: the value sent as 0xF0000000 must come back in the same
         // element as 0xA0000000.
         app->runTest(1, values);
         // Inside a lambda a failed assertion leaves only the lambda, so the counter check after
         // the call still runs.
         ASSERT_EQ(values.length(), 1u);
         CORBA::ULong result = 0;
         EXPECT_TRUE(values[0].value >>= result);
         EXPECT_EQ(result, 0xA0000000u);
       }},
      {"configure", "ASSEMBLYCONTROLLER_CONFIGURE_COUNTER", 1,
       [&] {
         app->configure(props({{"PW_KIVO_SHORT", any(CORBA::Short(200))}}));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CORBA::ULong before = ulong(c.counter);
    c.call();
    // For start the counter must go from n to n + 1, so a call forwarded twice fails just like one
    // not forwarded; for initialize it must stay at n.
    EXPECT_EQ(ulong(c.counter), before + c.rise);
  }
  // A second external port, which must give the assembly controller itself under its own
  // interface.
  CORBA::Object_var resourcePort = app->getPort("PW_ASSEMBLYCONTROLLER_RESOURCE_PORT");
  EXPECT_FALSE(CORBA::is_nil(PseudoWaveform::AssemblyController_var(
      PseudoWaveform::AssemblyController::_narrow(resourcePort))));
}

TEST_F(ApplicationPseudoWaveformTest, TheAssemblyControllersExceptionsComeBackUnchanged) {
  createApplication();
  try {
    // The controller's message text is compared exactly, which a substitute raised by the
    // application on its behalf would not match.
    app->configure(props({{"PW_INVALID_PROPERTY", CORBA::Any()}}));
    ADD_FAILURE() << "configure raised nothing";
  } catch (const CF::PropertySet::InvalidConfiguration& e) {
    EXPECT_STREQ(e.msg, "PW InvalidConfiguration Exception");
  }
  try {
    CF::Properties p = props({{"PW_INVALID_PROPERTY", CORBA::Any()}});
    app->query(p);
    ADD_FAILURE() << "query raised nothing";
  } catch (const CF::UnknownProperties& e) {
    ASSERT_EQ(e.invalidProperties.length(), 1u);
    EXPECT_STREQ(e.invalidProperties[0].id, "PW_INVALID_PROPERTY");
  }
  // The mode makes the controller fail its next start. It is set through the application's own
  // configure, so that call has to work first.
  app->configure(
      props({{"ASSEMBLYCONTROLLER_OPERATION_MODE", any(PsuedoOperationMode::PSEUDO_START_ERROR)}}));
  try {
    app->start();
    ADD_FAILURE() << "start raised nothing";
  } catch (const CF::Resource::StartError& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_EXDEV);
  }
  // Replaces the start error with a refusal of a port that the application otherwise serves, so
  // UnknownPort can only result from the mode.
  app->configure(props(
      {{"ASSEMBLYCONTROLLER_OPERATION_MODE", any(PsuedoOperationMode::PSEUDO_UNKNOWN_PORT)}}));
  EXPECT_THROW(CORBA::Object_var(app->getPort("PW_KIVO_PORT")), CF::PortSupplier::UnknownPort);
}

// The release the station checks: the three shutdown reports through the controller's port, the
// capacity given back, no binding left, the record and event, and an application that is gone.
TEST_F(ApplicationPseudoWaveformTest, ReleaseUndoesTheCreateAndTheComponentsReportACleanShutdown) {
  createApplication();
  // Names and identifier are saved now because after the release the application raises
  // OBJECT_NOT_EXIST, and the checks still need them.
  const std::string acName = elementIdOf(kAcId), rfName = elementIdOf(kRfId);
  const std::string applicationId = CORBA::String_var(app->identifier()).in();
  sca::ActiveServant<ReportReceiver> receiver =
      sca::activate(LoopbackOrb::instance().rootPoa(), new ReportReceiver);
  PushPorts::StringSeqConsumer_var receiverRef = receiver.reference<PushPorts::StringSeqConsumer>();
  CORBA::Object_var portObject = app->getPort("PW_ASSEMBLYCONTROLLER_RESOURCE_PORT");
  CF::Port_var port = CF::Port::_narrow(portObject);
  // The receiver must be connected before the release, since the shutdown reports are pushed
  // through this port while the components go away.
  port->connectPort(receiverRef, "PW_KIVO_PORT");
  // Shows that a connection exists, so the count of 0 in the resource's report later really means
  // it was disconnected.
  EXPECT_GT(ulong("PW_CONNECTED_PORT_COUNTER"), 0u);
  // Both modes go through the application. The resource factory is configured separately below
  // through its naming reference.
  app->configure(props(
      {{"PW_OPERATION_MODE", any(PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE)},
       {"ASSEMBLYCONTROLLER_OPERATION_MODE", any(PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE)}}));
  PseudoWaveform::ResourceFactory_var rf = resourceFactory();
  rf->configure(
      props({{"RESOURCEFACTORY_OPERATION_MODE", any(PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE)}}));
  // Everything up to here is preparation, so the mark leaves only what the release itself writes.
  const uint64_t mark = world.logMark();

  app->releaseObject();

  // The reports are pushed to the receiver and may still be on their way when releaseObject
  // returns, so the test waits for three of them.
  const auto reports = receiver->waitFor(3);
  ASSERT_EQ(reports.size(), 3u);
  std::map<std::string, CORBA::ULong> statusOf;
  std::vector<const CORBA::Any*> requirements;
  for (const auto& report : reports) {
    const char* component = nullptr;
    // The first property identifies the sender; the others are looked up by id.
    ASSERT_TRUE(report[0].value >>= component);
    CORBA::ULong status = 0;
    find(report, "PW_SHUTDOWN_STATUS_VALUE")->operator>>=(status);
    statusOf[component] = status;
    requirements.push_back(find(report, "PW_SHUTDOWN_REQUIREMENTS"));
    if (std::string(component) == kResourceId) {
      // Starts at 99 so that a failed extraction cannot pass for the expected 0.
      CORBA::ULong connected = 99;
      ASSERT_NE(find(report, "PW_CONNECTED_PORT_COUNTER"), nullptr);
      *find(report, "PW_CONNECTED_PORT_COUNTER") >>= connected;
      EXPECT_EQ(connected, 0u);
    }
  }
  // The map is keyed by component, so a second report from the same component would overwrite the
  // first and leave fewer than three entries. The resource factory is expected to end with 7, the
  // other two with 0x19.
  EXPECT_EQ(statusOf,
            (std::map<std::string, CORBA::ULong>{{kAcId, 0x19}, {kResourceId, 0x19}, {kRfId, 7}}));
  // Unlike after the creation, no list is given: whatever requirement the three reports mention
  // must have passed.
  for (const auto& [id, state] : merge(requirements))
    EXPECT_EQ(state, PseudoWaveform::PASSED_REQ) << id;

  // The 255 units are back, so the device has its full 1000 again.
  EXPECT_EQ(world.pseudoDevice().capacity(kPseudoCapacity), 1000u);
  EXPECT_THROW(CORBA::Object_var(resolve(acName)), CosNaming::NamingContext::NotFound);
  EXPECT_THROW(CORBA::Object_var(resolve(rfName)), CosNaming::NamingContext::NotFound);
  EXPECT_THROW(CORBA::String_var(app->identifier()), CORBA::OBJECT_NOT_EXIST);
  EXPECT_EQ(world.applicationCount(), 0u);
  // The application logs its release under its own identifier, so the SAD's id would not find the
  // record.
  const auto records = world.records(mark, applicationId, kAdministrativeEvent);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records[0].find("release"), std::string::npos);
  const auto events = world.events();
  const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
  // The release is the latest change, so its event is the last one, behind those of the
  // installation and the creation.
  ASSERT_TRUE(events.back() >>= removed);
  EXPECT_EQ(std::string(removed->producerId), applicationId);
  EXPECT_EQ(std::string(removed->sourceId), applicationId);
  EXPECT_STREQ(removed->sourceName, "PseudoWaveform");
  EXPECT_EQ(removed->sourceCategory, StandardEvent::APPLICATION);
}

// The application's PRODUCER_LOG_LEVEL is its assembly controller's: without ADMINISTRATIVE_EVENT
// the release writes no record.
TEST_F(ApplicationPseudoWaveformTest, ReleaseRecordFollowsTheProducerLogLevel) {
  createApplication();
  CosLwLog::LogLevelSequence levels;
  levels.length(1);
  // The sequence names the levels to be logged; with the alarm level alone, administrative records
  // are left out.
  levels[0] = kFailureAlarm;
  CORBA::Any value;
  value <<= levels;
  app->configure(props({{"PRODUCER_LOG_LEVEL", value}}));
  const std::string applicationId = CORBA::String_var(app->identifier()).in();
  // The level is set before the mark and the release, and the identifier is read while the
  // application still answers.
  const uint64_t mark = world.logMark();
  app->releaseObject();
  EXPECT_TRUE(world.records(mark, applicationId, kAdministrativeEvent).empty());
}

TEST_F(ApplicationPseudoWaveformTest,
       AReleaseErrorComesBackWithItsMessageAndTheApplicationIsGoneAnyway) {
  createApplication();
  const std::string applicationId = CORBA::String_var(app->identifier()).in();
  // From here on the controller raises ReleaseError when it is released; creation and
  // configuration have already succeeded.
  app->configure(props(
      {{"ASSEMBLYCONTROLLER_OPERATION_MODE", any(PsuedoOperationMode::PSEUDO_RELEASE_ERROR)}}));
  const uint64_t mark = world.logMark();
  try {
    app->releaseObject();
    ADD_FAILURE() << "released without ReleaseError";
  } catch (const CF::LifeCycle::ReleaseError& e) {
    ASSERT_EQ(e.errorMessages.length(), 1u);
    // The component's own text must be passed on as the single message.
    EXPECT_STREQ(e.errorMessages[0], "PW ReleaseError Exception");
  }
  const auto alarms = world.records(mark, applicationId, kFailureAlarm);
  // The failure is logged as one alarm under the application's identifier, where a clean release
  // writes an administrative record.
  ASSERT_EQ(alarms.size(), 1u);
  EXPECT_NE(alarms[0].find("release"), std::string::npos);
  // The error does not stop the teardown: the application no longer answers, is no longer counted,
  // and the 255 units are returned.
  EXPECT_THROW(CORBA::String_var(app->identifier()), CORBA::OBJECT_NOT_EXIST);
  EXPECT_EQ(world.applicationCount(), 0u);
  EXPECT_EQ(world.pseudoDevice().capacity(kPseudoCapacity), 1000u);
}

TEST_F(ApplicationPseudoWaveformTest, TheApplicationOutlivesTheUninstallationOfItsFactory) {
  createApplication();
  // Removes only the factory. The application must go on answering and still be able to give back
  // its capacity when it is released later.
  world.registry().uninstall(kSadId);
  EXPECT_STREQ(CORBA::String_var(app->name()), "PseudoWaveform");
  EXPECT_EQ(world.applicationCount(), 1u);
  app->releaseObject();
  EXPECT_EQ(world.pseudoDevice().capacity(kPseudoCapacity), 1000u);
}

std::size_t bindingsUnderTheDomain() {
  CosNaming::NamingContextExt_var root = ApplicationWorld::naming().root();
  // The domain's context must exist even when no application does; otherwise this raises NotFound
  // instead of yielding 0.
  CORBA::Object_var object = root->resolve_str(kDomain);
  CosNaming::NamingContext_var domain = CosNaming::NamingContext::_narrow(object);
  CosNaming::BindingList_var list;
  CosNaming::BindingIterator_var rest;
  // At most 1000 bindings come back in the list, which is then also the largest possible result.
  // The service hands out an iterator only for what lies beyond that, and the client has to
  // destroy it.
  domain->list(1000, list.out(), rest.out());
  if (!CORBA::is_nil(rest)) rest->destroy();
  return list->length();
}

// A refused create leaves nothing behind: no capacity taken, no component bound, no application.
TEST(ApplicationCreateRefusalTest, RefusedCreatesRaiseTheirExceptionLogAndLeaveNothing) {
  LoopbackOrb::instance();  // anys need the ORB
  // One refusal: how the world is spoiled, what is passed to create and how the exception is
  // judged.
  struct Refused {
    const char* what;
    std::function<void(ApplicationWorld&)> prepare;
    CF::Properties init;
    CF::DeviceAssignmentSequence assignments;
    std::function<void(const CORBA::UserException&)> check;
  };
  // A valid component is assigned to a device id that does not exist, so the exception must point
  // at the assignment and not at the component.
  CF::DeviceAssignmentSequence badAssignment;
  badAssignment.length(1);
  badAssignment[0].componentId = kAcId;
  badAssignment[0].assignedDeviceId = "Not a Valid Device Id";
  const CF::Properties writeOnly =
      props({{"ASSEMBLYCONTROLLER_WRITEONLY", any(CORBA::ULong(2048))}});
  // The first two rows are refused because of the arguments in an intact world; the last two pass
  // good arguments and change the device beforehand. The capacity of 254 is one less than the 255
  // units a creation takes, which tests the limit exactly.
  const Refused cases[] = {
      {"device assignment to no device", [](ApplicationWorld&) {}, writeOnly, badAssignment,
       [](const CORBA::UserException& e) {
         // _downcast returns null if the exception is of another type, so a wrong exception fails
         // at the assertion before its fields are read. The pointer belongs to the caught
         // exception.
         auto* x = CF::ApplicationFactory::CreateApplicationRequestError::_downcast(&e);
         ASSERT_NE(x, nullptr);
         ASSERT_EQ(x->invalidAssignments.length(), 1u);
         EXPECT_STREQ(x->invalidAssignments[0].assignedDeviceId, "Not a Valid Device Id");
       }},
      {"unknown initial property",
       [](ApplicationWorld&) {},
       props({{"Not a Valid Configure Id", anyString("Not a Valid Configure Value")}}),
       {},
       [](const CORBA::UserException& e) {
         auto* x = CF::ApplicationFactory::InvalidInitConfiguration::_downcast(&e);
         ASSERT_NE(x, nullptr);
         ASSERT_EQ(x->invalidProperties.length(), 1u);
         EXPECT_STREQ(x->invalidProperties[0].id, "Not a Valid Configure Id");
       }},
      {"pseudo device gone",
       [](ApplicationWorld& w) { w.removeDevice(ApplicationWorld::kPseudoDeviceId); },
       writeOnly,
       {},
       [](const CORBA::UserException& e) {
         auto* x = CF::ApplicationFactory::CreateApplicationError::_downcast(&e);
         ASSERT_NE(x, nullptr);
         EXPECT_LE(x->errorNumber, CF::CF_EXDEV);
       }},
      {"pseudo device short of counts",
       [](ApplicationWorld& w) { w.pseudoDevice().setCapacity(kPseudoCapacity, 254); },
       writeOnly,
       {},
       [](const CORBA::UserException& e) {
         EXPECT_NE(CF::ApplicationFactory::CreateApplicationError::_downcast(&e), nullptr);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row keeps a removed device or a lowered capacity from affecting the
    // next one.
    ApplicationWorld world;
    world.registry().install(kPseudoWaveformSad);
    CF::ApplicationFactory_var factory = world.installedFactory(kSadId);
    // The change comes after the installation, so it is the creation that meets it and not the
    // install.
    c.prepare(world);
    // Read after prepare, because the baseline differs: in the last row it is 254, and the refused
    // creation must leave it at 254.
    const CORBA::ULong counts = world.pseudoDevice().capacity(kPseudoCapacity);
    const uint64_t mark = world.logMark();
    try {
      CF::Application_var created = factory->create("PseudoWaveform", c.init, c.assignments);
      ADD_FAILURE() << "created";
      // Reached only if the creation wrongly succeeds; the release then cleans up what it made.
      created->releaseObject();
    } catch (const CORBA::UserException& e) {
      // The row decides which exception is right. A CORBA system exception is not caught here and
      // fails the test.
      c.check(e);
    }
    const auto alarms = world.records(mark, kSadId, kFailureAlarm);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_NE(alarms[0].find("create"), std::string::npos);
    EXPECT_EQ(world.applicationCount(), 0u);
    EXPECT_EQ(world.pseudoDevice().capacity(kPseudoCapacity), counts);
    // No connection to the device's port may stay open, which a creation refused halfway could
    // leave behind.
    EXPECT_EQ(world.pseudoDevice().port().open(), 0u);
    EXPECT_EQ(bindingsUnderTheDomain(), 0u);
  }
}

// Each fault shown both ways: the check holds on the compliant radio and fails under the fault.
TEST(ApplicationFaultTest, EachFaultBreaksTheBehaviourItNames) {
  // compliant performs the call and returns true if the radio behaves correctly, so the same check
  // serves with the fault off and on.
  struct FaultCase {
    const char* fault;
    std::function<bool(ApplicationWorld&, CF::Application_ptr)> compliant;
  };
  // Reads a counter through the application; a value that cannot be extracted counts as 0.
  auto counter = [](CF::Application_ptr app, const char* id) {
    CF::Properties p = props({{id, CORBA::Any()}});
    app->query(p);
    CORBA::ULong value = 0;
    p[0].value >>= value;
    return value;
  };
  const FaultCase cases[] = {
      {fault::kAppInitializeForwarded,
       [&](ApplicationWorld&, CF::Application_ptr app) {
         const CORBA::ULong before = counter(app, "ASSEMBLYCONTROLLER_INITIALIZE_COUNTER");
         app->initialize();
         return counter(app, "ASSEMBLYCONTROLLER_INITIALIZE_COUNTER") == before;
       }},
      {fault::kAppInternalPortServed,
       [](ApplicationWorld&, CF::Application_ptr app) {
         // The answer is the exception itself: a returned port means the fault is at work.
         try {
           CORBA::Object_var port = app->getPort("PW_XML_PROVIDES_PORT");
           return false;
         } catch (const CF::PortSupplier::UnknownPort&) {
           return true;
         }
       }},
      {fault::kAppCapacityKept,
       [](ApplicationWorld& w, CF::Application_ptr app) {
         // These last two rows release the application as part of their check, so a created
         // application can serve one run only.
         app->releaseObject();
         return w.pseudoDevice().capacity(kPseudoCapacity) == 1000u;
       }},
      {fault::kAppStaysActive,
       [](ApplicationWorld&, CF::Application_ptr app) {
         app->releaseObject();
         try {
           CORBA::String_var id = app->identifier();
           return false;
         } catch (const CORBA::OBJECT_NOT_EXIST&) {
           return true;
         }
       }},
  };
  for (const auto& c : cases) {
    // The run without the fault proves that the check can hold, and the run with it proves that
    // the check notices the fault. Four faults give eight runs, each in its own world.
    for (const bool faulty : {false, true}) {
      SCOPED_TRACE(std::string(c.fault) + (faulty ? " on" : " off"));
      ApplicationWorld world;
      world.registry().install(kPseudoWaveformSad);
      CF::ApplicationFactory_var factory = world.installedFactory(kSadId);
      CF::Application_var app = factory->create(
          "PseudoWaveform", props({{"ASSEMBLYCONTROLLER_WRITEONLY", any(CORBA::ULong(2048))}}), {});
      // Switched on only after the application exists, so the creation runs without the fault and
      // just the checked call is affected.
      Faults::set(c.fault, faulty);
      EXPECT_EQ(c.compliant(world, app), !faulty);
      // Cleared within the loop so that the next world is built and its application created
      // without it.
      Faults::clear();
    }
  }
}

}  // namespace
}  // namespace simradio::test
