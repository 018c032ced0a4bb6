/*
 * Fills in the tree below resource and factory nodes and carries out their menu commands. The
 * constructor hands the tree callbacks for expansions and command ids, and the tree calls back
 * into this object. Each handler narrows the node's object reference to the interface it needs and
 * gives up on nil. Remote calls run inside a RemoteStep or a shared helper, so a failure becomes a
 * message. Commands act on whatever is selected when they run and do nothing without a selected
 * node.
 */
#include "ResourceNodes.h"

#include <CF.hh>

#include "ExpansionSteps.h"
#include "MenuCommand.h"
#include "NodeKind.h"
#include "PropertyEntry.h"

using namespace ExpansionSteps;

// The callbacks capture `this`, so this object must stay at its address for as long as the tree
// may call them.
ResourceNodes::ResourceNodes(NamingTree& tree) : tree_(tree) {
  using namespace MenuCommand;
  tree.SetExpansion(NodeKind::kResourceFactory,
                    [this](TreeItem* item, CTreeNode& node) { ListResourceFactory(item, node); });
  tree.SetExpansion(NodeKind::kResource,
                    [this](TreeItem* item, CTreeNode& node) { ListResource(item, node); });
  // Device and resource menus have their own ids but share one handler, which works on the
  // CF::Resource interface of either.
  for (int command : {kDeviceStart, kResourceStart})
    tree.SetCommand(command, [this] { OnLifeCycle(Call::Start); });
  for (int command : {kDeviceStop, kResourceStop})
    tree.SetCommand(command, [this] { OnLifeCycle(Call::Stop); });
  for (int command : {kDeviceInitialize, kResourceInitialize})
    tree.SetCommand(command, [this] { OnLifeCycle(Call::Initialize); });
  for (int command : {kDeviceReleaseObject, kResourceReleaseObject})
    tree.SetCommand(command, [this] { OnReleaseObject(); });
  for (int command : {kManagerGetPort, kDeviceGetPort, kResourceGetPort})
    tree.SetCommand(command, [this] { OnGetPort(); });
  for (int command : {kDeviceRunTest, kResourceRunTest})
    tree.SetCommand(command, [this] { OnRunTest(); });
  tree.SetCommand(kShutdownFactory, [this] { OnShutdownFactory(); });
}

bool ResourceNodes::IdentifierLine(TreeItem* item, CORBA::Object_ptr object, bool& flag,
                                   const std::function<char*()>& read) {
  bool ok = true;
  const std::string identifier = ReadString(tree_.op(), "Failed to retrieve identifier", read, &ok);
  // A failed read stops the expansion only if a parent refresh was queued. Otherwise the line is
  // still added, with whatever ReadString returned. The caller passes its own flag, so factories
  // and resources keep separate refresh state.
  if (!ok && tree_.QueueParentRefresh(item, flag)) return false;
  tree_.AppendItem(
      item, "Identifier: " + identifier,
      tree_.ClassifiedNode(CTreeNode::OneComponent("Identifier: " + identifier), object, false));
  return true;
}

void ResourceNodes::ListResourceFactory(TreeItem* item, CTreeNode& node) {
  CF::ResourceFactory_var factory = Narrow<CF::ResourceFactory>(tree_.op(), node.object());
  if (CORBA::is_nil(factory.in())) return;
  // The result is ignored because nothing follows the identifier line for a factory.
  IdentifierLine(item, factory.in(), factoryRefreshOnce_, [&] { return factory->identifier(); });
}

void ResourceNodes::ListResource(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::Resource_var resource = Narrow<CF::Resource>(op, node.object());
  if (CORBA::is_nil(resource.in())) return;
  if (!IdentifierLine(item, resource.in(), resourceRefreshOnce_,
                      [&] { return resource->identifier(); }))
    return;
  // By the SCA's definition of query, an empty list asks for all properties. The answer comes back
  // in the same list.
  CF::Properties properties;
  if (!RemoteStep::Fixed("Failed to retrieve query properties").Run(op, [&] {
        resource->query(properties);
      }))
    return;
  tree_.AppendLine(item, "Query", resource.in(), NodeKind::kQuery, properties.length() > 0);
}

