// The pseudo device manager built from a DCD of the station's test data, registered with the
// simulated radio: the radio mounts its file system, reads its DCD through it, creates the DCD's
// event channel and connects its ports, and deploys a component onto its devices, which run the
// station's shipped program. A manager that cannot be built leaves nothing behind.
#include <COS/CosEventChannelAdmin.hh>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <thread>

#include "idl/Kivo_DeviceMgr_i.h"
#include "idl/Kivo_FileSystem_i.h"
#include "ServantTestSupport.h"
#include "idl/StationServant.h"

namespace servanttest {
namespace {

namespace fs = std::filesystem;

// Serves both as a name inside the file system and, appended to stationDirectory(), as a host
// path. Both slashes are needed because the parts are joined as plain text.
const char* const kProfiles = "/Zel2_2_2/DomainManagerXML/";
const std::string kValidDcd = std::string(kProfiles) + "kivoValidDeviceManager.dcd.xml";
// Lies below the station directory so that the file system, whose root that is, can read the
// profiles a test writes there.
const char* const kTestDir = "/KivoManagerTest/";

// What the test made on the radio, undone on every path, last made first undone.
class Undo {
 public:
  // Runs the steps in reverse, each in its own try block, so that one failed step does not keep
  // the others from running. Only CORBA exceptions are caught: any other one leaving a destructor
  // would end the program.
  ~Undo() {
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
      try {
        (*it)();
      } catch (const CORBA::Exception& e) {
        ADD_FAILURE() << "clean-up failed: " << e._name();
      }
    }
  }
  // Add a step just after the action it undoes has succeeded. Steps that capture by reference need
  // their objects to outlive this one, so declare the Undo after them.
  void add(std::function<void()> step) { steps_.push_back(std::move(step)); }
  // The test undid it all itself.
  void clear() { steps_.clear(); }

 private:
  std::vector<std::function<void()>> steps_;
};

// Holds a file system over the whole station directory, from which the managers read their
// profiles, and the radio's domain manager. Managers are made by the tests themselves, since mode
// and DCD differ.
class PseudoDeviceManagerTest : public RadioSuite {
 protected:
  void SetUp() override {
    RadioSuite::SetUp();
    fileSystem_ = quietFileSystem(stationDirectory());
    files_ = fileSystem_.reference<CF::FileSystem>();
    domain_ = domainManager();
    fs::create_directories(stationDirectory() + kTestDir);
  }
  void TearDown() override {
    files_ = CF::FileSystem::_nil();
    fileSystem_.deactivate();
    // Takes away all profiles a test wrote or copied, also after a failed assertion.
    fs::remove_all(stationDirectory() + kTestDir);
    RadioSuite::TearDown();
  }

  // The temporary stream closes the file at the end of the statement, so a manager created next
  // reads the whole text.
  void writeProfile(const std::string& name, const std::string& text) {
    std::ofstream(stationDirectory() + kTestDir + name) << text;
  }

  // Asks the radio anew on each call, so the result can be compared before and after an
  // unregistration.
  std::vector<std::string> mountPoints() {
    CF::FileManager_var manager = domain_->fileMgr();
    CF::FileManager::MountSequence_var mounts = manager->getMounts();
    std::vector<std::string> points;
    for (CORBA::ULong i = 0; i < mounts->length(); ++i) points.push_back(mounts[i].mountPoint.in());
    return points;
  }

  // The station's own KivoTestEvents among the consumer's events.
  static std::vector<Kivo::KivoTestEvent> testEvents(KivoEvent_PushConsumer_i& consumer) {
    KivoEvent::anySeq_var events = consumer.getEvents();
    std::vector<Kivo::KivoTestEvent> found;
    for (CORBA::ULong i = 0; i < events->length(); ++i) {
      // The Any keeps ownership of the extracted event, so the pointer is valid only as long as
      // the sequence. That is why the event is copied into the result. Events of other types fail
      // the extraction and are skipped.
      const Kivo::KivoTestEvent* event = nullptr;
      if (events[i] >>= event) found.push_back(*event);
    }
    return found;
  }

