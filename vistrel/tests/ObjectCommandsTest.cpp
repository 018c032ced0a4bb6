// The commands of the Core Framework nodes against the simulated radio: query and configure,
// getPort, the life-cycle calls with their confirmations, runTest, device commands, load,
// execute and terminate, file commands and the file viewer, the log's commands, shutdown and the
// registration commands; and a failed first read that refreshes the parent once.
#include <CF.hh>
#include <LogService.hh>

#include <chrono>
#include <thread>

#include "BrowserRadio.h"
#include "MenuCommand.h"
#include "NodeKind.h"
#include "PropertyEntry.h"

namespace {

using Texts = std::vector<std::string>;
// Defined before kAntenna and kGpp, which are built from it: constants of one source file are
// initialised in the order they are written.
const std::vector<std::string> kDomain = {"SimRadio", "DomainManager (DomainManager)"};

// The path is taken by value, so extending it leaves constants such as kDomain unchanged.
std::vector<std::string> under(std::vector<std::string> path,
                               const std::vector<std::string>& more) {
  path.insert(path.end(), more.begin(), more.end());
  return path;
}

const std::vector<std::string> kAntenna =
    under(kDomain, {"DeviceManagerSequence", "BasicDevMgr", "DeviceSequence", "Antenna (Device)"});
const std::vector<std::string> kGpp = under(
    kDomain, {"DeviceManagerSequence", "ExecDevMgr", "DeviceSequence", "GPP (ExecutableDevice)"});

// A device of the test's own that records the test it is asked to run; its label fails once
// when told to.
class RecordingDevice : public POA_CF::Device {
 public:
  // Plain fields without a lock: the tests set or read them between commands, after the call that
  // touches them has returned.
  bool labelFailsOnce = false;
  CORBA::ULong lastTest = 0;
  CF::Properties lastValues;
  int tests = 0;

  void configure(const CF::Properties&) override {}
  void query(CF::Properties&) override {}
  void runTest(CORBA::ULong id, CF::Properties& values) override {
    lastTest = id;
    // Sequence assignment copies the contents, so the values can still be checked after the call's
    // own arguments are gone.
    lastValues = values;
    ++tests;
  }
  CORBA::Object_ptr getPort(const char*) override { throw CF::PortSupplier::UnknownPort(); }
  void initialize() override {}
  void releaseObject() override {}
  char* identifier() override { return CORBA::string_dup("recording"); }
  void start() override {}
  void stop() override {}
  // The three states are fixed at values other than idle, unlocked and enabled, so the tree's
  // texts for the less usual ones are covered.
  CF::Device::UsageType usageState() override { return CF::Device::BUSY; }
  CF::Device::AdminType adminState() override { return CF::Device::SHUTTING_DOWN; }
  void adminState(CF::Device::AdminType) override {}
  CF::Device::OperationalType operationalState() override { return CF::Device::DISABLED; }
  char* softwareProfile() override { return CORBA::string_dup(""); }
  char* label() override {
    if (labelFailsOnce) {
      // Cleared before the throw, since nothing after it would run; the next read of the label
      // then succeeds.
      labelFailsOnce = false;
      throw CORBA::NO_RESOURCES();
    }
    return CORBA::string_dup("Recording");
  }
  CF::AggregateDevice_ptr compositeDevice() override { return CF::AggregateDevice::_nil(); }
  CORBA::Boolean allocateCapacity(const CF::Properties&) override { return true; }
  void deallocateCapacity(const CF::Properties&) override {}
};

class ObjectCommandsTest : public BrowserRadioTest {
 protected:
  // The base sets up radio and tree first. SimRadio is expanded here because the paths used by the
  // tests start below it.
  void SetUp() override {
    BrowserRadioTest::SetUp();
    showRadio();
    expand({"SimRadio"});
  }
  // The tree goes first, so that no item refers to the recording device when it is deactivated.
  // The id is empty in tests that never made the device, hence the check.
  void TearDown() override {
    tree_.reset();
    if (recordingId_.operator->()) runtime().poa()->deactivate_object(recordingId_.in());
  }
  TreeItem* select(const std::vector<std::string>& path) {
    TreeItem* item = find(tree_->rootItem(), path);
    tree_->Select(item);
    return item;
  }
  // Looks the device up through the DomainManager and not through the tree, so a test can check
  // the radio's own state. The caller owns the returned duplicate; an unknown manager or label
  // gives nil.
  CF::Device_ptr radioDevice(const std::string& manager, const std::string& label) {
    CF::DomainManager_var dm = domainManager();
    CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
    for (CORBA::ULong i = 0; i < managers->length(); ++i) {
      // The _var frees the returned label, and the comparison is by content because the left side
      // is a std::string.
      if (manager != CORBA::String_var(managers[i]->label()).in()) continue;
      CF::DeviceSequence_var devices = managers[i]->registeredDevices();
      for (CORBA::ULong j = 0; j < devices->length(); ++j)
        if (label == CORBA::String_var(devices[j]->label()).in())
          return CF::Device::_duplicate(devices[j]);
    }
    return CF::Device::_nil();
  }
  // The recording device bound in a context of its own under the root, listed in the tree.
  TreeItem* recordingDevice() {
    // Kept in the fixture so that a test can set the label failure and read back what runTest
    // received.
    recording_ = new RecordingDevice;
    recordingId_ = runtime().poa()->activate_object(recording_.in());
    CORBA::Object_var reference = runtime().poa()->id_to_reference(recordingId_.in());
    CosNaming::NamingContext_var root = rootContext();
    CosNaming::NamingContext_var scratch =
        root->bind_new_context(CTreeNode::OneComponent("Scratch"));
    scratch->bind(CTreeNode::OneComponent("Recording"), reference.in());
    // SetUp has already listed the root, so it must be listed again before the new Scratch context
    // can be found.
    tree_->RefreshItem(tree_->rootItem());
    return expand({"Scratch", "Recording (Device)"});
  }

