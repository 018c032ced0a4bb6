// What the tree lists under the simulated radio's Core Framework objects: the DomainManager's
// nine children, a DeviceManager's seven, devices, services, file managers, file systems and
// directories, the log's eight lines and the query lines with the producer log levels.
#include <CF.hh>

#include "BrowserRadio.h"
#include "NodeKind.h"

namespace {

using Texts = std::vector<std::string>;

// Each test starts with the radio shown and SimRadio expanded, so the paths below it can be
// expanded at once.
class CoreFrameworkNodesTest : public BrowserRadioTest {
 protected:
  void SetUp() override {
    BrowserRadioTest::SetUp();
    showRadio();
    expand({"SimRadio"});
  }
  static std::string firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }
  // Reduces "Label: BasicDevMgr" to "Label:" so that the lines and their order can be compared
  // without values that differ between objects. A text without a colon and space, such as
  // "FileSystem", is kept whole.
  static Texts labels(const TreeItem* item) {
    Texts result;
    for (const auto& text : texts(item)) {
      const size_t colon = text.find(": ");
      result.push_back(colon == std::string::npos ? text : text.substr(0, colon + 1));
    }
    return result;
  }
};

const std::vector<std::string> kDomain = {"SimRadio", "DomainManager (DomainManager)"};

// The path is taken by value, so the shared kDomain is not changed: under(kDomain, {"Query"})
// returns a new path of three texts.
std::vector<std::string> under(std::vector<std::string> path,
                               const std::vector<std::string>& more) {
  path.insert(path.end(), more.begin(), more.end());
  return path;
}

TEST_F(CoreFrameworkNodesTest, DomainManagerShowsItsNineChildrenInOrder) {
  TreeItem* domain = expand(kDomain);
  ASSERT_NE(domain, nullptr);
  CORBA::Object_var object = resolve("SimRadio/DomainManager");
  CF::DomainManager_var dm = CF::DomainManager::_narrow(object.in());
  // The expected values are read from the DomainManager over CORBA, independently of the tree. The
  // String_var frees the returned string once the std::string has its copy.
  const std::string id = CORBA::String_var(dm->identifier()).in();
  const std::string profile = CORBA::String_var(dm->domainManagerProfile()).in();
  EXPECT_EQ(texts(domain),
            (Texts{"Identifier: " + id, "Profile: " + profile, "DeviceManagerSequence",
                   "ApplicationFactoriesSequence", "ApplicationSequence", "FileManager", "Query",
                   "IDM_Channel", "ODM_Channel"}));
  // What is expected of the child at one index: its node's kind and whether it shows an expand
  // button.
  struct Row {
    size_t index;
    int kind;
    bool marker;
  };
  // Index 1, the profile line, is left out, as its text is compared above. The factory and
  // application lists have no marker because nothing is installed yet.
  for (const Row& row :
       {Row{0, NodeKind::kLine, false}, Row{2, NodeKind::kDeviceManagerSequence, true},
        Row{3, NodeKind::kApplicationFactorySequence, false},
        Row{4, NodeKind::kApplicationSequence, false}, Row{5, NodeKind::kFileManager, true},
        Row{6, NodeKind::kQuery, true}, Row{7, NodeKind::kEventMonitor, true},
        Row{8, NodeKind::kEventMonitor, true}}) {
    EXPECT_EQ(domain->child(row.index)->node()->kind(), row.kind) << row.index;
    EXPECT_EQ(domain->child(row.index)->childrenMarker(), row.marker) << row.index;
  }
  EXPECT_TRUE(op_.boxes.empty());

  // A second expansion finds the monitors of the first.
  CORBA::Object_var idm = CORBA::Object::_duplicate(domain->child(7)->node()->object());
  tree_->Expanding(domain);
  // Compares the objects behind the references: the IDM monitor must be the same one after the
  // second expansion, and the ODM channel must have a monitor of its own.
  EXPECT_TRUE(domain->child(7)->node()->object()->_is_equivalent(idm.in()));
  EXPECT_FALSE(domain->child(8)->node()->object()->_is_equivalent(idm.in()));
}

