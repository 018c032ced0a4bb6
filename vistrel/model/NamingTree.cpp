/*
 * Keeps the tree's items and turns the operator's actions into listings, refreshes and registered
 * commands. ListChildren goes by a node's kind: naming contexts are listed here, other kinds by
 * the expansions that the parts register. A parent owns its children, while selected_, the refresh
 * queue and the listener deal in plain pointers, so DeleteItem passes through Forget before it
 * frees an item. An expansion that needs its own parent refreshed queues that, and
 * RunQueuedRefreshes has to follow once the action has returned.
 */
#include "NamingTree.h"

#include <algorithm>

#include "MenuCommand.h"
#include "ApplicationNodes.h"
#include "DeviceManagerNode.h"
#include "DeviceNodes.h"
#include "DomainManagerNode.h"
#include "EventMonitors.h"
#include "FileNodes.h"
#include "LogNode.h"
#include "NamingContextCommands.h"
#include "PropertyCommands.h"
#include "ResourceNodes.h"
#include "NodeClassifier.h"
#include "NodeKind.h"
#include "TextFormat.h"
#include "Tolerated.h"

// The NamingContextCommands constructor already calls SetCommand on this half-built tree. That
// works because commands_ is declared before namingContextCommands_ and so is constructed by then;
// keep that order in the header.
NamingTree::NamingTree(Operator& op, bool selectMode)
    : op_(op),
      selectMode_(selectMode),
      namingContextCommands_(std::make_unique<NamingContextCommands>(*this)) {
  SetCommand(MenuCommand::kRefresh, [this] { RefreshItem(); });
  // Created ahead of the other parts because DomainManagerNode takes a reference to it; parts_
  // keeps it alive.
  auto monitors = std::make_shared<EventMonitors>(*this);
  AddPart(monitors);
  AddPart(std::make_shared<DomainManagerNode>(*this, *monitors));
  AddPart(std::make_shared<DeviceManagerNode>(*this));
  AddPart(std::make_shared<PropertyCommands>(*this));
  AddPart(std::make_shared<ResourceNodes>(*this));
  AddPart(std::make_shared<ApplicationNodes>(*this));
  AddPart(std::make_shared<DeviceNodes>(*this));
  AddPart(std::make_shared<FileNodes>(*this));
  AddPart(std::make_shared<LogNode>(*this));
}

// The listener is dropped first, so it hears nothing of the teardown. The cleanups run while items
// and parts still exist. The queue goes next, since its entries point to items and to flags that
// belong to others.
NamingTree::~NamingTree() {
  listener_ = nullptr;
  for (auto& cleanup : cleanups_) cleanup();
  queued_.clear();
  root_.reset();
  parts_.clear();
}

void NamingTree::SetOrb(CORBA::ORB_ptr orb) { orb_ = CORBA::ORB::_duplicate(orb); }

void NamingTree::SetRootObject(CORBA::Object_ptr object) {
  DeleteChildren(nullptr);
  if (CORBA::is_nil(object)) return;
  TreeItem* root =
      AppendItem(nullptr, "Root", ClassifiedNode(CTreeNode::OneComponent("Root"), object, true));
  ListChildren(root);
}

void NamingTree::SetRootNode(const CTreeNode* node) {
  DeleteChildren(nullptr);
  if (!node) return;
  TreeItem* root = AppendItem(nullptr, node->firstId(), std::make_unique<CTreeNode>(*node));
  ListChildren(root);
}

CTreeNode* NamingTree::SelectedNode(TreeItem* item) const {
  if (!item) item = selected_;
  return item ? item->node() : nullptr;
}

TreeItem* NamingTree::AppendItem(TreeItem* parent, const std::string& text,
                                 std::unique_ptr<CTreeNode> node, bool childrenMarker) {
  auto item = std::make_unique<TreeItem>();
  item->text_ = text;
  item->node_ = std::move(node);
  item->childrenMarker_ = childrenMarker;
  item->parent_ = parent;
  // Taken before the move, which leaves the unique_ptr empty.
  TreeItem* added = item.get();
  if (parent) {
    parent->children_.push_back(std::move(item));
  } else {
    // A tree has one root-level item.
    DeleteChildren(nullptr);
    root_ = std::move(item);
  }
  // The item is already linked to its parent when the listener hears of it.
  if (listener_) listener_->itemAdded(added);
  return added;
}

void NamingTree::SetChildrenMarker(TreeItem* item, bool marker) {
  if (!item || item->childrenMarker_ == marker) return;
  item->childrenMarker_ = marker;
  if (listener_) listener_->itemChanged(item);
}

// Called while the item still exists, so the listener gets a valid pointer. Dropping the queued
// refreshes matters as much as clearing the selection: RunQueuedRefreshes would otherwise work on
// a freed item.
void NamingTree::Forget(TreeItem* item) {
  if (selected_ == item) selected_ = nullptr;
  queued_.erase(std::remove_if(queued_.begin(), queued_.end(),
                               [item](const QueuedRefresh& q) { return q.item == item; }),
                queued_.end());
  if (listener_) listener_->itemRemoved(item);
}