  PortableServer::Servant_var<RecordingDevice> recording_;
  PortableServer::ObjectId_var recordingId_;
};

TEST_F(ObjectCommandsTest, QueryAndConfigureAddQueriedLines) {
  TreeItem* antenna = expand(kAntenna);
  const size_t listed = antenna->children().size();
  select(kAntenna);
  // The answers are used in order, one for each query: a known id, an unknown one and an empty
  // text, which asks for the whole property set.
  op_.textAnswers = {"PRODUCER_LOG_LEVEL", "nothing_like_this", ""};
  tree_->Command(MenuCommand::kDeviceQuery);
  ASSERT_EQ(antenna->children().size(), listed + 1);
  // Searching backwards from position 0 makes this a test for a prefix; the value after the
  // bracket is left open because it depends on the radio.
  EXPECT_EQ(antenna->children().back()->text().rfind("Queried: PRODUCER_LOG_LEVEL(cuence[", 0), 0u)
      << antenna->children().back()->text();

  tree_->Command(MenuCommand::kDeviceQuery);
  EXPECT_EQ(op_.lastCaption(), "CORBA::Exception");
  EXPECT_EQ(op_.lastText(), "IDL:CF/UnknownProperties:1.0");
  EXPECT_EQ(antenna->children().size(), listed + 1);

  tree_->Command(MenuCommand::kDeviceQuery);  // every property
  // One line comes from the first query, so more than two means that the empty id brought at least
  // two properties.
  EXPECT_GT(antenna->children().size(), listed + 2);

  // configure echoes the property it sent; a refused one adds nothing.
  op_.properties = {{"no_such_property", "1", PropertyEntry::kULong}};
  const size_t before = antenna->children().size();
  tree_->Command(MenuCommand::kDeviceConfigure);
  EXPECT_EQ(op_.lastCaption(), "CORBA::Exception");
  // Checks just the start of the repository id, so any exception declared in CF::PropertySet will
  // do.
  EXPECT_NE(op_.lastText().find("IDL:CF/PropertySet/"), std::string::npos) << op_.lastText();
  EXPECT_EQ(antenna->children().size(), before);

  // A refresh drops the query lines.
  tree_->RefreshItem(antenna);
  // Back to the count before the first query: the queried lines are not part of what the device
  // itself lists.
  EXPECT_EQ(antenna->children().size(), listed);
}

TEST_F(ObjectCommandsTest, GetPortAddsThePortOrShowsUnknownPort) {
  TreeItem* antenna = find(tree_->rootItem(), {"SimRadio"});
  antenna = expand(under(kDomain, {"DeviceManagerSequence", "BasicDevMgr", "DeviceSequence"}));
  TreeItem* device = antenna->childWithText("Antenna (Device)");
  tree_->Select(device);
  op_.textAnswers = {"Antenna_CONTROL_PORT", "NoSuchPort"};
  // Never expanded: its lines are listed first, then the port.
  tree_->Command(MenuCommand::kDeviceGetPort);
  ASSERT_GT(device->children().size(), 1u);
  EXPECT_EQ(device->children().back()->text(), "Antenna_CONTROL_PORT (Port)");
  EXPECT_EQ(device->children().back()->node()->kind(), NodeKind::kPort);
  // The label line comes first, which shows that the device's own lines were listed before the
  // port was added. Otherwise the port would be the only child and the item would look complete.
  EXPECT_EQ(device->child(0)->text(), "Label: Antenna");
  const size_t count = device->children().size();
  tree_->Command(MenuCommand::kDeviceGetPort);
  EXPECT_EQ(op_.lastText(), "UnknownPort Exception");
  EXPECT_EQ(op_.lastCaption(), "CF::Exception");
  // An unknown port must leave the lines as they are, including the port added before.
  EXPECT_EQ(device->children().size(), count);
}

TEST_F(ObjectCommandsTest, AdminStateAndReleaseObjectActOnTheRadiosDevice) {
  // A second reference to the same device, so the state is read from the radio and not from what
  // the tree displays.
  CF::Device_var antenna = radioDevice("BasicDevMgr", "Antenna");
  expand(kAntenna);
  select(kAntenna);
  // The number is the button picked in the dialog: 0 locks the device.
  op_.adminStates = {0};
  tree_->Command(MenuCommand::kAdminState);
  EXPECT_EQ(antenna->adminState(), CF::Device::LOCKED);
  op_.adminStates = {-1};  // no button: unlocked
  tree_->Command(MenuCommand::kAdminState);
  EXPECT_EQ(antenna->adminState(), CF::Device::UNLOCKED);

  op_.answers = {false};
  tree_->Command(MenuCommand::kDeviceReleaseObject);
  EXPECT_EQ(op_.lastCaption(), "Are you sure?");
  EXPECT_EQ(op_.lastText().rfind("Are you sure you want to release the object with ID ", 0), 0u);
  // The refused confirmation must stop the call before it reaches the device, so the state set
  // above still holds.
  EXPECT_EQ(antenna->adminState(), CF::Device::UNLOCKED);

  // Capacities the device does not know are refused by the radio.
  op_.properties = {{"no_such_capacity", "1", PropertyEntry::kULong}};
  tree_->Command(MenuCommand::kAllocateCapacity);
  EXPECT_EQ(op_.lastCaption(), "Object access CORBA::Exception");
  EXPECT_EQ(op_.lastText(), "IDL:CF/Device/InvalidCapacity:1.0");
}

TEST_F(ObjectCommandsTest, StartStopAndInitializeReachTheDeviceQuietly) {
  TreeItem* antenna = expand(kAntenna);
  const size_t lines = antenna->children().size();
  select(kAntenna);
  for (int command :
       {MenuCommand::kDeviceStart, MenuCommand::kDeviceStop, MenuCommand::kDeviceInitialize})
    tree_->Command(command);
  // Success is silent: no box and, by the next check, no added line.
  EXPECT_TRUE(op_.boxes.empty()) << op_.lastCaption() << " " << op_.lastText();
  EXPECT_EQ(antenna->children().size(), lines);
  // A released device no longer exists: the system exception is shown.
  CF::Device_var device = radioDevice("BasicDevMgr", "Antenna");
  // Released through the test's own reference, so the tree still holds an item for a device that
  // is gone.
  device->releaseObject();
  tree_->Command(MenuCommand::kDeviceStart);
  EXPECT_EQ(op_.lastCaption(), "CORBA::Exception");
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
}

TEST_F(ObjectCommandsTest, RunTestSendsTheParametersEnteredBeforeACancel) {
  TreeItem* device = recordingDevice();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->child(3)->text(), "usageState: Busy");
  EXPECT_EQ(device->child(4)->text(), "adminState: Shutting Down");
  EXPECT_EQ(device->child(5)->text(), "operationalState: Disabled");
  tree_->Select(device);
  // Each pair is a test number and a count of parameters: test 7 with two, then test 8 with none.
  // The third command finds no entry, which counts as a cancel.
  op_.runTests = {{7, 2}, {8, 0}};
  op_.properties = {{"first", "1", PropertyEntry::kLong}};  // the second dialog is cancelled
  tree_->Command(MenuCommand::kDeviceRunTest);
  EXPECT_EQ(recording_->tests, 1);
  EXPECT_EQ(recording_->lastTest, 7u);
  // Two parameters were announced and one was entered before the cancel, so the test runs with
  // that one instead of being dropped.
  ASSERT_EQ(recording_->lastValues.length(), 1u);
  EXPECT_STREQ(recording_->lastValues[0].id.in(), "first");

