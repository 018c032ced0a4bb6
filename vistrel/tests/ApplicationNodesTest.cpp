// Application factories and applications on the simulated radio: installApplication with the
// exception texts of the Core Framework, the factory and application listings with the four
// component lists, create, and uninstall through the selection command.
#include "SourceRoot.h"
#include <CF.hh>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BrowserRadio.h"
#include "MenuCommand.h"
#include "NodeKind.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

const std::vector<std::string> kDomain = {"SimRadio", "DomainManager (DomainManager)"};
// The assembly's path as the DomainManager gets it: SetUp writes the file under "/PseudoWaveform"
// on the data file system, and "/data" in front names that file system's mount.
const char* const kSad = "/data/PseudoWaveform/PseudoWaveform.sad.xml";

class ApplicationNodesTest : public BrowserRadioTest {
 protected:
  void SetUp() override {
    BrowserRadioTest::SetUp();
    // The pseudo waveform's profiles, as the station keeps them, copied onto the radio.
    const fs::path source = fs::path(KIVO_SOURCE_ROOT) /
                            "simradio/data/station/Target2_2_2/PseudoWaveform/XML";
    CF::FileSystem_var data = dataFileSystem();
    data->mkdir("/PseudoWaveform");
    // The iterator does not descend into subdirectories, so the profiles must lie directly in the
    // source directory. Binary mode keeps their bytes unchanged.
    for (const auto& entry : fs::directory_iterator(source)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      writeFile(data.in(), "/PseudoWaveform/" + entry.path().filename().string(), bytes.str());
    }
    showRadio();
    expand({"SimRadio"});
  }
  // Finds the item afresh by its texts, for use after a command that may have rebuilt the tree and
  // deleted the item held before.
  TreeItem* domain() { return find(tree_->rootItem(), kDomain); }
  // Cuts each child's text after its first colon and space, so that order can be checked without
  // the values: "Name: X" gives "Name:", while "Query" stays whole.
  static std::vector<std::string> labels(const TreeItem* item) {
    Texts result;
    for (const auto& text : texts(item)) {
      const size_t colon = text.find(": ");
      result.push_back(colon == std::string::npos ? text : text.substr(0, colon + 1));
    }
    return result;
  }
};