// Children go from the back, so no sibling has to shift, and each DeleteItem shortens the list
// until the loop ends.
void NamingTree::DeleteChildren(TreeItem* item) {
  if (!item) {
    if (root_) DeleteItem(root_.get());
    return;
  }
  while (!item->children_.empty()) DeleteItem(item->children_.back().get());
}

// Works depth first, so the listener hears of children before their parent. Erasing the unique_ptr
// frees the item; the pointer is invalid once this returns.
void NamingTree::DeleteItem(TreeItem* item) {
  DeleteChildren(item);
  Forget(item);
  if (TreeItem* parent = item->parent_) {
    auto& siblings = parent->children_;
    siblings.erase(
        std::find_if(siblings.begin(), siblings.end(),
                     [item](const std::unique_ptr<TreeItem>& c) { return c.get() == item; }));
  } else if (root_.get() == item) {
    root_.reset();
  }
}

std::unique_ptr<CTreeNode> NamingTree::ClassifiedNode(const CosNaming::Name& name,
                                                      CORBA::Object_ptr object, bool isContext) {
  return std::make_unique<CTreeNode>(name, object, isContext,
                                     NodeClassifier::Classify(object, op_));
}

// The caller states the kind, so unlike AppendEntry this does not classify the object.
TreeItem* NamingTree::AppendLine(TreeItem* parent, const std::string& text,
                                 CORBA::Object_ptr object, int kind, bool marker) {
  return AppendItem(parent, text, std::make_unique<CTreeNode>(text, object, false, kind), marker);
}

TreeItem* NamingTree::AppendEntry(TreeItem* parent, const std::string& name,
                                  CORBA::Object_ptr object, bool withSuffix, bool marker) {
  auto node = ClassifiedNode(CTreeNode::OneComponent(name), object, false);
  // Built while node is still held, as the suffix depends on the kind found by classifying; the
  // next statement moves the node away.
  const std::string text = withSuffix ? name + NodeKind::KindSuffix(node->kind()) : name;
  return AppendItem(parent, text, std::move(node), marker);
}

bool NamingTree::SelectNode(const std::string& instruction, const std::string& caption,
                            const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) {
  if (!op_.Ask(instruction, caption, Operator::Buttons::OkCancel)) return false;
  return op_.SelectObject(root, chosen);
}

bool NamingTree::SelectFromChild(const std::string& instruction, const std::string& caption,
                                 int rootKind, std::unique_ptr<CTreeNode>& root,
                                 std::unique_ptr<CTreeNode>& chosen) {
  if (!op_.Ask(instruction, caption, Operator::Buttons::OkCancel)) return false;
  const CTreeNode* child = FindChildOfKind(rootKind);
  // A copy, because the child belongs to the tree and would be freed by a later refresh.
  root = child ? std::make_unique<CTreeNode>(*child) : nullptr;
  return op_.SelectObject(root.get(), chosen);
}

void NamingTree::ListChildren(TreeItem* item) {
  if (!item || !item->node()) return;
  BusyScope busy(op_);
  CTreeNode& node = *item->node();
  try {
    if (node.kind() == NodeKind::kNamingContext) {
      ListNamingContext(item);
      return;
    }
    // A kind without a registered expansion gets no children and no message. If an expansion
    // throws, the children it has already added stay.
    auto expansion = expansions_.find(node.kind());
    if (expansion != expansions_.end()) expansion->second(item, node);
  } catch (const CORBA::Exception& e) {
    op_.Message(e._rep_id(), "Object access CORBA::Exception");
  }
}

void NamingTree::ListNamingContext(TreeItem* item) {
  CosNaming::NamingContext_var context = item->node()->NamingContext();
  if (CORBA::is_nil(context.in())) return;
  CosNaming::BindingList_var batch;
  CosNaming::BindingIterator_var iterator;
  // Returns up to 40 bindings and an iterator for the rest. The iterator is nil when nothing is
  // left over, and then the loop is not entered.
  context->list(kPageSize, batch.out(), iterator.out());
  ListBindings(item, batch.in());
  while (!CORBA::is_nil(iterator.in())) {
    // An empty batch ends the listing without a question. With 100 bindings the batches hold 40,
    // 40 and 20; a yes after the third fetches an empty one, which leads to the destroy below.
    const bool more =
        batch->length() > 0 &&
        op_.Ask(Format("This context contains more than %d entries, list the next %d?",
                       int(kPageSize), int(kPageSize)),
                "Question", Operator::Buttons::YesNo);
    if (!more) {
      // Nobody holds the iterator after this, so the naming service may free it.
      try {
        iterator->destroy();
      } catch (const CORBA::Exception& e) {
        LogTolerated("destroying a binding iterator", e);
      }
      return;
    }
    iterator->next_n(kPageSize, batch.out());
    ListBindings(item, batch.in());
  }
}