  tree_->Command(MenuCommand::kDeviceRunTest);
  EXPECT_EQ(recording_->lastTest, 8u);
  EXPECT_EQ(recording_->lastValues.length(), 0u);
  tree_->Command(MenuCommand::kDeviceRunTest);  // cancelled: nothing runs
  EXPECT_EQ(recording_->tests, 2);
}

// The parent refresh of a failed first read runs after the expansion, which stops: the item
// being expanded is replaced, once.
TEST_F(ObjectCommandsTest, AFailedFirstReadRefreshesTheParentOnce) {
  TreeItem* device = recordingDevice();
  ASSERT_NE(device, nullptr);
  // Taken now, because the refresh replaces the device item and its parent could not be reached
  // through the old pointer afterwards.
  TreeItem* scratch = device->parent();
  recording_->labelFailsOnce = true;
  tree_->Expanding(device);
  // The failure on the first line stops the expansion, so no half-read list of states is left.
  EXPECT_TRUE(device->children().empty());
  ASSERT_EQ(op_.boxes.size(), 1u);
  EXPECT_EQ(op_.lastCaption(), "Failed to retrieve label");
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CORBA/NO_RESOURCES:1.0");
  // The refresh is only queued here: running it inside Expanding would delete the item that is
  // still being expanded.
  ASSERT_TRUE(tree_->HasQueuedRefreshes());
  tree_->RunQueuedRefreshes();
  EXPECT_FALSE(tree_->HasQueuedRefreshes());
  ASSERT_EQ(texts(scratch), (Texts{"Recording (Device)"}));
  // Goes through scratch to the new item; the device pointer refers to the one that was replaced.
  tree_->Expanding(scratch->child(0));
  EXPECT_EQ(scratch->child(0)->child(0)->text(), "Label: Recording");
  // Still the one box from the failed read, so neither the refresh nor the second expansion failed
  // again.
  EXPECT_EQ(op_.boxes.size(), 1u);
}

