// AppInstallUtilities on the simulated radio over IIOP: the station's file system mounted and
// unmounted at /kivoFileSystem (a mount left there is replaced, a servant replaced is unmounted
// and ended first), the test device manager registered and unregistered with the events the
// domain publishes for it, an application installed from the station run on the station's own
// device, and releaseAndUninstall after each kind of installation outcome. Nothing is left on the
// radio and no servant outlives a test.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "wrappers/DeviceInterface.h"
#include "support/AppInstallUtilities.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "MessageCapture.h"
#include "StationHarness.h"
#include "support/EventChannelChecker.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/LiveServants.h"
#include "idl/tests/ServantTestSupport.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = DomainManagerStatusTable;
using Verdict = MessageCapture::Verdict;

// Begins and ends with a slash, so it can stand between the mount point and a bare file name
// without either adding one.
const char* const kProfiles = "/Zel2_2_2/DomainManagerXML/";
// The identifier that the added and removed events must carry for the device manager the event
// test registers.
const char* const kBasicDcdId = "DCE:12345678-3121-1000-8000-00A0C9E780D8";
// A name on the station's own file system, without the mount point; the SAD names below carry
// /kivoFileSystem because the radio reads them through its FileManager.
const char* const kValidDcd = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";
const char* const kWithDeviceSad =
    "/kivoFileSystem/Zel2_2_2/DomainManagerXML/kivoValidApplicationWithDevice.sad.xml";
const char* const kWithDeviceId = "DCE:12345678-20D2-1000-8000-00A0C9E780D8";
const char* const kWaveformSad =
    "/kivoFileSystem/Target2_2_2/PseudoWaveform/XML/PseudoWaveform.sad.xml";

// The fixture keeps its own domain and file manager wrappers beside the helper under test, so a
// check asks the radio what is mounted or registered instead of relying on what the helper reports
// about itself.
class AppInstallUtilitiesRadioTest : public servanttest::RadioSuite {
 protected:
  // The order matters: the naming context must be built before the domain manager is resolved, and
  // the domain manager gives the FileManager reference. The assertions are fatal, so when one
  // fails gtest skips the test body but still runs TearDown.
  void SetUp() override {
    RadioSuite::SetUp();
    ASSERT_EQ(domainManager.buildNamingContext(harness().radio().domain(), "DomainManager"), 0u);
    ASSERT_EQ(domainManager.initializeInterface(results), 0u);
    utilities = std::make_unique<AppInstallUtilities>();
    utilities->setDomainManagerInterface(domainManager);
    CF::FileManager_var reference;
    ASSERT_EQ(domainManager.fileMgr(reference, results), 0u);
    ASSERT_EQ(fileManager.initializeInterface(reference.in(), results), 0u);
    // Drops the verdicts and lines of the set-up itself, so that a test finds in the capture what
    // its own steps logged.
    capture.clear();
  }
  // The helper is destroyed first because its destructor takes back what it still holds. The mount
  // check therefore covers both a test's explicit clean-up and the destructor's, and it precedes
  // the suite's tear-down because it still calls the radio.
  void TearDown() override {
    utilities.reset();
    EXPECT_FALSE(fileManager.isMounted(AppInstallUtilities::kMountPoint, results));
    RadioSuite::TearDown();
  }