void NamingTree::ListBindings(TreeItem* parent, const CosNaming::BindingList& bindings) {
  // The try encloses the loop, so one name that fails to resolve ends this batch, with the earlier
  // entries kept. The exception does not reach ListNamingContext, which can go on to the next
  // page.
  try {
    CosNaming::NamingContext_var context = parent->node()->NamingContext();
    if (CORBA::is_nil(context.in())) return;
    for (CORBA::ULong i = 0; i < bindings.length(); ++i) {
      const CosNaming::Binding& binding = bindings[i];
      const CosNaming::Name& name = binding.binding_name;
      std::string text;
      if (name.length() > 0) {
        // The text shows the first name component, with its kind if there is one: id "Log" and
        // kind "main" give "Log | main" before the suffix.
        text = name[0].id.in();
        if (*name[0].kind.in()) text = Format("%s | %s", name[0].id.in(), name[0].kind.in());
      }
      CORBA::Object_var object = context->resolve(name);
      const bool isContext = binding.binding_type == CosNaming::ncontext;
      auto node = ClassifiedNode(name, object.in(), isContext);
      // Read before the node is moved into the item. The kind also decides the marker, which lets
      // an item show as expandable before its children are fetched.
      const int kind = node->kind();
      text += NodeKind::KindSuffix(kind);
      AppendItem(parent, text, std::move(node), isContext || NodeKind::IsExpandableKind(kind));
    }
  } catch (const CORBA::Exception& e) {
    op_.Message(e._rep_id(), "List CORBA::Exception");
  }
}

void NamingTree::RefreshItem(TreeItem* item) {
  // Has to be settled before DeleteChildren, where nullptr stands for the whole tree. The item
  // itself survives a refresh, but pointers to anything below it do not.
  if (!item) item = selected_;
  if (!item) return;
  DeleteChildren(item);
  ListChildren(item);
}

CTreeNode* NamingTree::FindChildOfKind(int kind) {
  TreeItem* item = selected_;
  if (!item) return nullptr;
  // Listing here may call the remote side. The node returned still belongs to the tree and lasts
  // until its item is deleted.
  if (item->children_.empty()) ListChildren(item);
  for (const auto& child : item->children_)
    if (child->node() && child->node()->kind() == kind) return child->node();
  return nullptr;
}

void NamingTree::Expanding(TreeItem* item) {
  if (!item) return;
  // An unmarked item without children has nothing to clear. The others go through RefreshItem, so
  // expanding again replaces the old children instead of adding to them.
  if (!item->childrenMarker_ && item->children_.empty())
    ListChildren(item);
  else
    RefreshItem(item);
}

bool NamingTree::DoubleClick(TreeItem* item) {
  if (!item || !item->node()) return false;
  if (selectMode_) {
    // A copy, so the choice does not depend on the item staying in the tree.
    chosen_ = std::make_unique<CTreeNode>(*item->node());
    return true;
  }
  const CTreeNode& node = *item->node();
  if (node.isContext()) return false;
  // Without a viewer set, a file shows its reference like other objects.
  if (node.kind() == NodeKind::kFile && fileViewer_)
    fileViewer_(node);
  else
    op_.ViewReference(node.object());
  return false;
}

const PopupMenu* NamingTree::PopupMenuFor(const TreeItem* item) const {
  if (selectMode_ || !item || !item->node()) return nullptr;
  return PopupMenus::ForKind(item->node()->kind());
}

void NamingTree::Command(int command) {
  // A command number without a handler is ignored.
  auto handler = commands_.find(command);
  if (handler != commands_.end()) handler->second();
}

bool NamingTree::QueueParentRefresh(TreeItem* item, bool& refreshOnceFlag) {
  if (refreshOnceFlag || !item || !item->parent_) return false;
  // Stores the flag's address, not its value, because RunQueuedRefreshes raises it later; the flag
  // must still exist then.
  queued_.push_back({item->parent_, &refreshOnceFlag});
  return true;
}

void NamingTree::RunQueuedRefreshes() {
  while (!queued_.empty()) {
    // Copied and removed before the refresh, which can add entries to queued_ or erase them
    // through Forget. The flag is up during the refresh, so an expansion that fails again with the
    // same flag carries on instead of queueing another round.
    QueuedRefresh next = queued_.front();
    queued_.erase(queued_.begin());
    *next.flag = true;
    RefreshItem(next.item);
    *next.flag = false;
  }
}

void NamingTree::SetExpansion(int kind, Expansion expansion) {
  // A second registration for the same kind replaces the first; SetCommand treats command numbers
  // the same way.
  expansions_[kind] = std::move(expansion);
}

void NamingTree::SetCommand(int command, Handler handler) {
  commands_[command] = std::move(handler);
}