TEST_F(CoreFrameworkNodesTest, DeviceManagerShowsItsSevenChildrenAndItsDevices) {
  TreeItem* managers = expand(under(kDomain, {"DeviceManagerSequence"}));
  Texts names = texts(managers);
  // Sorted first, so that the result does not depend on the order in which the radio lists its
  // device managers.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Texts{"BasicDevMgr", "ExecDevMgr", "PseudoDeviceManager"}));
  for (const auto& child : managers->children()) {
    EXPECT_EQ(child->node()->kind(), NodeKind::kDeviceManager);
    EXPECT_TRUE(child->childrenMarker());
  }
  TreeItem* basic = expand(under(kDomain, {"DeviceManagerSequence", "BasicDevMgr"}));
  EXPECT_EQ(labels(basic), (Texts{"Label:", "Identifier:", "Profile:", "ServiceSequence",
                                  "DeviceSequence", "FileSystem", "Query"}));
  EXPECT_EQ(basic->child(0)->text(), "Label: BasicDevMgr");
  EXPECT_FALSE(basic->child(3)->childrenMarker());  // no services
  EXPECT_EQ(basic->child(5)->node()->kind(), NodeKind::kFileSystem);

  TreeItem* devices =
      expand(under(kDomain, {"DeviceManagerSequence", "BasicDevMgr", "DeviceSequence"}));
  // Compared as listed, without sorting, so the order of these two devices matters here, unlike
  // that of the ExecDevMgr's devices below.
  EXPECT_EQ(texts(devices), (Texts{"Antenna (Device)", "FPGA (LoadableDevice)"}));
  TreeItem* execDevices =
      expand(under(kDomain, {"DeviceManagerSequence", "ExecDevMgr", "DeviceSequence"}));
  Texts exec = texts(execDevices);
  std::sort(exec.begin(), exec.end());
  EXPECT_EQ(exec, (Texts{"Chassis (Device)", "GPP (ExecutableDevice)"}));

  TreeItem* gpp = expand(under(kDomain, {"DeviceManagerSequence", "ExecDevMgr", "DeviceSequence",
                                         "GPP (ExecutableDevice)"}));
  EXPECT_EQ(texts(gpp).size(), 8u);
  EXPECT_EQ(labels(gpp), (Texts{"Label:", "Profile:", "Identifier:", "usageState:", "adminState:",
                                "operationalState:", "AggregateDevice", "Query"}));
  // Indexes 3 to 5 follow from the label list just checked; a line added before usageState would
  // shift all three.
  EXPECT_EQ(gpp->child(3)->text(), "usageState: Idle");
  EXPECT_EQ(gpp->child(4)->text(), "adminState: Unlocked");
  EXPECT_EQ(gpp->child(5)->text(), "operationalState: Enabled");
  EXPECT_TRUE(gpp->child(6)->childrenMarker());

  TreeItem* services =
      expand(under(kDomain, {"DeviceManagerSequence", "PseudoDeviceManager", "ServiceSequence"}));
  ASSERT_NE(services, nullptr);
  // The counterpart of BasicDevMgr, which has no services and so no marker: here at least one must
  // be listed.
  EXPECT_FALSE(services->children().empty());
  EXPECT_TRUE(op_.boxes.empty()) << op_.lastCaption() << " " << op_.lastText();
}

