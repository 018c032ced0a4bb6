/*
 * Lists a domain manager's application factories and applications in the naming tree, and handles
 * the commands that create and install applications. The constructor registers a handler for each
 * node kind and command; the tree calls them back with the item to fill or on a menu choice. A
 * handler narrows the node's object to the interface it needs, reads it remotely and appends lines
 * or entries. The table of component lists drives registration, the parent's lines and the
 * expansion of each list.
 */
#include "ApplicationNodes.h"

#include <CF.hh>

#include "ExpansionSteps.h"
#include "MenuCommand.h"
#include "NodeKind.h"
#include "TextFormat.h"

using namespace ExpansionSteps;

namespace {

// One expandable list below an application: its node kind, the text of its line and the message
// for a failed read.
struct ComponentList {
  int kind;
  const char* text;
  const char* failure;
};

// Order matters for display: the lines appear below an application in this order. A further row
// also needs its own case in componentLines(), or its kind would be read as implementations by the
// default branch.
const ComponentList kComponentLists[] = {
    {NodeKind::kNamingContextSequence, "ComponentNamingContexts",
     "Failed to retrieve componentNamingContexts"},
    {NodeKind::kProcessIdSequence, "ComponentProcessIds", "Failed to retrieve componentProcessIds"},
    {NodeKind::kComponentDevices, "ComponentDevices", "Failed to retrieve componentDevices"},
    {NodeKind::kImplementationSequence, "ComponentImplementations",
     "Failed to retrieve componentImplementations"},
};

// The lines of one component list; false when its read failed.
bool componentLines(Operator& op, CF::Application_ptr application, const ComponentList& list,
                    std::vector<std::string>& lines) {
  // The lambda fills the caller's lines. The remote call comes before the first push_back, so a
  // failing call leaves lines empty.
  return RemoteStep::Read(list.failure).Run(op, [&] {
    switch (list.kind) {
      case NodeKind::kNamingContextSequence: {
        CF::Application::ComponentElementSequence_var elements =
            application->componentNamingContexts();
        for (CORBA::ULong i = 0; i < elements->length(); ++i)
          lines.push_back(elements[i].elementId.in());
        break;
      }
      case NodeKind::kProcessIdSequence: {
        CF::Application::ComponentProcessIdSequence_var ids = application->componentProcessIds();
        // A process id 42 of component "c1" gives "42 - c1"; the cast supplies the int that %d
        // expects.
        for (CORBA::ULong i = 0; i < ids->length(); ++i)
          lines.push_back(Format("%d - %s", int(ids[i].processId), ids[i].componentId.in()));
        break;
      }
      case NodeKind::kComponentDevices: {
        CF::DeviceAssignmentSequence_var devices = application->componentDevices();
        for (CORBA::ULong i = 0; i < devices->length(); ++i)
          lines.push_back(
              Format("%s - %s", devices[i].assignedDeviceId.in(), devices[i].componentId.in()));
        break;
      }
      // Stands for kImplementationSequence, the one kind of the table without a case of its own.
      default: {
        CF::Application::ComponentElementSequence_var elements =
            application->componentImplementations();
        for (CORBA::ULong i = 0; i < elements->length(); ++i)
          lines.push_back(
              Format("%s - %s", elements[i].elementId.in(), elements[i].componentId.in()));
        break;
      }
    }
  });
}

}  // namespace

// The handlers capture this, so the object must stay at its address for as long as the tree can
// call them. The two sequence kinds share ListSequence(), told apart by the flag.
ApplicationNodes::ApplicationNodes(NamingTree& tree) : tree_(tree) {
  tree.SetExpansion(NodeKind::kApplicationFactorySequence,
                    [this](TreeItem* item, CTreeNode& node) { ListSequence(item, node, true); });
  tree.SetExpansion(NodeKind::kApplicationSequence,
                    [this](TreeItem* item, CTreeNode& node) { ListSequence(item, node, false); });
  tree.SetExpansion(NodeKind::kApplicationFactory, [this](TreeItem* item, CTreeNode& node) {
    ListApplicationFactory(item, node);
  });
  tree.SetExpansion(NodeKind::kApplication,
                    [this](TreeItem* item, CTreeNode& node) { ListApplication(item, node); });
  for (const ComponentList& list : kComponentLists) {
    // Copied so that the handler carries the kind itself and doesn't refer to the loop variable.
    const int kind = list.kind;
    tree.SetExpansion(
        kind, [this, kind](TreeItem* item, CTreeNode& node) { ListComponents(item, node, kind); });
  }
  tree.SetCommand(MenuCommand::kCreateApplication, [this] { OnCreateApplication(); });
  tree.SetCommand(MenuCommand::kInstallApplication, [this] { OnInstallApplication(); });
}