  // The object the FileManager has at /kivoFileSystem; nil when nothing is mounted there.
  CF::FileSystem_ptr mounted() {
    // The result is a counted reference that the caller must release, which is why callers put it
    // into a _var. The whole list is walked, not left at the first match, so that a second mount
    // at the same point fails the test.
    CF::FileManager::MountSequence_var mounts;
    EXPECT_EQ(fileManager.getMounts(mounts.out(), results), 0u);
    CF::FileSystem_ptr found = CF::FileSystem::_nil();
    for (CORBA::ULong i = 0; i < mounts->length(); ++i)
      if (std::string(mounts[i].mountPoint.in()) == AppInstallUtilities::kMountPoint) {
        EXPECT_TRUE(CORBA::is_nil(found)) << "mounted twice";
        // The sequence releases its references when mounts goes out of scope; the duplicate keeps
        // the returned one valid beyond that.
        found = CF::FileSystem::_duplicate(mounts[i].fs.in());
      }
    return found;
  }
  bool mountedIs(CORBA::Object_ptr object) {
    CF::FileSystem_var fileSystem = mounted();
    // The nil test comes first since nothing may be mounted, and a call through a nil reference
    // must not be made. Objects are compared with _is_equivalent because two references to one
    // object need not be equal pointers.
    return !CORBA::is_nil(fileSystem.in()) && fileSystem->_is_equivalent(object);
  }
  bool registered(CF::DeviceManager_ptr deviceManager) {
    CF::DomainManager::DeviceManagerSequence_var managers;
    EXPECT_EQ(domainManager.deviceManagers(managers.out(), results), 0u);
    for (CORBA::ULong i = 0; i < managers->length(); ++i)
      if (managers[i]->_is_equivalent(deviceManager)) return true;
    return false;
  }
  // Gives the verdicts on one requirement in the order they were captured. An empty result means
  // the requirement was not judged at all, which several tests expect after a refused or replaced
  // operation.
  std::vector<Verdict> verdictsOn(const std::string& requirement) {
    std::vector<Verdict> found;
    for (const Verdict& verdict : capture.verdicts())
      if (verdict.requirement == requirement) found.push_back(verdict);
    return found;
  }
  CF::FileSystem_ptr mountedServantReference() {
    return utilities->kivoFileSystem().getFileSystem();
  }

  DomainManagerInterface domainManager;
  FileManagerInterface fileManager;
  // Held by pointer so that TearDown can end the helper's life before it looks at the radio.
  std::unique_ptr<AppInstallUtilities> utilities;
  CResultsString results;
  MessageCapture capture;
};

TEST_F(AppInstallUtilitiesRadioTest, MountAndUnmountTheStationsFileSystem) {
  ASSERT_EQ(utilities->createKivoFileSystem(true, results), 0u);
  EXPECT_EQ(verdictsOn("OE0573"),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0573", CLogMsg::PASSED}}));
  // The temporary _var owns the reference until the whole statement ends, so it is valid during
  // the comparison and released afterwards.
  EXPECT_TRUE(mountedIs(CF::FileSystem_var(mountedServantReference()).in()));
  bool found = false;
  // Being listed as a mount is not enough: this asks the radio for
  // /kivoFileSystem/Zel2_2_2/DomainManagerXML/kivoBasicDeviceManager.dcd.xml, which it can find
  // only by reaching through the mount to the station's files.
  EXPECT_EQ(fileManager.exists(std::string(AppInstallUtilities::kMountPoint) + kProfiles +
                                   "kivoBasicDeviceManager.dcd.xml",
                               found, results),
            0u);
  EXPECT_TRUE(found);

  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, results), 0u);
  EXPECT_EQ(verdictsOn("OE0578"),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0578", CLogMsg::PASSED}}));
  EXPECT_TRUE(CORBA::is_nil(CF::FileSystem_var(mounted()).in()));
  // A second clean-up has nothing to end; the radio rightly refuses the unmount, unless it does
  // not check, and the refusal judges nothing.
  capture.clear();
  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, results),
            FileManagerStatusTable::kNonExistentMount);
  EXPECT_TRUE(verdictsOn("OE0578").empty());
  harness().radio().setFault(fault::kUnmountUnknownSilently, true);
  // The same clean-up now gives 0, so the code it returned before was the radio's answer to the
  // unmount and not something the helper decided from its own state.
  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, results), 0u);
  harness().radio().setFault(fault::kUnmountUnknownSilently, false);
}