// Takes one waveform through its whole life on the radio. The steps build on each other: the
// factory's name and reference, saved midway, are what the uninstall at the end chooses.
TEST_F(ApplicationNodesTest, InstallListCreateAndUninstall) {
  TreeItem* dm = expand(kDomain);
  EXPECT_TRUE(texts(dm->childWithText("ApplicationFactoriesSequence")).empty());
  tree_->Select(dm);
  // One answer for each of the three install commands, in this order: a missing file, an existing
  // profile of the wrong kind, and the assembly itself.
  op_.textAnswers = {"/data/PseudoWaveform/NoSuch.sad.xml",
                     "/data/PseudoWaveform/PseudoWaveformResource.prf.xml", kSad};
  tree_->Command(MenuCommand::kInstallApplication);
  EXPECT_EQ(op_.lastText(), "InvalidFileName Exception");
  EXPECT_EQ(op_.lastCaption(), "CF::Exception");
  tree_->Command(MenuCommand::kInstallApplication);
  EXPECT_EQ(op_.lastText(), "InvalidProfile Exception");
  tree_->Command(MenuCommand::kInstallApplication);
  // The two failures opened one box each, so a third box would mean that the good install failed
  // too; its text is then printed.
  ASSERT_EQ(op_.boxes.size(), 2u) << op_.lastCaption() << " " << op_.lastText();
  dm = domain();
  EXPECT_TRUE(dm->childWithText("ApplicationFactoriesSequence")->childrenMarker());

  TreeItem* factories = dm->childWithText("ApplicationFactoriesSequence");
  tree_->Expanding(factories);
  ASSERT_EQ(factories->children().size(), 1u);
  TreeItem* factory = factories->child(0);
  EXPECT_EQ(factory->node()->kind(), NodeKind::kApplicationFactory);
  EXPECT_TRUE(factory->childrenMarker());
  const std::string name = factory->text();
  // The duplicated reference and the copied name do not depend on the factory's item, which a
  // later refresh may delete before the uninstall needs them.
  CORBA::Object_var factoryObject = CORBA::Object::_duplicate(factory->node()->object());
  tree_->Expanding(factory);
  EXPECT_EQ(labels(factory), (Texts{"Name:", "Profile:", "Identifier:"}));
  EXPECT_EQ(factory->child(0)->text(), "Name: " + name);

  tree_->Select(factory);
  op_.textAnswers = {"Browsed"};
  tree_->Command(MenuCommand::kCreateApplication);
  ASSERT_EQ(op_.boxes.size(), 2u) << op_.lastCaption() << " " << op_.lastText();

  // Expanding the domain may replace its children, so ApplicationSequence is looked up after this
  // call and not before.
  tree_->Expanding(dm);
  TreeItem* applications = dm->childWithText("ApplicationSequence");
  EXPECT_TRUE(applications->childrenMarker());
  tree_->Expanding(applications);
  ASSERT_EQ(applications->children().size(), 1u);
  TreeItem* application = applications->child(0);
  EXPECT_EQ(application->node()->kind(), NodeKind::kApplication);
  tree_->Expanding(application);
  EXPECT_EQ(
      labels(application),
      (Texts{"Name:", "Profile:", "Identifier:", "ComponentNamingContexts", "ComponentProcessIds",
             "ComponentDevices", "ComponentImplementations", "Query"}));
  // Each list must offer the expand button before it is expanded and hold at least one entry
  // afterwards; how many depends on the waveform.
  for (const char* list : {"ComponentNamingContexts", "ComponentProcessIds", "ComponentDevices",
                           "ComponentImplementations"}) {
    TreeItem* item = application->childWithText(list);
    EXPECT_TRUE(item->childrenMarker()) << list;
    tree_->Expanding(item);
    EXPECT_FALSE(item->children().empty()) << list;
  }
  // "<processId> - <componentId>", "<deviceId> - <componentId>"
  EXPECT_NE(application->childWithText("ComponentProcessIds")->child(0)->text().find(" - "),
            std::string::npos);
  // This also fixes the order of the two parts: the component's identifier, which begins with
  // "DCE:" here, follows the separator.
  EXPECT_NE(application->childWithText("ComponentDevices")->child(0)->text().find(" - DCE:"),
            std::string::npos);

  // The application releases itself on confirmation; the factory is then uninstalled through
  // the domain's selection command.
  tree_->Select(application);
  op_.answers = {true};
  tree_->Command(MenuCommand::kResourceReleaseObject);
  CF::DomainManager_var manager = domainManager();
  // Asks the radio and not the tree, so an outdated item cannot decide the result.
  EXPECT_EQ(CF::DomainManager::ApplicationSequence_var(manager->applications())->length(), 0u);

  tree_->Select(dm);
  // Plays the operator in the selection dialog: it checks that factories are what is offered, then
  // hands over a node built from the saved name and reference. Returning true means that a choice
  // was made.
  op_.selectObject = [&](const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) {
    EXPECT_EQ(root->kind(), NodeKind::kApplicationFactorySequence);
    chosen =
        std::make_unique<CTreeNode>(name, factoryObject.in(), false, NodeKind::kApplicationFactory);
    return true;
  };
  tree_->Command(MenuCommand::kUninstallApplication);
  EXPECT_EQ(
      CF::DomainManager::ApplicationFactorySequence_var(manager->applicationFactories())->length(),
      0u);
  // Filtered by caption because the boxes of the two refused installs, captioned "CF::Exception",
  // are still recorded.
  EXPECT_EQ(op_.withCaption("CORBA::Exception").size(), 0u) << op_.lastText();
}

// A log service is neither a device manager nor a factory, so one wrong choice serves both
// commands, and each must refuse it with its own text.
TEST_F(ApplicationNodesTest, TheWrongChoiceIsRefusedAndNothingIsCalled) {
  TreeItem* dm = expand(kDomain);
  tree_->Select(dm);
  CORBA::Object_var log = resolve("SimRadio/LogService");
  op_.selectObject = [&](const CTreeNode*, std::unique_ptr<CTreeNode>& chosen) {
    chosen = std::make_unique<CTreeNode>("LogService", log.in(), false, NodeKind::kLogService);
    return true;
  };
  // Counted beforehand so that the radio itself can show that no device manager was unregistered.
  const size_t managers =
      CF::DomainManager::DeviceManagerSequence_var(domainManager()->deviceManagers())->length();
  tree_->Command(MenuCommand::kUnregisterDeviceManager);
  EXPECT_EQ(op_.lastText(), "Selected item is not a DeviceManager");
  EXPECT_EQ(op_.lastCaption(), "Bad Choice");
  tree_->Command(MenuCommand::kUninstallApplication);
  EXPECT_EQ(op_.lastText(), "Selected item is not an ApplicationFactory");
  EXPECT_EQ(
      CF::DomainManager::DeviceManagerSequence_var(domainManager()->deviceManagers())->length(),
      managers);
  // Cancelled at the instruction: no selection dialog.
  op_.answers = {false};
  op_.selectObject = [](const CTreeNode*, std::unique_ptr<CTreeNode>&) {
    // ADD_FAILURE records the failure without leaving the lambda, which still returns false as a
    // cancelled dialog would.
    ADD_FAILURE() << "selection opened";
    return false;
  };
  tree_->Command(MenuCommand::kUnregisterDeviceManager);
  EXPECT_EQ(op_.lastCaption(), "unregisterDeviceManager");
  EXPECT_EQ(op_.lastText(),
            "Select the DeviceManager you'd like to unregister by double clicking on it.");
}

}  // namespace