  station::Active<Kivo_FileSystem_i> fileSystem_;
  CF::FileSystem_var files_;
  CF::DomainManager_var domain_;
};

// The number of children a manager must report when it is created in the given mode.
struct ModeCase {
  int mode;
  CORBA::ULong devices;
  CORBA::ULong services;
};

TEST_F(PseudoDeviceManagerTest, InEveryModeTheRadioTakesTheManagerAndConnectsItsPorts) {
  // The same DCD gives two devices and one service in mode 0, the devices alone in mode 1, the
  // service alone in mode 2 and neither in mode 3.
  const ModeCase cases[] = {{0, 2, 1}, {1, 2, 0}, {2, 0, 1}, {3, 0, 0}};
  for (const ModeCase& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    const std::string label = "KivoTestDeviceManager";
    station::Active<Kivo_DeviceMgr_i> manager =
        Kivo_DeviceMgr_i::create(label, kValidDcd, c.mode, files_);
    EXPECT_EQ(c.devices, CF::DeviceSequence_var(manager->registeredDevices())->length());
    EXPECT_EQ(c.services,
              CF::DeviceManager::ServiceSequence_var(manager->registeredServices())->length());
    for (const char* port :
         {"KIVO_ODM_CONSUMER", "KIVO_DEVMGR_EVENTS_SUPPLIER", "KIVO_DEVMGR_CONSUMER"})
      EXPECT_FALSE(CORBA::is_nil(CORBA::Object_var(manager->getPort(port)))) << port;

    CF::DeviceManager_var reference = manager.reference<CF::DeviceManager>();
    // Declared after the manager and its reference, so on an early exit the steps run while both
    // still exist.
    Undo undo;
    // Creating the manager was given the same DCD and file system. Clearing the log here means
    // that an open found below belongs to the registration.
    harness().messages().clear();
    domain_->registerDeviceManager(reference);
    undo.add([&] { domain_->unregisterDeviceManager(reference); });

    // The radio mounts the manager's file system under its domain name and the manager's label.
    const std::string mountPoint = "/" + harness().radio().domain() + "/" + label;
    const auto points = mountPoints();
    EXPECT_NE(points.end(), std::find(points.begin(), points.end(), mountPoint));
    bool dcdRead = false;
    for (const auto& line : harness().messages().lines())
      dcdRead = dcdRead || line.text == "Kivo_FileSystem: In open(): fileName is " + kValidDcd +
                                            " read_only is TRUE";
    EXPECT_TRUE(dcdRead);

    // The DCD's channel exists, and a probe of the test's own hears what the manager pushes.
    station::Active<KivoEvent_PushConsumer_i> probe =
        station::activate(new KivoEvent_PushConsumer_i());
    probe->setDelay(0);
    domain_->registerWithEventChannel(probe.reference<KivoEvent::PushConsumer>(),
                                      "KivoManagerProbe", "KIVO_DEVMGR_EVENTS");
    undo.add(
        [&] { domain_->unregisterFromEventChannel("KivoManagerProbe", "KIVO_DEVMGR_EVENTS"); });
    manager->pushEvent();
    // The event passes through the radio's channel and arrives some time after pushEvent()
    // returns, hence the wait.
    ASSERT_TRUE(waitFor([&] { return !testEvents(*probe.get()).empty(); }));
    const Kivo::KivoTestEvent event = testEvents(*probe.get()).front();
    EXPECT_STREQ("DCE:12345678-3120-1000-8000-00A0C9E780D8", event.producerId.in());
    EXPECT_STREQ("DCE:12345678-3120-1000-8000-00A0C9E780D8", event.sourceId.in());
    EXPECT_STREQ(label.c_str(), event.sourceName.in());
    EXPECT_EQ(StandardEvent::DEVICE_MANAGER, event.sourceCategory);

    // The manager's own consumer port is connected to the channel too.
    KivoEvent::anySeq_var own;
    // The last answer is kept in own, and each new poll frees the one before.
    ASSERT_TRUE(waitFor([&] {
      own = manager->getEvents();
      return own->length() > 0;
    }));

    // Undone by hand because the checks below need the state afterwards. The steps are cleared
    // only once both calls have succeeded, so a failure in between still leaves them to the Undo.
    domain_->unregisterFromEventChannel("KivoManagerProbe", "KIVO_DEVMGR_EVENTS");
    domain_->unregisterDeviceManager(reference);
    undo.clear();
    // Unregistering also disconnected the supplier port, so the manager has nobody left to push
    // to.
    EXPECT_THROW(manager->pushEvent(), CF::DomainManager::NotConnected);
    const auto after = mountPoints();
    EXPECT_EQ(after.end(), std::find(after.begin(), after.end(), mountPoint));
  }
}

TEST_F(PseudoDeviceManagerTest, ItAnswersTheRadioFromItsDcd) {
  // Mode 0 is needed here: the test uses both the devices and the service.
  station::Active<Kivo_DeviceMgr_i> manager =
      Kivo_DeviceMgr_i::create("KivoAnsweringManager", kValidDcd, 0, files_);
  CF::DeviceManager_var reference = manager.reference<CF::DeviceManager>();
  EXPECT_STREQ(("<profile filename=\"" + kValidDcd + "\" type=\"DCD\"/>").c_str(),
               CORBA::String_var(reference->deviceConfigurationProfile()).in());
  EXPECT_STREQ("DCE:12345678-3120-1000-8000-00A0C9E780D8",
               CORBA::String_var(reference->identifier()).in());
  // Its devices' SPD offers no WinNT implementation: the default id stands for it.
  EXPECT_STREQ("DCE:12345678-21F1-1000-8000-00A0C9E780D8:1",
               CORBA::String_var(reference->getComponentImplementationId(
                                     "DCE:12345678-22F8-1000-8000-00A0C9E780D8:1"))
                   .in());
  // An unknown instance gives an empty string, not an exception.
  EXPECT_STREQ("", CORBA::String_var(reference->getComponentImplementationId("unknown")).in());

  // A service of the manager can be fetched by its name like a port, and an unknown name gives
  // nil.
  CORBA::Object_var service = reference->getPort("KIVO_SERVICE_1");
  Kivo::Service_var named = Kivo::Service::_narrow(service);
  ASSERT_FALSE(CORBA::is_nil(named));
  EXPECT_STREQ("KIVO_SERVICE_1", CORBA::String_var(named->name()).in());
  EXPECT_TRUE(CORBA::is_nil(CORBA::Object_var(reference->getPort("NO_SUCH_PORT"))));

  // A shutdown is only counted here. The manager goes on answering, and the counter then reads 2.
  reference->shutdown();
  reference->shutdown();
  CF::Properties asked;
  // The query fills in the first value and must leave the second, which it does not know, as a
  // Long instead of refusing the whole request.
  asked.length(2);
  asked[0] = property("KIVO_DEVMGR_SHUTDOWN_COUNTER");
  asked[1] = property("OTHER");
  asked[1].value <<= static_cast<CORBA::Long>(5);
  reference->query(asked);
  CORBA::ULong count = 0;
  EXPECT_TRUE(asked[0].value >>= count);
  EXPECT_EQ(2u, count);
  CORBA::Long other = 0;
  EXPECT_TRUE(asked[1].value >>= other);

  // The test disables a child through its manager, as the device tests do.
  CF::DeviceSequence_var devices = reference->registeredDevices();
  manager->setDeviceOperationalState("DCE:12345678-22F8-1000-8000-00A0C9E780D8:1",
                                     CF::Device::DISABLED);
  // Only the device with the given id changes. The other one stays enabled.
  EXPECT_EQ(CF::Device::DISABLED, devices[0]->operationalState());
  EXPECT_EQ(CF::Device::ENABLED, devices[1]->operationalState());

  // The supplier port drops every connection of an id, and pushes to push consumers only.
  CORBA::Object_var portObject = reference->getPort("KIVO_DEVMGR_EVENTS_SUPPLIER");
  CF::Port_var port = CF::Port::_narrow(portObject);
  station::Active<KivoEvent_PushConsumer_i> consumer =
      station::activate(new KivoEvent_PushConsumer_i());
  consumer->setDelay(0);
  EXPECT_THROW(manager->pushEvent(), CF::DomainManager::NotConnected);
  // Connecting nil or an object that is no push consumer raises nothing, but it does not count as
  // a connection either: the next push still finds none.
  port->connectPort(CORBA::Object::_nil(), "nil");
  port->connectPort(reference, "not a consumer");
  EXPECT_THROW(manager->pushEvent(), CF::DomainManager::NotConnected);
  // One id may hold several connections. The consumer is connected twice and so receives a single
  // push twice.
  port->connectPort(consumer.reference<KivoEvent::PushConsumer>(), "twice");
  port->connectPort(consumer.reference<KivoEvent::PushConsumer>(), "twice");
  manager->pushEvent();
  // No wait is needed, because the port pushes straight to the consumer and not through a channel.
  EXPECT_EQ(2u, testEvents(*consumer.get()).size());
  // One call drops both connections of the id. An id that was not connected is ignored.
  port->disconnectPort("twice");
  port->disconnectPort("never");
  EXPECT_THROW(manager->pushEvent(), CF::DomainManager::NotConnected);
}

// The radio's own path for an identifier that raises what it does not declare: the radio receives
// UNKNOWN and refuses the manager; a caller in this process receives UNKNOWN as well.
TEST_F(PseudoDeviceManagerTest, TheRaisingIdentifierReachesTheRadioAsUnknown) {
  std::ifstream basic(stationDirectory() + kProfiles + "kivoBasicDeviceManager.dcd.xml");
  std::string dcd(std::istreambuf_iterator<char>(basic), {});
  // If the id were missing from the file, find() would give npos and replace() would throw, so the
  // test cannot go on with an unchanged DCD.
  dcd.replace(dcd.find("DCE:12345678-3121-1000-8000-00A0C9E780D8"),
              std::strlen("DCE:12345678-3121-1000-8000-00A0C9E780D8"),
              "DCE:12345678-2200-1000-8000-00A0C9E780D8:1");
  writeProfile("kivoRaisingDeviceManager.dcd.xml", dcd);
  // The DCD names its SPD relative to its own directory, so the SPD has to be copied beside it.
  fs::copy_file(stationDirectory() + kProfiles + "kivoValidDeviceManager.spd.xml",
                stationDirectory() + kTestDir + "kivoValidDeviceManager.spd.xml");
  // Mode 3 makes no children, so no device or service profiles are needed in the test directory.
  station::Active<Kivo_DeviceMgr_i> manager = Kivo_DeviceMgr_i::create(
      "BasicDeviceManager", std::string(kTestDir) + "kivoRaisingDeviceManager.dcd.xml", 3, files_);
  CF::DeviceManager_var reference = manager.reference<CF::DeviceManager>();
  EXPECT_THROW(CORBA::String_var(reference->identifier()), CORBA::UNKNOWN);
  // Only the identifier raises. The object is alive and answers its other attributes.
  EXPECT_STREQ("BasicDeviceManager", CORBA::String_var(reference->label()).in());
  EXPECT_THROW(domain_->registerDeviceManager(reference), CF::InvalidObjectReference);
  // The refused manager must not have stayed in the radio's list.
  CF::DomainManager::DeviceManagerSequence_var managers = domain_->deviceManagers();
  for (CORBA::ULong i = 0; i < managers->length(); ++i)
    EXPECT_STRNE("BasicDeviceManager", CORBA::String_var(managers[i]->label()).in());
}

TEST_F(PseudoDeviceManagerTest, AManagerThatCannotBeBuiltLeavesNothingBehind) {
  // Counted before the first attempt, so that servants left by either failed creation would show
  // at the end.
  const int before = LiveServants::count();
  EXPECT_THROW(
      Kivo_DeviceMgr_i::create("KivoMissingManager", "/Zel2_2_2/missing.dcd.xml", 0, files_),
      CF::InvalidProfile);

  // A DCD whose second device names a PRF without a processor: the service and the first device
  // are made, then taken back. That device's SPD is named by an absolute name, which is where the
  // manager reads it, not below the DCD's directory.
  std::ifstream valid(stationDirectory() + kValidDcd);
  std::string dcd(std::istreambuf_iterator<char>(valid), {});
  // Both devices use the same file reference. The text therefore runs on, line break and
  // indentation included, into the id of the second one, which is the one to be found.
  const std::string second =
      "<componentfileref refid=\"kivoValidDevice_file\"/>\n      "
      "<componentinstantiation id=\"DCE:12345678-22F7";
  // Only the reference is replaced, as the length shows. The instantiation that follows it stays
  // as it was.
  dcd.replace(dcd.find(second), std::strlen("<componentfileref refid=\"kivoValidDevice_file\"/>"),
              "<componentfileref refid=\"kivoNoProcessorDevice_file\"/>");
  // A length of 0 replaces nothing and so inserts the new entry before the closing tag.
  dcd.replace(dcd.find("</componentfiles>"), 0,
              "<componentfile id=\"kivoNoProcessorDevice_file\" type=\"SPD\">\n"
              "      <localfile name=\"" +
                  std::string(kTestDir) +
                  "kivoNoProcessorDevice.spd.xml\"/>\n    </componentfile>\n  ");
  writeProfile("kivoNoProcessorDeviceManager.dcd.xml", dcd);
  for (const char* copied :
       {"kivoValidDevice.spd.xml", "kivoValidDevice.scd.xml", "kivoValidDevice.prf.xml",
        "kivoValidService.spd.xml", "kivoValidDeviceManager.spd.xml"})
    fs::copy_file(stationDirectory() + kProfiles + copied, stationDirectory() + kTestDir + copied);
  std::ifstream spdIn(stationDirectory() + kProfiles + "kivoValidDevice.spd.xml");
  std::string spd(std::istreambuf_iterator<char>(spdIn), {});
  // The DCD leads to this SPD, and the SPD to the changed PRF, so the first device keeps its valid
  // profiles.
  spd.replace(spd.find("kivoValidDevice.prf.xml"), std::strlen("kivoValidDevice.prf.xml"),
              "kivoNoProcessorDevice.prf.xml");
  writeProfile("kivoNoProcessorDevice.spd.xml", spd);
  std::ifstream prfIn(stationDirectory() + kProfiles + "kivoValidDevice.prf.xml");
  std::string prf(std::istreambuf_iterator<char>(prfIn), {});
  // Renaming the property is enough: the device looks for processor_name and then finds none.
  prf.replace(prf.find("name=\"processor_name\""), std::strlen("name=\"processor_name\""),
              "name=\"processor_kind\"");
  writeProfile("kivoNoProcessorDevice.prf.xml", prf);

  try {
    Kivo_DeviceMgr_i::create("KivoFailingManager",
                             std::string(kTestDir) + "kivoNoProcessorDeviceManager.dcd.xml", 0,
                             files_);
    ADD_FAILURE() << "built";
  } catch (const Kivo::KivoDeviceManagerCreateException& e) {
    EXPECT_STREQ(
        "Could not create child Device.  Message from the Device:  Could not find the Device's "
        "processor name in the device's prf file.",
        e.msg.in());
  }
  // Servants are freed by the POA after their last call, so the count may take a moment to fall
  // back.
  EXPECT_TRUE(liveServantsBackTo(before));
  // The directories of both devices must be gone, including that of the first device, which had
  // been built completely.
  EXPECT_FALSE(fs::exists(stationDirectory() + "/KivoValidDevice1"));
  EXPECT_FALSE(fs::exists(stationDirectory() + "/KivoValidDevice2"));
}

// The radio deploys an application's component onto a device of the manager: the device loads
// the station's shipped program through the radio's FileManager, runs it, and ends and unloads it
// when the application is released.
TEST_F(PseudoDeviceManagerTest, TheRadioRunsAComponentOnTheStationsDevice) {
  // Mode 1 gives the two devices and no service.
  station::Active<Kivo_DeviceMgr_i> manager =
      Kivo_DeviceMgr_i::create("KivoTestDeviceManager", kValidDcd, 1, files_);
  CF::DeviceManager_var reference = manager.reference<CF::DeviceManager>();
  CF::DeviceSequence_var devices = manager->registeredDevices();
  // A second file system, mounted under a name of its own, from which the application's profiles
  // are read.
  station::Active<Kivo_FileSystem_i> mounted = quietFileSystem(stationDirectory());
  CF::FileManager_var fileManager = domain_->fileMgr();

  // Declared after everything its steps use. In reverse order they uninstall the application,
  // unmount the file system, unregister the devices and finally the manager.
  Undo undo;
  domain_->registerDeviceManager(reference);
  undo.add([&] { domain_->unregisterDeviceManager(reference); });
  for (CORBA::ULong i = 0; i < devices->length(); ++i) {
    domain_->registerDevice(devices[i], reference);
    // The index is captured by value, because the loop variable is gone by the time the step runs.
    undo.add([&, i] { domain_->unregisterDevice(devices[i]); });
  }
  fileManager->mount("/kivoFileSystem", mounted.reference<CF::FileSystem>());
  undo.add([&] { fileManager->unmount("/kivoFileSystem"); });
  domain_->installApplication(
      "/kivoFileSystem/Zel2_2_2/DomainManagerXML/kivoValidApplicationWithDevice.sad.xml");
  undo.add([&] { domain_->uninstallApplication("DCE:12345678-20D2-1000-8000-00A0C9E780D8"); });

  CF::DomainManager::ApplicationFactorySequence_var factories = domain_->applicationFactories();
  CF::ApplicationFactory_var factory;
  for (CORBA::ULong i = 0; i < factories->length(); ++i)
    if (std::string(CORBA::String_var(factories[i]->identifier()).in()) ==
        "DCE:12345678-20D2-1000-8000-00A0C9E780D8")
      factory = CF::ApplicationFactory::_duplicate(factories[i]);
  // Must hold before create() is called, as the factory stays nil when no identifier matched.
  ASSERT_FALSE(CORBA::is_nil(factory));
  CF::Application_var application = factory->create(
      "kivoValidApplicationWithDevice", CF::Properties(), CF::DeviceAssignmentSequence());
  CF::Application::ComponentProcessIdSequence_var processes = application->componentProcessIds();
  ASSERT_EQ(1u, processes->length());
  const CORBA::ULong pid = processes[0].processId;

  // The device that runs it says so, and the program proved it ran in that device's directory.
  CF::Properties asked;
  asked.length(1);
  asked[0] = property("KIVO_TEST_DEVICE_PROCESS_EXISTS");
  asked[0].value <<= pid;
  CORBA::Boolean running = false;
  std::string proofDirectory;
  for (CORBA::ULong i = 0; i < devices->length(); ++i) {
    // A fresh copy for each device, because query() puts its answer where the process id was.
    CF::Properties answer = asked;
    devices[i]->query(answer);
    CORBA::Boolean exists = false;
    // Boolean needs the to_boolean wrapper, since its C++ type does not tell it apart from other
    // small types in an Any.
    if ((answer[0].value >>= CORBA::Any::to_boolean(exists)) && exists) {
      running = true;
      proofDirectory = stationDirectory() + "/" + CORBA::String_var(devices[i]->label()).in();
    }
  }
  ASSERT_TRUE(running);
  // Counts the ".ran" files in the device's directory. One appears when the program has started
  // there, and it is gone after the release.
  auto proofs = [&] {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(proofDirectory))
      found += entry.path().extension() == ".ran";
    return found;
  };
  // The program runs in a process of its own, so its file may appear only after create() has
  // returned.
  EXPECT_TRUE(waitFor([&] { return proofs() == 1; }));

  application->releaseObject();
  EXPECT_TRUE(waitFor([&] { return proofs() == 0; }));
  // The answer -1 means there is no such child left to wait for: the device has already collected
  // it. A 0 would mean it still runs, and its pid that it had ended uncollected.
  EXPECT_EQ(-1, ::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG));
  // The loaded program itself must be gone as well, not just its ".ran" file.
  EXPECT_TRUE(fs::is_empty(proofDirectory));
}

}  // namespace
}  // namespace servanttest
