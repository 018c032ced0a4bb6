// The naming tree over the simulated radio's naming service: what the root and a nested context
// list, how each binding is classified, the paged listing, refresh, double-click, select mode and
// the popup menus.
#include <CF.hh>
#include <LogService.hh>

#include "BrowserRadio.h"
#include "MenuCommand.h"
#include "NodeKind.h"
#include "SilentServer.h"

namespace {

const char* const kPageQuestion = "This context contains more than 40 entries, list the next 40?";

// An aggregate device that is no device: the only object of that kind.
class BareAggregateDevice : public POA_CF::AggregateDevice {
 public:
  // The caller of a CORBA operation that returns a sequence takes ownership, so a fresh, empty one
  // is allocated for each call.
  CF::DeviceSequence* devices() override { return new CF::DeviceSequence; }
  void addDevice(CF::Device_ptr) override {}
  void removeDevice(CF::Device_ptr) override {}
};

class NamingTreeTest : public BrowserRadioTest {
 protected:
  // A context of the test's own under the root, holding `count` bindings of the DomainManager.
  CosNaming::NamingContext_ptr scratchContext(int count = 0) {
    CosNaming::NamingContext_var root = rootContext();
    CosNaming::NamingContext_var scratch =
        root->bind_new_context(CTreeNode::OneComponent("Scratch"));
    // All the bindings share this one reference, which is enough because the tests tell the
    // entries apart by name.
    CF::DomainManager_var dm = domainManager();
    for (int i = 0; i < count; ++i) {
      std::string id = std::to_string(i);
      // Pads the number to three digits, so 7 becomes b007 and name order equals number order. The
      // count must stay at 1000 or below: a fourth digit would make 3 - size wrap around and the
      // string constructor throw.
      id = "b" + std::string(3 - id.size(), '0') + id;
      scratch->bind(CTreeNode::OneComponent(id), dm.in());
    }
    // Hands the reference over to the caller, who must keep it in a _var or release it.
    return scratch._retn();
  }
  // Selects without expanding. The commands act on the tree's selection, so the tests call this
  // before Command.
  TreeItem* select(const std::vector<std::string>& path) {
    TreeItem* item = find(tree_->rootItem(), path);
    tree_->Select(item);
    return item;
  }
};

TEST_F(NamingTreeTest, RootAndNestedContextListTheRadiosBindingsWithTheirKinds) {
  TreeItem* root = showRadio();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->text(), "Root");
  EXPECT_EQ(root->node()->kind(), NodeKind::kNamingContext);
  EXPECT_TRUE(root->node()->isContext());
  EXPECT_EQ(texts(root),
            (std::vector<std::string>{"PseudoDeviceManager (DeviceManager)", "SimRadio"}));

  TreeItem* domain = expand({"SimRadio"});
  ASSERT_NE(domain, nullptr);
  EXPECT_TRUE(domain->node()->isContext());
  EXPECT_EQ(texts(domain),
            (std::vector<std::string>{"DomainManager (DomainManager)", "IDM_Channel", "Log",
                                      "LogService (LogService)", "ODM_Channel"}));
  struct Row {
    const char* text;
    int kind;
    bool marker;
  };
  // ODM_Channel is left to the text comparison above; its sibling IDM_Channel stands for the event
  // channels here.
  for (const Row& row :
       {Row{"DomainManager (DomainManager)", NodeKind::kDomainManager, true},
        Row{"IDM_Channel", NodeKind::kLine, false}, Row{"Log", NodeKind::kLine, false},
        Row{"LogService (LogService)", NodeKind::kLogService, true}}) {
    TreeItem* item = domain->childWithText(row.text);
    ASSERT_NE(item, nullptr) << row.text;
    EXPECT_EQ(item->node()->kind(), row.kind) << row.text;
    // The marker tells the operator that an item can be expanded. Plain lines have none, while a
    // recognised object has one before its children were ever listed.
    EXPECT_EQ(item->childrenMarker(), row.marker) << row.text;
    EXPECT_FALSE(item->node()->isContext()) << row.text;
  }
  EXPECT_TRUE(op_.boxes.empty());
  // Anything but zero would mean that a listing began a busy state it did not end.
  EXPECT_EQ(op_.busyDepth, 0);
}