TEST_F(AppInstallUtilitiesRadioTest, AMountLeftAtKivoFileSystemIsReplaced) {
  // Mounted directly through the FileManager by a servant of the test's own, so the helper has no
  // record of it and has to deal with a mount point that is already taken.
  auto leftover = station::activate(new Kivo_FileSystem_i(stationDirectory().c_str()));
  ASSERT_EQ(fileManager.mount(leftover.reference<CF::FileSystem>(),
                              AppInstallUtilities::kMountPoint, results),
            0u);
  capture.clear();
  EXPECT_EQ(utilities->createKivoFileSystem(true, results), 0u);
  // With a mount in the way the creation still succeeds, but it gives no verdict on OE0573, unlike
  // the first test, where the mount point was free.
  EXPECT_TRUE(verdictsOn("OE0573").empty());
  EXPECT_TRUE(mountedIs(CF::FileSystem_var(mountedServantReference()).in()));
  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, results), 0u);
}

TEST_F(AppInstallUtilitiesRadioTest, ANewFileSystemReplacesTheOldOneOnTheRadio) {
  const int before = LiveServants::count();
  ASSERT_EQ(utilities->createKivoFileSystem(true, results), 0u);
  // Holding this reference lets the test compare the first file system with the mounted one after
  // the helper has replaced it.
  const CF::FileSystem_var first = mountedServantReference();
  ASSERT_EQ(utilities->createKivoFileSystem(true, results), 0u);
  EXPECT_FALSE(mountedIs(first.in()));
  EXPECT_TRUE(mountedIs(CF::FileSystem_var(mountedServantReference()).in()));
  // Two file systems were made but one servant may remain: with 3 servants at the start the count
  // must come back to 4, not 5.
  EXPECT_TRUE(liveServantsBackTo(before + 1));

  // Without a station directory nothing is made and the servant in place stays.
  const std::string station = std::getenv("KIVO_FS_DIRECTORY");
  ::unsetenv("KIVO_FS_DIRECTORY");
  // The helper must find out that it has no directory before it touches the servant in place;
  // otherwise the next check would find the mount gone or changed.
  EXPECT_EQ(utilities->createKivoFileSystem(true, results), Codes::kNoKivoFileSystem);
  ::setenv("KIVO_FS_DIRECTORY", station.c_str(), 1);
  EXPECT_TRUE(mountedIs(CF::FileSystem_var(mountedServantReference()).in()));
  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, results), 0u);
  EXPECT_TRUE(liveServantsBackTo(before));
}