TEST_F(CoreFrameworkNodesTest, FileManagerShowsSizesRootAndMountsAndDirectoriesListTheLongerMatch) {
  CORBA::Object_var object = resolve("SimRadio/DomainManager");
  CF::DomainManager_var dm = CF::DomainManager::_narrow(object.in());
  CF::FileManager_var files = dm->fileMgr();
  CF::FileSystem_var data = dataFileSystem(files.in());
  data->mkdir("/docs");
  CF::File_var a = data->create("/docs/a.txt");
  // Closed without writing, since the listing needs only the names.
  a->close();
  CF::File_var b = data->create("/docs/b");
  b->close();

  TreeItem* manager = expand(under(kDomain, {"FileManager"}));
  ASSERT_NE(manager, nullptr);
  Texts shown = labels(manager);
  // Only the first three lines are fixed; the mounts after them are looked up by text. If there
  // were fewer than three, resize would pad with empty strings and the comparison would fail.
  shown.resize(3);
  EXPECT_EQ(shown, (Texts{"Total Size:", "Space Available:", "/"}));
  // Every mount (the radio's own and its device managers') follows, shown as a directory; the
  // node keeps the true mount point, which unmount sends.
  TreeItem* dataMount = manager->childWithText("/data/");
  ASSERT_NE(dataMount, nullptr);
  EXPECT_EQ(dataMount->node()->firstId(), "/data");
  EXPECT_EQ(dataMount->node()->kind(), NodeKind::kFileSystem);
  EXPECT_NE(manager->childWithText("/SimRadio/BasicDevMgr/"), nullptr);
  // Index 2 is "/", the file manager's own root, so its kind differs from that of the mounts
  // listed after it.
  EXPECT_EQ(manager->child(2)->node()->kind(), NodeKind::kFileManager);

  TreeItem* mounted = expand(under(kDomain, {"FileManager", "/data/"}));
  // at() throws on an empty list, so a mount that lists nothing fails the test here instead of
  // reading past the end.
  EXPECT_EQ(labels(mounted).at(0), "Size:");
  TreeItem* docs = mounted->childWithText("docs");
  ASSERT_NE(docs, nullptr);
  EXPECT_EQ(docs->node()->kind(), NodeKind::kDirectory);
  // The node's path is relative to the mounted file system, so "/data" does not appear in it. It
  // ends in a slash, and a file's name is added to that: "/docs/" and "a.txt" give "/docs/a.txt".
  EXPECT_EQ(docs->node()->firstId(), "/docs/");
  tree_->Expanding(docs);
  EXPECT_EQ(texts(docs), (Texts{"a.txt", "b"}));
  EXPECT_EQ(docs->child(0)->node()->firstId(), "/docs/a.txt");
  EXPECT_EQ(docs->child(0)->node()->kind(), NodeKind::kFile);
  EXPECT_FALSE(docs->child(0)->childrenMarker());

  // The file manager's own root lists the mounts as file systems.
  TreeItem* root = expand(under(kDomain, {"FileManager", "/"}));
  // The same mount reads "data/" here, without the leading slash it has in the manager's list, and
  // expanding it must lead to the same "docs".
  TreeItem* dataEntry = root->childWithText("data/");
  ASSERT_NE(dataEntry, nullptr);
  EXPECT_EQ(dataEntry->node()->kind(), NodeKind::kFileSystem);
  tree_->Expanding(dataEntry);
  EXPECT_NE(dataEntry->childWithText("docs"), nullptr);
  EXPECT_TRUE(op_.boxes.empty()) << op_.lastCaption() << " " << op_.lastText();
}

TEST_F(CoreFrameworkNodesTest, LogServiceShowsItsEightLines) {
  TreeItem* log = expand({"SimRadio", "LogService (LogService)"});
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(labels(log), (Texts{"Number of Records:", "Maximum Size:", "Current Size:",
                                "Next Record Id:", "Log Full Action:", "Availability Status:",
                                "Administrative State:", "Operational State:"}));
  // Only the last four lines have fixed values; for the first four, which are sizes, a count and
  // an id, the label is enough.
  EXPECT_EQ(log->child(4)->text(), "Log Full Action: Wrap");
  // Two conditions share this line, joined by a semicolon.
  EXPECT_EQ(log->child(5)->text(), "Availability Status: On Duty; Log Not Full");
  EXPECT_EQ(log->child(6)->text(), "Administrative State: Unlocked");
  EXPECT_EQ(log->child(7)->text(), "Operational State: Enabled");
  EXPECT_TRUE(op_.boxes.empty());
}

TEST_F(CoreFrameworkNodesTest, QueryListsThePropertiesAndTheProducerLogLevelsByName) {
  TreeItem* query = expand(under(kDomain, {"Query"}));
  ASSERT_NE(query, nullptr);
  TreeItem* levels = nullptr;
  // rfind from position 0 matches only at the start of the text, so whatever follows the
  // parenthesis does not matter. The loop runs on after a match, so the last one would win.
  for (const auto& child : query->children())
    if (child->text().rfind("PRODUCER_LOG_LEVEL(", 0) == 0) levels = child.get();
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->node()->kind(), NodeKind::kProducerLogLevel);
  EXPECT_TRUE(levels->childrenMarker());
  tree_->Expanding(levels);
  // Without this check an empty list would pass the loop below unnoticed.
  ASSERT_FALSE(levels->children().empty());
  for (const auto& level : levels->children()) {
    EXPECT_EQ(level->node()->kind(), NodeKind::kProducerLogLevel);
    // A level must show a name of its own; "Undefined" does not count as one.
    EXPECT_NE(level->text(), "Undefined");
  }
  EXPECT_TRUE(op_.boxes.empty());
}

}  // namespace