TEST_F(NamingTreeTest, BindingWithAKindShowsIdAndKindBeforeTheSuffix) {
  // The binding has to exist before showRadio, since the tree shows what the naming service held
  // when it was listed.
  CosNaming::NamingContext_var scratch = scratchContext();
  CF::DomainManager_var dm = domainManager();
  scratch->bind(CTreeNode::OneComponent("dm", "alias"), dm.in());
  showRadio();
  EXPECT_EQ(texts(expand({"Scratch"})), (std::vector<std::string>{"dm | alias (DomainManager)"}));
}

TEST_F(NamingTreeTest, ClassifiesEachObjectByTheFirstInterfaceItNarrowsTo) {
  CF::DomainManager_var dm = domainManager();
  CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
  // Indexed by label, because the position of a device in its manager's sequence is not something
  // to rely on. Each entry is a duplicate: the sequence releases its own references at the end of
  // the loop body.
  std::map<std::string, CF::Device_var> devices;
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    CF::DeviceSequence_var registered = managers[i]->registeredDevices();
    for (CORBA::ULong j = 0; j < registered->length(); ++j)
      devices[CORBA::String_var(registered[j]->label()).in()] =
          CF::Device::_duplicate(registered[j]);
  }
  // Checked before the lookups below, because operator[] on a missing label would quietly insert a
  // nil device and the failure would then look like a wrong classification.
  ASSERT_TRUE(devices.count("GPP") && devices.count("FPGA") && devices.count("Antenna") &&
              devices.count("Chassis"));
  CF::FileManager_var files = dm->fileMgr();
  CF::FileManager::MountSequence_var mounts = files->getMounts();
  ASSERT_GT(mounts->length(), 0u);
  CORBA::Object_var port = devices["Antenna"]->getPort("Antenna_CONTROL_PORT");
  // The _var keeps one count on the servant and the POA takes another on activation, so the
  // servant lives until both have let go.
  PortableServer::Servant_var<BareAggregateDevice> aggregate = new BareAggregateDevice;
  PortableServer::ObjectId_var aggregateId = runtime().poa()->activate_object(aggregate.in());
  CORBA::Object_var aggregateRef = runtime().poa()->id_to_reference(aggregateId.in());

  struct Row {
    const char* what;
    CORBA::Object_var object;
    int kind;
  };
  std::vector<Row> rows;
  // Storing a _ptr in a _var hands over ownership, so the row takes a duplicate and the caller's
  // _var keeps its own reference.
  auto row = [&](const char* what, CORBA::Object_ptr object, int kind) {
    rows.push_back({what, CORBA::Object::_duplicate(object), kind});
  };
  CosNaming::NamingContext_var root = rootContext();
  CORBA::Object_var pseudoManager = resolve("PseudoDeviceManager");
  CORBA::Object_var scaLog = resolve("SimRadio/LogService");
  CORBA::Object_var lightweightLog = resolve("SimRadio/Log");
  CORBA::Object_var channel = resolve("SimRadio/IDM_Channel");
  row("naming context", root.in(), NodeKind::kNamingContext);
  row("DomainManager", dm.in(), NodeKind::kDomainManager);
  row("DeviceManager", pseudoManager.in(), NodeKind::kDeviceManager);
  row("ExecutableDevice GPP", devices["GPP"].in(), NodeKind::kExecutableDevice);
  row("LoadableDevice FPGA", devices["FPGA"].in(), NodeKind::kLoadableDevice);
  row("Device Antenna", devices["Antenna"].in(), NodeKind::kDevice);
  // A device that is also an aggregate is first a device.
  row("Device and AggregateDevice Chassis", devices["Chassis"].in(), NodeKind::kDevice);
  row("AggregateDevice", aggregateRef.in(), NodeKind::kAggregateDevice);
  row("FileManager", files.in(), NodeKind::kFileManager);
  row("FileSystem", mounts[0].fs.in(), NodeKind::kFileSystem);
  row("Port", port.in(), NodeKind::kPort);
  row("LogService::Log", scaLog.in(), NodeKind::kLogService);
  row("CosLwLog::Log", lightweightLog.in(), NodeKind::kLine);
  row("event channel", channel.in(), NodeKind::kLine);
  // A nil reference is a plain line like an unknown interface, and must not raise a message box,
  // as the check after the loop shows.
  row("nil", CORBA::Object::_nil(), NodeKind::kLine);
  for (const Row& r : rows) {
    // The calls differ in name and object alone, so the kind has to come from what the object
    // narrows to.
    auto node = tree_->ClassifiedNode(CTreeNode::OneComponent(r.what), r.object.in(), false);
    EXPECT_EQ(node->kind(), r.kind) << r.what;
  }
  EXPECT_TRUE(op_.boxes.empty());
  // Makes the POA drop its count on the servant. The fatal assertions stand before the activation,
  // so a failed one cannot skip this line.
  runtime().poa()->deactivate_object(aggregateId.in());
}