TEST_F(AppInstallUtilitiesRadioTest, TheTestDeviceManagerRegistersAndUnregistersWithItsEvents) {
  EventChannelChecker checker;
  auto consumer = station::activate(new KivoEvent_PushConsumer_i);
  ASSERT_EQ(checker.connectToODM(consumer.get(), results), 0u);
  const std::list<std::string> added = {"W", "P", "I", "N", "O", "C"};
  const std::list<std::string> removed = {"W", "P", "I", "N", "C"};

  // The consumer gathers events from the moment it is connected, so it is emptied before each step
  // whose events are checked; an older record could otherwise satisfy or upset the check.
  consumer->clearEvents();
  CF::DeviceManager_var deviceManager;
  EXPECT_EQ(utilities->registerKivoTestDeviceManager(deviceManager, true, "", results), 0u);
  ASSERT_NE(utilities->testDeviceManager(), nullptr);
  EXPECT_TRUE(registered(deviceManager.in()));
  KivoEvent::anySeq_var events = consumer->getEvents();
  // The event must name the very object the registration gave back. The Object_var takes a
  // duplicate, so deviceManager keeps its own reference for the later steps.
  EXPECT_EQ(checker.validateObjectAddedEventRecord(
                events.in(), kBasicDcdId, AppInstallUtilities::kTestDeviceManagerLabel,
                CORBA::Object_var(CORBA::Object::_duplicate(deviceManager.in())),
                StandardEvent::DEVICE_MANAGER, added, results),
            0u);

  // Without the radio's event the check fails.
  harness().radio().setFault(fault::kNoObjectAddedEvent, true);
  // The registration itself still succeeds while the fault is on, so the missing event shows up in
  // the checker's code alone.
  AppInstallUtilities silent;
  silent.setDomainManagerInterface(domainManager);
  CF::DeviceManager_var unannounced;
  consumer->clearEvents();
  EXPECT_EQ(silent.registerKivoTestDeviceManager(unannounced, true, "", results), 0u);
  harness().radio().setFault(fault::kNoObjectAddedEvent, false);
  events = consumer->getEvents();
  EXPECT_NE(checker.validateObjectAddedEventRecord(
                events.in(), kBasicDcdId, AppInstallUtilities::kTestDeviceManagerLabel,
                CORBA::Object_var(CORBA::Object::_duplicate(unannounced.in())),
                StandardEvent::DEVICE_MANAGER, added, results),
            0u);
  // The silent helper's registration has already pushed out the first one. It is unregistered
  // next, so that the following step begins with neither of them in the domain.
  EXPECT_FALSE(registered(deviceManager.in()));
  EXPECT_EQ(silent.unregisterKivoTestDeviceManager(unannounced, results), 0u);

  // A second helper meets the first one's registration under the same identifier and replaces it.
  ASSERT_EQ(utilities->registerKivoTestDeviceManager(deviceManager, true, "", results), 0u);
  AppInstallUtilities other;
  other.setDomainManagerInterface(domainManager);
  CF::DeviceManager_var second;
  EXPECT_EQ(other.registerKivoTestDeviceManager(second, true, "", results), 0u);
  EXPECT_FALSE(registered(deviceManager.in()));
  EXPECT_TRUE(registered(second.in()));
  EXPECT_EQ(other.unregisterKivoTestDeviceManager(second, results), 0u);

  consumer->clearEvents();
  capture.clear();
  // The first helper still holds its device manager although the domain has dropped it. The
  // radio's refusal comes back as kUnregisterError and is not counted against OE0273.
  EXPECT_EQ(utilities->unregisterKivoTestDeviceManager(deviceManager, results),
            Codes::kUnregisterError)
      << "unregistered already by the second helper";
  EXPECT_TRUE(verdictsOn("OE0273").empty());
  // The helper lets go of its device manager even when the domain refuses to unregister it, which
  // leaves it free to register again below.
  EXPECT_EQ(utilities->testDeviceManager(), nullptr);

  // Registered again and unregistered: the removal has its event and OE0273.
  ASSERT_EQ(utilities->registerKivoTestDeviceManager(deviceManager, true, "", results), 0u);
  consumer->clearEvents();
  capture.clear();
  EXPECT_EQ(utilities->unregisterKivoTestDeviceManager(deviceManager, results), 0u);
  EXPECT_EQ(verdictsOn("OE0273"),
            (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "OE0273", CLogMsg::PASSED}}));
  EXPECT_FALSE(registered(deviceManager.in()));
  events = consumer->getEvents();
  EXPECT_EQ(checker.validateObjectRemovedEventRecord(
                events.in(), kBasicDcdId, AppInstallUtilities::kTestDeviceManagerLabel,
                StandardEvent::DEVICE_MANAGER, removed, results),
            0u);
  EXPECT_EQ(checker.disconnectFromODM(results), 0u);
}

TEST_F(AppInstallUtilitiesRadioTest, ADeviceManagerTheStationCannotBuildIsNotRegistered) {
  const int before = LiveServants::count();
  CF::DeviceManager_var deviceManager;
  // The profile does not exist on the station, so the failure comes while the device manager is
  // being built: the helper keeps none and the caller's reference stays nil.
  EXPECT_EQ(utilities->registerKivoTestDeviceManager(
                deviceManager, true, std::string(kProfiles) + "kivoMissingDeviceManager.dcd.xml",
                results),
            Codes::kNoTestDeviceManager);
  EXPECT_EQ(utilities->testDeviceManager(), nullptr);
  EXPECT_TRUE(CORBA::is_nil(deviceManager.in()));
  EXPECT_EQ(utilities->cleanupKivoFileSystem(false, results), 0u);
  // Counted after the clean-up, while the helper is still alive, so a servant left over from the
  // failed attempt cannot hide behind the helper's destruction.
  EXPECT_TRUE(liveServantsBackTo(before));
}