void ResourceNodes::OnLifeCycle(Call call) {
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  // The narrow is inside the step because it may itself contact the object and throw. A nil result
  // only leaves the lambda: Run counts that as success and no message appears.
  RemoteStep::Command("CORBA::Exception").Run(tree_.op(), [&] {
    CF::Resource_var resource = CF::Resource::_narrow(node->object());
    if (CORBA::is_nil(resource.in())) return;
    // The last branch takes every remaining Call value, so a new enumerator needs its own test
    // before it or it would initialize the resource.
    if (call == Call::Start)
      resource->start();
    else if (call == Call::Stop)
      resource->stop();
    else
      resource->initialize();
  });
}

void ResourceNodes::OnReleaseObject() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    CF::Resource_var resource = CF::Resource::_narrow(node->object());
    if (CORBA::is_nil(resource.in())) return;
    // The identifier is read before the question is asked. If that read throws, the step ends
    // there and nothing is released.
    CORBA::String_var id = resource->identifier();
    if (op.Ask(std::string("Are you sure you want to release the object with ID ") + id.in(),
               "Are you sure?", Operator::Buttons::YesNo))
      resource->releaseObject();
  });
}

void ResourceNodes::OnGetPort() {
  Operator& op = tree_.op();
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  // Narrowed before the dialog opens, so the operator is not asked for a port name when the object
  // supplies no ports.
  CF::PortSupplier_var supplier = Narrow<CF::PortSupplier>(op, item->node()->object());
  if (CORBA::is_nil(supplier.in())) return;
  std::string name;
  if (!op.GetPort(name)) return;
  CORBA::Object_var port;
  // Without its own row, UnknownPort would be shown by its repository id like any other CORBA
  // exception.
  if (!RemoteStep::Command("CORBA::Exception")
           .on<CF::PortSupplier::UnknownPort>("UnknownPort Exception", "CF::Exception")
           .Run(op, [&] { port = supplier->getPort(name.c_str()); }))
    return;
  // An item with no children yet is listed first, so that the port is added after that listing.
  if (item->children().empty()) tree_.ListChildren(item);
  auto node = tree_.ClassifiedNode(CTreeNode::OneComponent(name), port.in(), false);
  // The kind is read before the call below because the node is moved away there, and the order in
  // which arguments are evaluated is not fixed.
  const int kind = node->kind();
  tree_.AppendItem(item, name + NodeKind::KindSuffix(kind), std::move(node),
                   NodeKind::IsExpandableKind(kind));
}

void ResourceNodes::OnRunTest() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  CF::Resource_var resource =
      Narrow<CF::Resource>(op, node->object(), "Object access CORBA::Exception");
  if (CORBA::is_nil(resource.in())) return;
  long testId = 0, count = 0;
  if (!op.RunTest(testId, count)) return;
  CF::Properties testValues;
  // A negative count asks until the operator cancels.
  for (long entered = 0; count != 0 && (count < 0 || entered < count); ++entered) {
    // Each entry goes into its own one-element list, so a cancelled or refused one adds nothing to
    // testValues.
    CF::Properties scratch;
    // This ends the asking, not the test: with a count of 3 and a cancel at the second entry,
    // runTest is called with one value. A count of 0 asks nothing and passes an empty list.
    if (!PropertyEntry::EnterProperty(scratch, 0, op)) break;
    testValues.length(testValues.length() + 1);
    testValues[testValues.length() - 1] = scratch[0];
  }
  RemoteStep::Command("Object access CORBA::Exception").Run(op, [&] {
    resource->runTest(CORBA::ULong(testId), testValues);
  });
}

void ResourceNodes::OnShutdownFactory() {
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  // A node whose object is not a factory narrows to nil, and the command ends without a message.
  RemoteStep::Command("Object access CORBA::Exception").Run(tree_.op(), [&] {
    CF::ResourceFactory_var factory = CF::ResourceFactory::_narrow(node->object());
    if (!CORBA::is_nil(factory.in())) factory->shutdown();
  });
}