TEST_F(NamingTreeTest, AnObjectThatCannotBeReachedIsShownOnceAndListedWithoutKind) {
  // Nothing is expected to listen on port 1 of the loopback address. Making the reference needs no
  // connection; the failure comes when the classification first asks the object for its interface.
  CORBA::Object_var dead = orb()->string_to_object("corbaloc:iiop:127.0.0.1:1/Nothing");
  auto node = tree_->ClassifiedNode(CTreeNode::OneComponent("dead"), dead.in(), false);
  EXPECT_EQ(node->kind(), NodeKind::kLine);
  // One box although there are many interfaces to try: the first failure ends the attempts, or the
  // operator would have to dismiss the same message for each of them.
  ASSERT_EQ(op_.boxes.size(), 1u);
  EXPECT_EQ(op_.lastCaption(), "Narrow Exception");
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CORBA/TRANSIENT:1.0");
}

TEST_F(NamingTreeTest, ContextsAreListedInPagesOfFortyAndTheOperatorDecidesOnMore) {
  struct Row {
    int bindings;
    std::deque<bool> answers;
    size_t listed;
    size_t questions;
  };
  // The third row traces the paging: 40 entries, yes, 1 entry, yes, then an empty page that ends
  // the listing, so 41 entries and two questions. In the fourth the second answer is no after 80
  // entries, and the 81st stays unlisted.
  const Row rows[] = {
      {40, {}, 40, 0},            // no iterator: no question
      {41, {false}, 40, 1},       // No keeps the first page
      {41, {true, true}, 41, 2},  // asked again after the last non-empty page
      {81, {true, false}, 80, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bindings);
    // Each row needs a radio without the previous row's Scratch context, as binding the same name
    // again would be refused.
    radio().reset();
    CosNaming::NamingContext_var scratch = scratchContext(row.bindings);
    // The operator is shared by all rows, so boxes of the row before would spoil the counts below.
    op_.boxes.clear();
    op_.answers = row.answers;
    showRadio();
    TreeItem* item = expand({"Scratch"});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->children().size(), row.listed);
    EXPECT_EQ(op_.withCaption("Question").size(), row.questions);
    for (const auto& box : op_.withCaption("Question")) EXPECT_EQ(box.text, kPageQuestion);
    // Together with the count of questions this shows that no other box, such as an error, came
    // up.
    EXPECT_EQ(op_.boxes.size(), row.questions);
  }
}

TEST_F(NamingTreeTest, BindObjectAndContextIntoTheSelectedContext) {
  CosNaming::NamingContext_var scratch = scratchContext();
  CF::DomainManager_var dm = domainManager();
  CosNaming::NamingContext_var root = rootContext();
  showRadio();
  expand({"Scratch"});
  TreeItem* item = select({"Scratch"});
  ASSERT_NE(item, nullptr);

  // Stands in for the bind dialog. The mode passed in tells which command opened it, so one
  // function serves both commands with different names and objects.
  op_.bindObject = [&](bool contextMode, CosNaming::Name& name, CORBA::Object_var& object) {
    name = CTreeNode::OneComponent(contextMode ? "ctx" : "obj");
    // The root bound below itself makes a cycle in the naming graph, which a tree that listed all
    // levels at once would follow without end.
    object =
        contextMode ? CORBA::Object::_duplicate(root.in()) : CORBA::Object::_duplicate(dm.in());
    return true;
  };
  tree_->Command(MenuCommand::kBindObject);
  tree_->Command(MenuCommand::kBindContext);
  // ctx was bound second yet is listed first, so the listing does not follow the order of binding.
  // No refresh is asked for here: the command itself brings the item up to date.
  EXPECT_EQ(texts(item), (std::vector<std::string>{"ctx", "obj (DomainManager)"}));
  EXPECT_TRUE(item->childWithText("ctx")->node()->isContext());
  EXPECT_TRUE(op_.boxes.empty());

  // Again under the same names: the naming service refuses.
  tree_->Command(MenuCommand::kBindObject);
  EXPECT_EQ(op_.lastCaption(), "Bind CORBA::Exception");
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CosNaming/NamingContext/AlreadyBound:1.0");

  // A context binding needs a naming context.
  op_.bindObject = [&](bool, CosNaming::Name& name, CORBA::Object_var& object) {
    name = CTreeNode::OneComponent("notContext");
    object = CORBA::Object::_duplicate(dm.in());
    return true;
  };
  tree_->Command(MenuCommand::kBindContext);
  EXPECT_EQ(op_.lastCaption(), "Vistrel");
  EXPECT_EQ(op_.lastText(), "Object is not a CosNaming::NamingContext");
  // Asks the naming service itself, to show that the object was refused before anything was bound
  // and not merely left out of the tree.
  EXPECT_THROW(scratch->resolve(CTreeNode::OneComponent("notContext")),
               CosNaming::NamingContext::NotFound);

  // A cancelled dialog binds nothing.
  op_.bindObject = nullptr;
  // Earlier boxes are still recorded, so a cancel is judged by the count staying the same rather
  // than by an empty list.
  const size_t boxes = op_.boxes.size();
  tree_->Command(MenuCommand::kBindObject);
  EXPECT_EQ(op_.boxes.size(), boxes);
  EXPECT_EQ(item->children().size(), 2u);
}