// An application of the station run on the station's own device: where it runs, its process and
// the file the device loaded for it, and the executable named by its profiles.
TEST_F(AppInstallUtilitiesRadioTest, AnApplicationOnTheStationsDevice) {
  CF::DeviceManager_var deviceManager;
  ASSERT_EQ(utilities->registerKivoTestDeviceManager(deviceManager, true, kValidDcd, 1, results),
            0u);
  // The sequence is kept for the whole test, because the same devices have to be unregistered from
  // the domain at the end.
  CF::DeviceSequence_var devices = utilities->testDeviceManager()->registeredDevices();
  for (CORBA::ULong i = 0; i < devices->length(); ++i)
    EXPECT_EQ(
        domainManager.registerDevice(CF::Device::_duplicate(devices[i]),
                                     CF::DeviceManager::_duplicate(deviceManager.in()), results),
        0u);
  // The test device manager reads through the helper's own file system; the installation gets
  // one of the test's.
  station::Active<Kivo_FileSystem_i> mountedServant;
  kivoFileSystemInterface mountedFiles;
  // This overload mounts the servant and wrapper passed in rather than the helper's own pair, so
  // the clean-up at the end has to be given the same two objects.
  ASSERT_EQ(utilities->createKivoFileSystem(true, mountedServant, mountedFiles, results), 0u);
  // The mount has to be there first, as the SAD's name begins with /kivoFileSystem. The devices
  // were registered before this so that the application has the station's device to run on when it
  // is created.
  ASSERT_EQ(domainManager.installApplication(kWithDeviceSad, results), 0u);
  ApplicationFactoryInterface factory;
  ASSERT_EQ(domainManager.findApplicationFactoryById(kWithDeviceId, factory, results), 0u);
  ApplicationInterface application;
  ASSERT_EQ(factory.create("kivoValidApplicationWithDevice", CF::Properties(),
                           CF::DeviceAssignmentSequence(), application, results),
            0u);

  DeviceInterface device;
  // Starts at 0 so that the check for a nonzero value shows that the lookup filled it in.
  CORBA::ULong processId = 0;
  EXPECT_EQ(utilities->findApplicationDevice(application, device, processId), 0u);
  EXPECT_NE(processId, 0u);
  std::string executable;
  EXPECT_EQ(AppInstallUtilities::getExecutableFileName(application, executable), 0u);
  EXPECT_EQ(executable, "/kivoFileSystem/Zel2_2_2/DomainManagerXML/kivoValidDeviceComponent.exe");
  CORBA::Boolean loaded = false;
  CORBA::Boolean running = false;
  // Both flags start as false, so true can only have come from the device's answer.
  EXPECT_EQ(AppInstallUtilities::queryTestDeviceState(device, executable, processId, loaded,
                                                      running, results),
            0u);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(running);

  // The last argument is the status of the installation, 0 here for one that succeeded; the table
  // test below goes through the other values.
  EXPECT_EQ(utilities->releaseAndUninstall(kWithDeviceId, application, 0), 0u);
  // Device, executable and process id are kept from before the release, so the same process and
  // file are asked about. The flags still hold true from the first query, so false shows that the
  // device answered anew.
  EXPECT_EQ(AppInstallUtilities::queryTestDeviceState(device, executable, processId, loaded,
                                                      running, results),
            0u);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(running);

  // The devices leave the domain before the device manager they were registered with, and the
  // mounted file system goes last.
  for (CORBA::ULong i = 0; i < devices->length(); ++i)
    domainManager.unregisterDevice(CF::Device::_duplicate(devices[i]), results);
  EXPECT_EQ(utilities->unregisterKivoTestDeviceManager(deviceManager, results), 0u);
  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, mountedServant, mountedFiles, results), 0u);
}