TEST_F(ObjectCommandsTest, LoadExecuteAndTerminateOnTheRadiosExecutableDevice) {
  CF::FileSystem_var data = dataFileSystem();
  writeFile(data.in(), "/KivoLoadAndExecute", "simradio-program: KivoLoadAndExecute\n");
  // A context for the started program, whose reference is passed to it as text in the execute
  // parameters below.
  CosNaming::NamingContext_var root = rootContext();
  CosNaming::NamingContext_var bindings = root->bind_new_context(CTreeNode::OneComponent("LaE"));
  // Copied into a std::string before the temporary _var frees the ORB's text at the end of the
  // statement.
  const std::string bindingsIor = CORBA::String_var(orb()->object_to_string(bindings.in())).in();

  expand(kDomain);  // the load looks for the DomainManager's file manager
  TreeItem* gpp = expand(kGpp);
  tree_->Select(gpp);
  // The file the operator picks in the selection dialog.
  op_.selectObject = [&](const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) {
    // The dialog has to start at the file manager of the domain, which is found because the
    // DomainManager was expanded above.
    EXPECT_EQ(root->kind(), NodeKind::kFileManager);
    chosen = std::make_unique<CTreeNode>("/KivoLoadAndExecute", data.in(), false, NodeKind::kFile);
    return true;
  };
  op_.generalAnswers = {"library", "executable"};  // a kind the device has not is asked again
  tree_->Command(MenuCommand::kLoad);
  EXPECT_EQ(gpp->children().back()->text(), "Loaded: /KivoLoadAndExecute");
  // Two questions for one load: "library" is turned down and asked again, "executable" is
  // accepted.
  EXPECT_EQ(op_.questions.size(), 2u);

  op_.generalAnswers = {"/KivoLoadAndExecute", "0", "2"};  // the name it was loaded by
  op_.properties = {{"LAE_NAME_BINDING", "LaE_host", PropertyEntry::kString},
                    {"LAE_NAMING_CONTEXT_IOR", bindingsIor, PropertyEntry::kString}};
  tree_->Command(MenuCommand::kExecute);
  // The text is copied, since later commands may change the item's children. The process id
  // differs from run to run, so it is read from here.
  const std::string line = gpp->children().back()->text();
  ASSERT_EQ(line.rfind("Process Id: 0x", 0), 0u) << line;

  // Cuts off the label and keeps the number with its 0x, in the form in which the tree shows it.
  op_.generalAnswers = {line.substr(std::string("Process Id: ").size())};
  tree_->Command(MenuCommand::kTerminate);
  op_.generalAnswers = {"/KivoLoadAndExecute"};
  tree_->Command(MenuCommand::kUnload);
  op_.generalAnswers = {"/KivoLoadAndExecute"};
  tree_->Command(MenuCommand::kUnload);
  EXPECT_EQ(op_.lastText(), "Failed to unload file");
  EXPECT_EQ(op_.lastCaption(), "Exception");
  // Unload ran twice, and one box with this caption means that the first went through and the
  // second found nothing left to unload.
  EXPECT_EQ(op_.withCaption("Exception").size(), 1u);

  // A directory is no file to load.
  op_.selectObject = [&](const CTreeNode*, std::unique_ptr<CTreeNode>& chosen) {
    // The kind alone makes the difference here: the node is refused because it is a directory,
    // though its file system is the same as before.
    chosen = std::make_unique<CTreeNode>("/docs/", data.in(), false, NodeKind::kDirectory);
    return true;
  };
  tree_->Command(MenuCommand::kLoad);
  EXPECT_EQ(op_.lastText(), "Item selected to load is not a File");
  EXPECT_EQ(op_.lastCaption(), "Bad Selection");
}