TEST_F(NamingTreeTest, BindNewContextCreatesAndBindsItOnce) {
  CosNaming::NamingContext_var scratch = scratchContext();
  showRadio();
  TreeItem* item = select({"Scratch"});
  // The function stays installed, so the second command below offers the same id and kind and
  // meets AlreadyBound.
  op_.bindNewContext = [](CosNaming::Name& name) {
    name = CTreeNode::OneComponent("fresh", "dir");
    return true;
  };
  tree_->Command(MenuCommand::kBindNewContext);
  EXPECT_EQ(texts(item), (std::vector<std::string>{"fresh | dir"}));
  CORBA::Object_var fresh = scratch->resolve(CTreeNode::OneComponent("fresh", "dir"));
  // The _var around the narrowed reference releases it at the end of the statement; a nil result
  // would mean that something other than a context was bound.
  EXPECT_FALSE(
      CORBA::is_nil(CosNaming::NamingContext_var(CosNaming::NamingContext::_narrow(fresh.in()))));

  tree_->Command(MenuCommand::kBindNewContext);
  EXPECT_EQ(op_.lastCaption(), "Bind new context CORBA::Exception");
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CosNaming/NamingContext/AlreadyBound:1.0");
}

TEST_F(NamingTreeTest, UnbindAsksFirstAndRemovesTheItem) {
  CosNaming::NamingContext_var scratch = scratchContext(2);
  showRadio();
  expand({"Scratch"});
  // This pointer stays usable below because unbinding b000 removes a child of Scratch and not
  // Scratch itself.
  TreeItem* scratchItem = find(tree_->rootItem(), {"Scratch"});
  select({"Scratch", "b000 (DomainManager)"});

  // A single scripted no, used up by the first command. The second finds no answer left and goes
  // ahead, so an unanswered confirmation counts as yes.
  op_.answers = {false};
  tree_->Command(MenuCommand::kObjectUnbind);
  EXPECT_EQ(op_.lastCaption(), "Confirm");
  EXPECT_EQ(op_.lastText(), "Are you sure you want to unbind this object?");
  EXPECT_EQ(scratchItem->children().size(), 2u);

  // The context command also unbinds a plain object: both work on the selected item's binding in
  // its parent.
  tree_->Command(MenuCommand::kContextUnbind);
  EXPECT_EQ(texts(scratchItem), (std::vector<std::string>{"b001 (DomainManager)"}));
  EXPECT_THROW(scratch->resolve(CTreeNode::OneComponent("b000")),
               CosNaming::NamingContext::NotFound);
  // The selected item is gone, so the selection must be cleared or it would point to a deleted
  // item.
  EXPECT_EQ(tree_->selected(), nullptr);

  // The root has no parent to be unbound from.
  select({});
  tree_->Select(tree_->rootItem());
  tree_->Command(MenuCommand::kContextUnbind);
  EXPECT_NE(tree_->rootItem(), nullptr);
  // The three are the refused unbind, the accepted one and the one for the root. The root is asked
  // about too, but then nothing is removed and no error is shown.
  EXPECT_EQ(op_.withCaption("Confirm").size(), 3u);
  EXPECT_EQ(op_.boxes.size(), 3u);
}