TEST_F(AppInstallUtilitiesRadioTest, ReleaseAndUninstallAfterEachInstallationOutcome) {
  ASSERT_EQ(utilities->createKivoFileSystem(true, results), 0u);
  // Looks the factory up afresh on each call, so the answer follows the domain's present state and
  // can be asked before and after a removal.
  const auto installed = [&] {
    ApplicationFactoryInterface factory;
    return domainManager.findApplicationFactoryByProfile(kWaveformSad, factory, results) == 0;
  };
  const auto running = [&] {
    CF::DomainManager::ApplicationSequence_var applications;
    EXPECT_EQ(domainManager.applications(applications.out(), results), 0u);
    return applications->length();
  };
  // installStatus is what the helper is told, not what the radio did: the loop really installs the
  // application for each row. That shows the helper decides from the status alone whether there is
  // something to uninstall.
  struct Row {
    const char* name;
    unsigned long installStatus;
    bool create;          // the application exists
    bool stillInstalled;  // afterwards
  };
  // For 0, 0x70004 and kApplicationInstallationError the helper must uninstall. For the two
  // refusals it must leave the domain alone, since an application found there would not come from
  // the refused installation; so in those rows the factory is still listed afterwards.
  const Row rows[] = {
      {"installed and created", 0, true, false},
      {"installed, create failed", 0x70004, false, false},
      {"installed, another failure", Codes::kApplicationInstallationError, true, false},
      {"refused for its file name", Codes::kInvalidFileName, false, true},
      {"refused for its profile", Codes::kInvalidProfile, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(domainManager.installApplication(kWaveformSad, results), 0u);
    std::string identifier;
    ASSERT_EQ(domainManager.getApplicationFactoryIdentifier(kWaveformSad, identifier, results), 0u);
    // A new wrapper for each row; where create is false it reaches the helper bound to no
    // application, and the helper must still return 0.
    ApplicationInterface application;
    if (row.create) {
      ApplicationFactoryInterface factory;
      ASSERT_EQ(domainManager.findApplicationFactoryById(identifier, factory, results), 0u);
      ASSERT_EQ(factory.create("PseudoWaveform", CF::Properties(), CF::DeviceAssignmentSequence(),
                               application, results),
                0u);
    }
    EXPECT_EQ(utilities->releaseAndUninstall(identifier, application, row.installStatus), 0u);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(installed(), row.stillInstalled);
    // After a refusal row the application is still there. It is removed here so that the next
    // row's installation starts from a domain without it.
    if (installed()) {
      EXPECT_EQ(domainManager.uninstallApplication(identifier, results), 0u);
    }
  }
  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, results), 0u);
}

TEST_F(AppInstallUtilitiesRadioTest, TheFilesOfAnApplicationsProfiles) {
  ASSERT_EQ(utilities->createKivoFileSystem(true, results), 0u);
  CF::StringSequence files;
  EXPECT_EQ(AppInstallUtilities::collectLocalFileNames(kWithDeviceSad, files, results), 0u);
  std::vector<std::string> names;
  for (CORBA::ULong i = 0; i < files.length(); ++i) names.emplace_back(files[i].in());
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), kWithDeviceSad);
  const std::string directory = "/kivoFileSystem/Zel2_2_2/DomainManagerXML/";
  // rfind with position 0 can match only at the start of the name, so this tests that the name
  // begins with the directory.
  for (const std::string& name : names) EXPECT_EQ(name.rfind(directory, 0), 0u) << name;
  // The size is compared first because the subtraction is unsigned and would wrap for a name
  // shorter than the suffix. With a name of 32 characters and the 8 of .spd.xml, the comparison
  // starts at 24.
  const auto has = [&](const std::string& suffix) {
    for (const std::string& name : names)
      if (name.size() >= suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return true;
    return false;
  };
  EXPECT_TRUE(has(".spd.xml"));
  EXPECT_TRUE(has(".scd.xml"));
  EXPECT_TRUE(has(".prf.xml"));
  EXPECT_TRUE(has("kivoValidDeviceComponent.exe"));

  CF::StringSequence none;
  EXPECT_NE(
      AppInstallUtilities::collectLocalFileNames(directory + "missing.sad.xml", none, results), 0u);
  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, results), 0u);
}