// Fills the item with one entry per factory or per application, read from the domain manager that
// the node refers to. A failed list read adds nothing.
void ApplicationNodes::ListSequence(TreeItem* item, CTreeNode& node, bool factories) {
  Operator& op = tree_.op();
  CF::DomainManager_var dm = Narrow<CF::DomainManager>(op, node.object());
  if (CORBA::is_nil(dm.in())) return;
  if (factories) {
    CF::DomainManager::ApplicationFactorySequence_var list;
    if (!RemoteStep::Read("Failed to retrieve ApplicationFactories").Run(op, [&] {
          list = dm->applicationFactories();
        }))
      return;
    for (CORBA::ULong i = 0; i < list->length(); ++i) {
      // Borrowed from the sequence: the pointer takes no count of its own and is valid while list
      // lives.
      CF::ApplicationFactory_ptr factory = list[i];
      // A failed name read doesn't end the loop; the entry is still added, with whatever text
      // ReadString() returned.
      tree_.AppendEntry(item,
                        ReadString(op, "Failed to retrieve name", [&] { return factory->name(); }),
                        factory, false, true);
    }
    return;
  }
  CF::DomainManager::ApplicationSequence_var list;
  if (!RemoteStep::Captioned("Failed to retrieve Application", "Failed to retrieve Applications")
           .Run(op, [&] { list = dm->applications(); }))
    return;
  for (CORBA::ULong i = 0; i < list->length(); ++i) {
    CF::Application_ptr application = list[i];
    tree_.AppendEntry(
        item, ReadString(op, "Failed to retrieve name", [&] { return application->name(); }),
        application, false, true);
  }
}

// Appends name, profile and identifier, each read by its own remote call, so a failure in one of
// the later two doesn't suppress the other.
void ApplicationNodes::ListApplicationFactory(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::ApplicationFactory_var factory = Narrow<CF::ApplicationFactory>(op, node.object());
  if (CORBA::is_nil(factory.in())) return;
  // Tells a failed read apart from a name that is really empty.
  bool ok = true;
  const std::string name = ReadString(
      op, "Failed to retrieve name", [&] { return factory->name(); }, &ok);
  // The name is read first as a test of the object. If that fails and a refresh of the parent
  // could be queued, nothing is appended here; otherwise the listing goes on with the text it got.
  if (!ok && tree_.QueueParentRefresh(item, factoryRefreshOnce_)) return;
  tree_.AppendLine(item, "Name: " + name, factory.in());
  tree_.AppendLine(item,
                   "Profile: " + ReadString(op, "Failed to retrieve profile",
                                            [&] { return factory->softwareProfile(); }),
                   factory.in());
  tree_.AppendLine(item,
                   "Identifier: " + ReadString(op, "Failed to retrieve identifier",
                                               [&] { return factory->identifier(); }),
                   factory.in());
}