TEST_F(NamingTreeTest, DestroyRefusesAContextThatStillHoldsBindings) {
  CosNaming::NamingContext_var scratch = scratchContext(1);
  showRadio();
  select({"Scratch"});
  tree_->Command(MenuCommand::kDestroy);
  EXPECT_EQ(op_.lastCaption(), "Unbind CORBA::Exception");
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CosNaming/NamingContext/NotEmpty:1.0");
  // The item must stay as long as the naming service refuses, or the tree would hide a context
  // that still exists.
  EXPECT_NE(find(tree_->rootItem(), {"Scratch"}), nullptr);

  // Emptied directly at the naming service, behind the tree's back, so that the next destroy is
  // accepted.
  scratch->unbind(CTreeNode::OneComponent("b000"));
  select({"Scratch"});
  tree_->Command(MenuCommand::kDestroy);
  EXPECT_EQ(find(tree_->rootItem(), {"Scratch"}), nullptr);
  CosNaming::NamingContext_var root = rootContext();
  // Destroying the context alone would leave a dangling name in the root, so the binding has to be
  // gone as well.
  EXPECT_THROW(root->resolve(CTreeNode::OneComponent("Scratch")),
               CosNaming::NamingContext::NotFound);
}

TEST_F(NamingTreeTest, RefreshAndEveryExpansionListAfresh) {
  CosNaming::NamingContext_var scratch = scratchContext(2);
  showRadio();
  TreeItem* item = expand({"Scratch"});
  // The tree is not told of this change; its list is out of date until the item is expanded or
  // refreshed again.
  scratch->unbind(CTreeNode::OneComponent("b001"));

  // Listing again replaces the children but keeps the item itself, so the pointer taken above
  // serves for both halves of the test.
  tree_->Expanding(item);
  EXPECT_EQ(texts(item), (std::vector<std::string>{"b000 (DomainManager)"}));

  CF::DomainManager_var dm = domainManager();
  scratch->bind(CTreeNode::OneComponent("b002"), dm.in());
  tree_->Select(item);
  tree_->Command(MenuCommand::kRefresh);
  EXPECT_EQ(texts(item),
            (std::vector<std::string>{"b000 (DomainManager)", "b002 (DomainManager)"}));
}

TEST_F(NamingTreeTest, DoubleClickShowsTheReferenceOfAnObjectButNotOfAContext) {
  showRadio();
  expand({"SimRadio"});
  tree_->DoubleClick(find(tree_->rootItem(), {"SimRadio"}));
  EXPECT_TRUE(op_.viewed.empty());
  // Outside select mode a double-click opens the reference and returns false; in select mode true
  // reports that a node was chosen.
  EXPECT_FALSE(tree_->DoubleClick(find(tree_->rootItem(), {"SimRadio", "Log"})));
  ASSERT_EQ(op_.viewed.size(), 1u);
  CORBA::Object_var log = resolve("SimRadio/Log");
  // Compared by _is_equivalent because two references to the same object need not be the same
  // pointer.
  EXPECT_TRUE(op_.viewed[0]->_is_equivalent(log.in()));
}

TEST_F(NamingTreeTest, SelectModeHandsBackACopyThatOutlivesItsTree) {
  showRadio();
  const CTreeNode* domainNode = find(tree_->rootItem(), {"SimRadio"})->node();
  // Declared outside the block so that it survives the select tree and its operator.
  std::unique_ptr<CTreeNode> chosen;
  {
    ScriptedOperator selectOp;
    // The operator is declared first because the tree works with it: destruction runs in reverse
    // order, so the tree goes before the operator does.
    NamingTree selectTree(selectOp, true);
    selectTree.SetOrb(orb());
    selectTree.SetRootNode(domainNode);
    ASSERT_NE(selectTree.rootItem(), nullptr);
    EXPECT_EQ(selectTree.rootItem()->text(), "SimRadio");
    TreeItem* dm = selectTree.rootItem()->childWithText("DomainManager (DomainManager)");
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(selectTree.PopupMenuFor(dm), nullptr);
    EXPECT_TRUE(selectTree.DoubleClick(dm));
    chosen = selectTree.TakeChosenNode();
  }
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->firstId(), "DomainManager");
  CF::DomainManager_var dm = CF::DomainManager::_narrow(chosen->object());
  ASSERT_FALSE(CORBA::is_nil(dm.in()));
  // A remote call on the copy shows that its reference is still valid after the select tree was
  // destroyed.
  EXPECT_STRNE(CORBA::String_var(dm->identifier()).in(), "");
  // The main tree's node is untouched.
  EXPECT_EQ(find(tree_->rootItem(), {"SimRadio"})->node(), domainNode);
  // Had the select tree taken over the node instead of copying it, the end of the block would have
  // deleted it under the main tree.
  EXPECT_EQ(domainNode->firstId(), "SimRadio");
}