// A SAD in another directory naming its SPD by an absolute name: the SPD's own files are found
// beside the SPD, not beside the SAD.
TEST_F(AppInstallUtilitiesRadioTest, AProfilesFilesLieBesideTheProfileThatNamesThem) {
  const std::string elsewhere = stationDirectory() + "/Zel2_2_2/ElsewhereXML";
  // A directory left by an earlier run is accepted. errno is read only when mkdir has failed,
  // since the first condition ends the expression otherwise.
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755) == 0 || errno == EEXIST, true);
  {
    std::ifstream sad(stationDirectory() +
                      "/Zel2_2_2/DomainManagerXML/kivoValidApplicationWithDevice.sad.xml");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    std::string text((std::istreambuf_iterator<char>(sad)), std::istreambuf_iterator<char>());
    // The quotes belong to the search text, so the complete attribute value is matched and not a
    // part of a longer name.
    const std::string bare = "\"kivoValidDeviceComponent.spd.xml\"";
    // Fatal, because replace throws when it is given npos as its position.
    ASSERT_NE(text.find(bare), std::string::npos);
    text.replace(text.find(bare), bare.size(),
                 "\"/kivoFileSystem/Zel2_2_2/DomainManagerXML/kivoValidDeviceComponent.spd.xml\"");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the radio reads it.
    std::ofstream(elsewhere + "/elsewhere.sad.xml") << text;
  }
  ASSERT_EQ(utilities->createKivoFileSystem(true, results), 0u);
  CF::StringSequence files;
  EXPECT_EQ(AppInstallUtilities::collectLocalFileNames(
                "/kivoFileSystem/Zel2_2_2/ElsewhereXML/elsewhere.sad.xml", files, results),
            0u);
  // A set merges repeated names, so the count of 1 below means that a file was found, not that it
  // was listed once.
  std::set<std::string> names;
  for (CORBA::ULong i = 0; i < files.length(); ++i) names.insert(files[i].in());
  const std::string beside = "/kivoFileSystem/Zel2_2_2/DomainManagerXML/";
  // Had the SPD's relative names been resolved against the SAD, the last three would appear under
  // ElsewhereXML and their count here would be 0.
  for (const char* file : {"kivoValidDeviceComponent.spd.xml", "kivoValidComponent.prf.xml",
                           "kivoValidComponent.scd.xml", "kivoValidDeviceComponent.exe"})
    EXPECT_EQ(names.count(beside + file), 1u) << file;
  EXPECT_EQ(utilities->cleanupKivoFileSystem(true, results), 0u);
}

TEST_F(AppInstallUtilitiesRadioTest, WhatAHelperLeavesGoesWithIt) {
  const int before = LiveServants::count();
  auto helper = std::make_unique<AppInstallUtilities>();
  helper->setDomainManagerInterface(domainManager);
  CF::DeviceManager_var deviceManager;
  ASSERT_EQ(helper->registerKivoTestDeviceManager(deviceManager, true, "", results), 0u);
  ASSERT_EQ(helper->createKivoFileSystem(true, results), 0u);
  EXPECT_EQ(AppInstallUtilities::setInstallAppMode(helper->kivoFileSystem(), results), 0u);
  // Nothing was unregistered or unmounted by hand, so the destructor alone has to take back the
  // registration, the mount and the servants.
  helper.reset();
  // The test's own _var still holds the reference, which is enough to compare it with the domain's
  // list after the helper has gone.
  EXPECT_FALSE(registered(deviceManager.in()));
  EXPECT_FALSE(fileManager.isMounted(AppInstallUtilities::kMountPoint, results));
  EXPECT_TRUE(liveServantsBackTo(before));
}

TEST_F(AppInstallUtilitiesRadioTest, StatusesAreKeptAndLogged) {
  // A status of 0 means success and is neither kept nor logged.
  utilities->pushStatus(0);
  EXPECT_TRUE(utilities->statusList().empty());
  EXPECT_TRUE(capture.lines().empty());
  utilities->pushStatus(Codes::kNoKivoFileSystem);
  EXPECT_EQ(utilities->statusList(), std::vector<unsigned long>{Codes::kNoKivoFileSystem});
  // Fatal, as the next checks read the first line; exactly one line also shows that the status was
  // not logged twice.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, CLogMsg::ERR);
  EXPECT_EQ(capture.lines()[0].text,
            "An implementation could not be created for the KivoFileSystem.");
}

}  // namespace