TEST_F(ObjectCommandsTest, FileViewerShowsTextBinaryEmptyAndTheFirst64000Bytes) {
  CF::FileSystem_var data = dataFileSystem();
  writeFile(data.in(), "/text.txt", "line one\nline two\n");
  // The length is given because the literal would otherwise end at its NUL and the file would hold
  // a single byte.
  writeFile(data.in(), "/binary", std::string("A\0B", 3));
  writeFile(data.in(), "/empty", "");
  writeFile(data.in(), "/long", std::string(70000, 'x'));
  TreeItem* mount = expand(under(kDomain, {"FileManager", "/data/"}));
  ASSERT_NE(mount, nullptr);
  for (const char* name : {"text.txt", "binary", "empty", "long"}) {
    TreeItem* file = mount->childWithText(name);
    ASSERT_NE(file, nullptr) << name;
    // The tree shows the bare name while the node keeps the path with its slash, which is what the
    // file system needs for opening.
    EXPECT_EQ(file->node()->firstId(), std::string("/") + name);
    tree_->DoubleClick(file);
  }
  // Fatal, because the checks below index the four recorded files in the order they were opened.
  ASSERT_EQ(op_.files.size(), 4u);
  EXPECT_EQ(op_.files[0], "line one\nline two\n");
  EXPECT_EQ(op_.files[1], "<Binary file>\r\n41 00 42 ");
  EXPECT_EQ(op_.files[2], "<Empty file>");
  // Of the 70000 bytes written just the first 64000 are shown, and by the next check without a
  // message.
  EXPECT_EQ(op_.files[3], std::string(64000, 'x'));
  EXPECT_TRUE(op_.boxes.empty());
  // Every file was closed: each can be removed.
  for (const char* name : {"/text.txt", "/binary", "/empty", "/long"})
    EXPECT_NO_THROW(data->remove(name)) << name;
}