// Appends the three text lines, then one line per component list and a Query line. The lists are
// read here just to learn whether they have content; ListComponents() reads them again when such a
// line is expanded.
void ApplicationNodes::ListApplication(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::Application_var application = Narrow<CF::Application>(op, node.object());
  if (CORBA::is_nil(application.in())) return;
  bool ok = true;
  const std::string name = ReadString(
      op, "Failed to retrieve name", [&] { return application->name(); }, &ok);
  // Works as in ListApplicationFactory(), but with a flag of its own, so factories and
  // applications don't use up each other's refresh.
  if (!ok && tree_.QueueParentRefresh(item, applicationRefreshOnce_)) return;
  tree_.AppendLine(item, "Name: " + name, application.in());
  tree_.AppendLine(item,
                   "Profile: " + ReadString(op, "Failed to retrieve profile",
                                            [&] { return application->profile(); }),
                   application.in());
  tree_.AppendLine(item,
                   "Identifier: " + ReadString(op, "Failed to retrieve identifier",
                                               [&] { return application->identifier(); }),
                   application.in());
  for (const ComponentList& list : kComponentLists) {
    std::vector<std::string> lines;
    componentLines(op, application.in(), list, lines);
    // The line is added even if its list is empty or couldn't be read; the last argument then is
    // false.
    tree_.AppendLine(item, list.text, application.in(), list.kind, !lines.empty());
  }
  CF::Properties properties;
  bool corbaFailure = false;
  try {
    // properties goes in empty and is filled by the call; its length then decides whether the
    // Query line has content.
    application->query(properties);
  } catch (const CORBA::Exception& e) {
    op.Message(e._rep_id(), "Failed to retrieve query properties");
    // After a CORBA exception the Query line still appears, marked as having no content. Another
    // exception returns below without adding it.
    corbaFailure = true;
  } catch (...) {
    op.Message("Failed to retrieve query properties", "Exception");
    return;
  }
  tree_.AppendLine(item, "Query", application.in(), NodeKind::kQuery,
                   !corbaFailure && properties.length() > 0);
}

// Expands one component list: finds the table row for the kind and appends a line for each
// element. The lines carry the application's reference, since the elements are plain text here.
void ApplicationNodes::ListComponents(TreeItem* item, CTreeNode& node, int kind) {
  Operator& op = tree_.op();
  CF::Application_var application = Narrow<CF::Application>(op, node.object());
  if (CORBA::is_nil(application.in())) return;
  for (const ComponentList& list : kComponentLists) {
    if (list.kind != kind) continue;
    std::vector<std::string> lines;
    // Ends without lines; the failure message was passed to RemoteStep in componentLines().
    if (!componentLines(op, application.in(), list, lines)) return;
    for (const std::string& line : lines) tree_.AppendLine(item, line, application.in());
  }
}

// Narrows the selected node before asking for a name, so the operator isn't questioned about an
// object that is no factory. A cancel ends it without a remote call.
void ApplicationNodes::OnCreateApplication() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  CF::ApplicationFactory_var factory =
      Narrow<CF::ApplicationFactory>(op, node->object(), "Object access CORBA::Exception");
  if (CORBA::is_nil(factory.in())) return;
  std::string name;
  if (!op.CreateApplication(name)) return;
  RemoteStep::Command("Object access CORBA::Exception").Run(op, [&] {
    // The _var releases the returned reference when the step ends. Both sequences are passed
    // empty, so the name is the one thing the operator supplies.
    CF::Application_var created =
        factory->create(name.c_str(), CF::Properties(), CF::DeviceAssignmentSequence());
  });
}

// Asks for a path and has the selected domain manager install it, then refreshes the item.
void ApplicationNodes::OnInstallApplication() {
  Operator& op = tree_.op();
  // Keeps the item and not just its node, because the refresh at the end needs it.
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  CF::DomainManager_var dm =
      Narrow<CF::DomainManager>(op, item->node()->object(), "Object access CORBA::Exception");
  if (CORBA::is_nil(dm.in())) return;
  std::string path;
  if (!op.InstallApplication(path)) return;
  // Each of the three CF exceptions gets its own text under a common caption; after a failure the
  // tree is left as it is.
  if (!RemoteStep::Command("Object access CORBA::Exception")
           .on<CF::InvalidProfile>("InvalidProfile Exception", "CF::Exception")
           .on<CF::InvalidFileName>("InvalidFileName Exception", "CF::Exception")
           .on<CF::DomainManager::ApplicationInstallationError>(
               "ApplicationInstallationError Exception", "CF::Exception")
           .Run(op, [&] { dm->installApplication(path.c_str()); }))
    return;
  tree_.RefreshItem(item);
}
