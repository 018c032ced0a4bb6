/*
 * Carries out the naming commands on the tree's selected item. The constructor registers the
 * handlers with the tree, and they capture this. A handler that changes the naming service gets
 * the operator's input or consent, then makes its remote calls inside a RemoteStep. Binding and
 * unbinding touch the tree after the remote call has returned, so an exception leaves the display
 * as it was; OnDestroy removes the item between its two remote changes.
 */
#include "NamingContextCommands.h"

#include "MenuCommand.h"
#include "NamingTree.h"
#include "RemoteStep.h"
#include "Tolerated.h"

NamingContextCommands::NamingContextCommands(NamingTree& tree) : tree_(tree) {
  using namespace MenuCommand;
  tree.SetCommand(kBindContext, [this] { OnBind(true); });
  tree.SetCommand(kBindObject, [this] { OnBind(false); });
  tree.SetCommand(kBindNewContext, [this] { OnBindNewContext(); });
  tree.SetCommand(kContextUnbind, [this] { OnUnbind("Unbind CORBA::Exception"); });
  tree.SetCommand(kObjectUnbind, [this] { OnUnbind("CORBA::Exception"); });
  tree.SetCommand(kDestroy, [this] { OnDestroy(); });
  tree.SetCommand(kContextViewReference, [this] { OnViewReference(); });
  tree.SetCommand(kObjectViewReference, [this] { OnViewReference(); });
}

void NamingContextCommands::OnBind(bool contextMode) {
  Operator& op = tree_.op();
  CosNaming::Name name;
  CORBA::Object_var object;
  if (!op.BindObject(contextMode, name, object)) return;
  // Read after the dialog has closed, so the pointer is the selection of that moment.
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  RemoteStep::Command("Bind CORBA::Exception").Run(op, [&] {
    CosNaming::NamingContext_var context = item->node()->NamingContext();
    if (CORBA::is_nil(context.in())) return;
    if (contextMode) {
      CosNaming::NamingContext_var bound = CosNaming::NamingContext::_narrow(object.in());
      if (CORBA::is_nil(bound.in())) {
        op.Message("Object is not a CosNaming::NamingContext", "Vistrel");
        return;
      }
      // A context bound this way can serve as a step within a compound name, which one bound with
      // plain bind cannot. That is why the object must narrow to a context first.
      context->bind_context(name, bound.in());
    } else {
      context->bind(name, object.in());
    }
    tree_.RefreshItem(item);
  });
}

void NamingContextCommands::OnBindNewContext() {
  Operator& op = tree_.op();
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  CosNaming::NamingContext_var context;
  // Fetched before the name is asked for, so an unreachable or nil context ends the command
  // without a dialog.
  if (!RemoteStep::Command("Bind new context CORBA::Exception").Run(op, [&] {
        context = item->node()->NamingContext();
      }))
    return;
  if (CORBA::is_nil(context.in())) return;
  CosNaming::Name name;
  if (!op.BindNewContext(name)) return;
  CosNaming::NamingContext_var created;
  RemoteStep::Command("Bind new context CORBA::Exception").Run(op, [&] {
    created = context->new_context();
    try {
      context->bind_context(name, created.in());
    } catch (...) {
      // Nobody could reach the new context once its binding failed.
      try {
        // A failing destroy is caught here so that it cannot replace the binding error. The
        // rethrow below passes on that first error for the step to report.
        created->destroy();
      } catch (const CORBA::Exception& e) {
        LogTolerated("destroying the unbound new context", e);
      }
      throw;
    }
    tree_.RefreshItem(item);
  });
}

void NamingContextCommands::OnUnbind(const char* errorCaption) {
  Operator& op = tree_.op();
  if (!op.Ask("Are you sure you want to unbind this object?", "Confirm", Operator::Buttons::YesNo,
              Operator::Icon::Warning))
    return;
  TreeItem* item = tree_.selected();
  // Unbinding takes place in the parent's context, so the root item, which has no parent, is left
  // alone.
  if (!item || !item->node() || !item->parent() || !item->parent()->node()) return;
  RemoteStep::Command(errorCaption).Run(op, [&] {
    CosNaming::NamingContext_var parent = item->parent()->node()->NamingContext();
    if (CORBA::is_nil(parent.in())) return;
    // Uses the node's name before DeleteItem frees the node.
    parent->unbind(item->node()->name());
    tree_.DeleteItem(item);
  });
}

void NamingContextCommands::OnDestroy() {
  Operator& op = tree_.op();
  if (!op.Ask("Are you sure you want to destroy this context?", "Confirm", Operator::Buttons::YesNo,
              Operator::Icon::Warning))
    return;
  TreeItem* item = tree_.selected();
  if (!item || !item->node() || !item->parent() || !item->parent()->node()) return;
  RemoteStep::Command("Unbind CORBA::Exception").Run(op, [&] {
    CosNaming::NamingContext_var context = item->node()->NamingContext();
    if (CORBA::is_nil(context.in())) return;
    // Destroying comes first: a context that still holds bindings refuses with an exception, and
    // then both its name and its item stay.
    context->destroy();
    // The name and the parent are saved because DeleteItem frees the item and its node.
    const CosNaming::Name name = item->node()->name();
    TreeItem* parentItem = item->parent();
    tree_.DeleteItem(item);
    CosNaming::NamingContext_var parent = parentItem->node()->NamingContext();
    // Destroying a context does not remove its name from the parent, which would otherwise keep a
    // binding to an object that is gone.
    if (!CORBA::is_nil(parent.in())) parent->unbind(name);
  });
}

void NamingContextCommands::OnViewReference() {
  CTreeNode* node = tree_.SelectedNode();
  if (node) tree_.op().ViewReference(node->object());
}