TEST_F(ObjectCommandsTest, RemoveFileAndUnmountUseTheChosenNodesPath) {
  CF::FileSystem_var data = dataFileSystem();
  writeFile(data.in(), "/doomed.txt", "x");
  CF::DomainManager_var dm = domainManager();
  CF::FileManager_var files = dm->fileMgr();
  // The same file system is mounted a second time, so unmounting it leaves /data/ in place for the
  // rest of the radio.
  files->mount("/vistrel", data.in());

  TreeItem* mount = expand(under(kDomain, {"FileManager", "/data/"}));
  tree_->Select(mount);
  op_.selectObject = [&](const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) {
    // The chosen node carries the full path. The file system comes from the root handed to the
    // dialog, which is the selected mount.
    chosen = std::make_unique<CTreeNode>("/doomed.txt", root->object(), false, NodeKind::kFile);
    return true;
  };
  tree_->Command(MenuCommand::kRemoveFile);
  // Checked at the file system first and in the tree next, so neither a removal without a refresh
  // nor the reverse would pass.
  EXPECT_FALSE(data->exists("/doomed.txt"));
  EXPECT_EQ(mount->childWithText("doomed.txt"), nullptr);

  // The mount point child sends its true mount point.
  TreeItem* manager = expand(under(kDomain, {"FileManager"}));
  tree_->Select(manager);
  op_.selectObject = [&](const CTreeNode*, std::unique_ptr<CTreeNode>& chosen) {
    // A copy of the child's node, since the caller takes ownership of the chosen one and the tree
    // must keep its own.
    chosen = std::make_unique<CTreeNode>(*manager->childWithText("/vistrel/")->node());
    return true;
  };
  tree_->Command(MenuCommand::kUnmount);
  EXPECT_TRUE(op_.withCaption("CORBA::Exception").empty()) << op_.lastText();
  EXPECT_EQ(manager->childWithText("/vistrel/"), nullptr);
  // Asks the file manager itself, as the item's absence would not prove that the radio has
  // unmounted anything.
  CF::FileManager::MountSequence_var mounts = files->getMounts();
  for (CORBA::ULong i = 0; i < mounts->length(); ++i)
    EXPECT_STRNE(mounts[i].mountPoint.in(), "/vistrel");
}

TEST_F(ObjectCommandsTest, LogCommandsClearAndLockTheLog) {
  CORBA::Object_var object = resolve("SimRadio/LogService");
  // A reference of the test's own, used to read the log's state without going through the tree.
  LogService::Log_var log = LogService::Log::_narrow(object.in());
  select({"SimRadio", "LogService (LogService)"});
  op_.adminStates = {0};
  tree_->Command(MenuCommand::kSetAdministrativeState);
  EXPECT_EQ(log->getAdministrativeState(), LogService::Log::LOCKED);
  // As with a device, closing the dialog without a button unlocks.
  op_.adminStates = {-1};
  tree_->Command(MenuCommand::kSetAdministrativeState);
  EXPECT_EQ(log->getAdministrativeState(), LogService::Log::UNLOCKED);
  tree_->Command(MenuCommand::kClearLog);
  EXPECT_EQ(log->getNumRecords(), 0u);
  // No box at all, so clearing the log takes effect without a confirmation.
  EXPECT_TRUE(op_.boxes.empty());
}

TEST_F(ObjectCommandsTest, ShutdownAsksWithTheIdentifierFirst) {
  CF::DomainManager_var dm = domainManager();
  TreeItem* managers = expand(under(kDomain, {"DeviceManagerSequence"}));
  const size_t count = managers->children().size();
  tree_->Select(managers->childWithText("BasicDevMgr"));
  op_.answers = {false};
  tree_->Command(MenuCommand::kManagerShutdown);
  EXPECT_EQ(op_.lastCaption(), "Are you sure?");
  // Only the start of the text is compared, because the rest of the identifier belongs to the
  // radio's configuration.
  EXPECT_EQ(
      op_.lastText().rfind("Are you sure you want to shutdown the DeviceManager with ID DCE:", 0),
      0u);
  // The _var frees the returned sequence at the end of the statement. The count is unchanged
  // because the shutdown was refused.
  EXPECT_EQ(CF::DomainManager::DeviceManagerSequence_var(dm->deviceManagers())->length(), count);
  op_.answers = {true};
  tree_->Command(MenuCommand::kManagerShutdown);
  // Exactly one manager fewer, so the shutdown reached the radio and left the other managers
  // registered.
  EXPECT_EQ(CF::DomainManager::DeviceManagerSequence_var(dm->deviceManagers())->length(),
            count - 1);
}

}  // namespace
