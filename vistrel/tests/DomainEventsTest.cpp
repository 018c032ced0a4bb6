// The domain's events as the browser shows them: expanding the DomainManager registers a
// monitor on each of its channels; the radio pushes state changes on IDM_Channel and object
// additions and removals on ODM_Channel through its event service; the channel nodes list them,
// oldest first, every time they are expanded. Closing the tree unregisters the monitors.
#include <CF.hh>

#include <chrono>
#include <thread>

#include "BrowserRadio.h"
#include "MenuCommand.h"
#include "NodeKind.h"
#include "Vyr_EventMonitor_i.h"

namespace {

const std::vector<std::string> kDomain = {"SimRadio", "DomainManager (DomainManager)"};

class DomainEventsTest : public BrowserRadioTest {
 protected:
  void SetUp() override {
    BrowserRadioTest::SetUp();
    showRadio();
    expand({"SimRadio"});
    domain_ = expand(kDomain);
  }
  // The channel's lines once it lists at least `count` (events travel through the event
  // service); bounded so that a radio that pushes nothing fails the test.
  std::vector<std::string> linesOf(const char* channel, size_t count) {
    TreeItem* item = find(tree_->rootItem(), kDomain)->childWithText(channel);
    for (int i = 0; i < 200; ++i) {
      tree_->Expanding(item);
      if (item->children().size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return texts(item);
  }
  static bool startsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
  }

  TreeItem* domain_ = nullptr;
};

TEST_F(DomainEventsTest, StateChangesAndObjectsAddedAndRemovedAreListedOldestFirst) {
  CF::DomainManager_var dm = domainManager();
  const std::string domainId = CORBA::String_var(dm->identifier()).in();
  EXPECT_TRUE(texts(domain_->childWithText("IDM_Channel")).empty());

  // Lock and unlock the Antenna through the browser (its path is listed from the DomainManager
  // down, which keeps the DomainManager's item).
  TreeItem* antenna = domain_;
  for (const char* text :
       {"DeviceManagerSequence", "BasicDevMgr", "DeviceSequence", "Antenna (Device)"}) {
    antenna = antenna->childWithText(text);
    ASSERT_NE(antenna, nullptr) << text;
    tree_->Expanding(antenna);
  }
  ASSERT_NE(antenna, nullptr);
  const std::string antennaId =
      antenna->child(2)->text().substr(std::string("Identifier: ").size());
  tree_->Select(antenna);
  op_.adminStates = {0, 1};
  tree_->Command(MenuCommand::kAdminState);
  tree_->Command(MenuCommand::kAdminState);

  const std::vector<std::string> states = linesOf("IDM_Channel", 3);
  ASSERT_GE(states.size(), 3u);
  for (const auto& line : states) EXPECT_TRUE(startsWith(line, "State Change Event; ")) << line;
  EXPECT_EQ(states[0],
            "State Change Event; Category: Administrative State, From: Unlocked; To: ShuttingDown; "
            "Producer Id: " +
                antennaId + "; Source Id: " + antennaId);
  EXPECT_NE(states.back().find("From: Locked; To: Unlocked"), std::string::npos) << states.back();

  // Unregister the Antenna with the domain's selection command, then register it again.
  CORBA::Object_var antennaObject = CORBA::Object::_duplicate(antenna->node()->object());
  CORBA::Object_var manager =
      CORBA::Object::_duplicate(antenna->parent()->parent()->node()->object());
  tree_->Select(domain_);
  op_.selectObject = [&](const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) {
    EXPECT_EQ(root->kind(), NodeKind::kDeviceManagerSequence);
    chosen = std::make_unique<CTreeNode>("Antenna", antennaObject.in(), false, NodeKind::kDevice);
    return true;
  };
  tree_->Command(MenuCommand::kDomainUnregisterDevice);
  domain_ = find(tree_->rootItem(), kDomain);  // refreshed
  op_.generalAnswers = {CORBA::String_var(orb()->object_to_string(antennaObject.in())).in(),
                        CORBA::String_var(orb()->object_to_string(manager.in())).in()};
  tree_->Select(domain_);
  tree_->Command(MenuCommand::kDomainRegisterDevice);
  EXPECT_TRUE(op_.withCaption("CORBA::Exception").empty()) << op_.lastText();

  const std::vector<std::string> objects = linesOf("ODM_Channel", 2);
  ASSERT_GE(objects.size(), 2u);
  EXPECT_EQ(objects[objects.size() - 2],
            "Removed Object Event; Category: Device, Name: Antenna; Producer Id: " + domainId +
                "; Source Id: " + antennaId);
  EXPECT_EQ(objects.back(), "Added Object Event; Category: Device, Name: Antenna; Producer Id: " +
                                domainId + "; Source Id: " + antennaId);

  // Listed again, the same lines: the monitors keep every event since the first expansion.
  EXPECT_EQ(linesOf("ODM_Channel", objects.size()), objects);
}

TEST_F(DomainEventsTest, ClosingTheTreeUnregistersItsMonitors) {
  CF::DomainManager_var dm = domainManager();
  PortableServer::Servant_var<Vyr_EventMonitor_i> probe = new Vyr_EventMonitor_i;
  PortableServer::ObjectId_var id = runtime().poa()->activate_object(probe.in());
  CORBA::Object_var reference = runtime().poa()->id_to_reference(id.in());
  auto registered = [&](const char* registeredId, const char* channel) {
    try {
      dm->registerWithEventChannel(reference.in(), registeredId, channel);
      return std::string();
    } catch (const CORBA::Exception& e) {
      return std::string(e._name());
    }
  };
  // While the tree lives its ids are taken; once it is gone they are free.
  EXPECT_EQ(registered("VYR_IDM", "IDM_Channel"), "AlreadyConnected");
  tree_.reset();
  EXPECT_EQ(registered("VYR_IDM", "IDM_Channel"), "");
  EXPECT_EQ(registered("VYR_ODM", "ODM_Channel"), "");
  dm->unregisterFromEventChannel("VYR_IDM", "IDM_Channel");
  dm->unregisterFromEventChannel("VYR_ODM", "ODM_Channel");
  runtime().poa()->deactivate_object(id.in());
}

}  // namespace