TEST_F(NamingTreeTest, PopupMenuFollowsTheKindAndContextsGetTheContextCommands) {
  showRadio();
  expand({"SimRadio"});
  struct Row {
    std::vector<std::string> path;
    int menu;  // 0: none
  };
  // An empty path stands for the root item. Root and SimRadio share a menu since both are
  // contexts, and Log has none because it is a plain line.
  for (const Row& row :
       {Row{{}, 131}, Row{{"SimRadio"}, 131}, Row{{"PseudoDeviceManager (DeviceManager)"}, 134},
        Row{{"SimRadio", "DomainManager (DomainManager)"}, 133},
        Row{{"SimRadio", "LogService (LogService)"}, 142}, Row{{"SimRadio", "Log"}, 0}}) {
    const PopupMenu* menu = tree_->PopupMenuFor(find(tree_->rootItem(), row.path));
    EXPECT_EQ(menu ? menu->id : 0, row.menu) << (row.path.empty() ? "Root" : row.path.back());
  }
}

TEST_F(NamingTreeTest, FindChildOfKindListsTheSelectedItemFirst) {
  showRadio();
  // SimRadio is selected but not expanded here, so the search has to list its children before it
  // can find the log.
  tree_->Select(find(tree_->rootItem(), {"SimRadio"}));
  const CTreeNode* log = tree_->FindChildOfKind(NodeKind::kLogService);
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->firstId(), "LogService");
  EXPECT_EQ(tree_->FindChildOfKind(NodeKind::kFile), nullptr);
}

// A radio that stops answering holds the window only as long as the call time-outs.
TEST_F(NamingTreeTest, ANamingServiceThatDoesNotAnswerEndsInAMessageNotAHang) {
  SilentServer silent;
  // Applied before the first call to the silent server, which takes the connection but never
  // replies; without a limit the narrowing would wait on it.
  CallTimeouts{300, 300, 300}.Apply();
  CORBA::Object_var object = orb()->string_to_object(silent.corbaloc("NameService").c_str());
  tree_->SetRootObject(object.in());
  // The root item is made even when its object cannot be narrowed, just without children.
  ASSERT_NE(tree_->rootItem(), nullptr);
  EXPECT_TRUE(tree_->rootItem()->children().empty());
  ASSERT_EQ(op_.boxes.size(), 1u);
  EXPECT_EQ(op_.lastCaption(), "Narrow Exception");
  EXPECT_EQ(op_.lastText(), "IDL:omg.org/CORBA/TIMEOUT:1.0");
}

TEST_F(NamingTreeTest, ABoundObjectThatDoesNotAnswerLeavesTheRestOfTheListing) {
  SilentServer silent;
  CosNaming::NamingContext_var scratch = scratchContext(1);
  CORBA::Object_var hung = orb()->string_to_object(silent.corbaloc("Hung").c_str());
  // The naming service stores the reference without calling the object, so binding one that never
  // answers works.
  scratch->bind(CTreeNode::OneComponent("hung"), hung.in());
  // Shortened after the set-up, so that the calls which prepare the radio still run with the usual
  // limits.
  CallTimeouts{300, 300, 300}.Apply();
  showRadio();
  TreeItem* item = expand({"Scratch"});
  // The silent object keeps its name but gets no kind suffix, and b000 beside it is classified as
  // usual.
  EXPECT_EQ(texts(item), (std::vector<std::string>{"b000 (DomainManager)", "hung"}));
  ASSERT_EQ(op_.boxes.size(), 1u);
  EXPECT_EQ(op_.lastCaption(), "Narrow Exception");
}

}  // namespace
