#pragma once
#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CTreeNode.h"
#include "Operator.h"
#include "PopupMenus.h"
#include "TreeItem.h"
#include "TreeListener.h"

class NamingContextCommands;

// The browser's tree without its widget: the items and their nodes, listing on expansion, the
// paged listing of naming contexts, refresh, double-click, popup menus and the commands. The
// parts of the browser add the expansion of their node kinds and the handlers of their
// commands. Everything runs on the user-interface thread; every remote call blocks it for at
// most the ORB's call time-out.
class NamingTree {
 public:
  using Expansion = std::function<void(TreeItem* item, CTreeNode& node)>;
  using Handler = std::function<void()>;

  static constexpr CORBA::ULong kPageSize = 40;

  // A select-mode tree (inside the Select Object dialog) shows no menus and chooses the node
  // the operator double-clicks.
  explicit NamingTree(Operator& op, bool selectMode = false);
  ~NamingTree();
  NamingTree(const NamingTree&) = delete;
  NamingTree& operator=(const NamingTree&) = delete;

  void SetOrb(CORBA::ORB_ptr orb);
  CORBA::ORB_ptr orb() const { return orb_.in(); }
  void SetListener(TreeListener* listener) { listener_ = listener; }
  Operator& op() const { return op_; }
  bool selectMode() const { return selectMode_; }

  // Empties the tree and, for a non-nil object, shows it as "Root" with its children listed.
  void SetRootObject(CORBA::Object_ptr object);
  // Select mode: the tree's root is a copy of node (none: an empty tree), its children listed.
  void SetRootNode(const CTreeNode* node);
  TreeItem* rootItem() const { return root_.get(); }

  TreeItem* selected() const { return selected_; }
  void Select(TreeItem* item) { selected_ = item; }
  // The node of the item (nullptr: the selected item); nullptr when there is none.
  CTreeNode* SelectedNode(TreeItem* item = nullptr) const;

  TreeItem* AppendItem(TreeItem* parent, const std::string& text, std::unique_ptr<CTreeNode> node,
                       bool childrenMarker = false);
  void SetChildrenMarker(TreeItem* item, bool marker);
  // Deletes the item's children, depth first; nullptr deletes the whole tree.
  void DeleteChildren(TreeItem* item);
  void DeleteItem(TreeItem* item);

  // Fills the item's children according to its node's kind.
  void ListChildren(TreeItem* item);
  // One child per binding, each resolved in the parent's context and classified.
  void ListBindings(TreeItem* parent, const CosNaming::BindingList& bindings);
  // Lists the item's children afresh (nullptr: the selected item).
  void RefreshItem(TreeItem* item = nullptr);
  // The first child of the selected item with that kind, listing the item first when it has
  // no children; nullptr when none matches.
  CTreeNode* FindChildOfKind(int kind);

  std::unique_ptr<CTreeNode> ClassifiedNode(const CosNaming::Name& name, CORBA::Object_ptr object,
                                            bool isContext);
  // A line under `parent` whose node holds `object` with that kind (an attribute line by
  // default) and is named after the text.
  TreeItem* AppendLine(TreeItem* parent, const std::string& text, CORBA::Object_ptr object,
                       int kind = 0, bool marker = false);
  // An entry for an object reached from `parent`: a classifying node named `name`; the text is
  // the name, followed by the kind's suffix when `withSuffix`.
  TreeItem* AppendEntry(TreeItem* parent, const std::string& name, CORBA::Object_ptr object,
                        bool withSuffix, bool marker);
  // The selection pattern of the commands that act on a node the operator picks: the
  // instruction (OK and Cancel), then the Select Object dialog rooted at `root` (none: an empty
  // tree). False when the operator cancels either.
  bool SelectNode(const std::string& instruction, const std::string& caption, const CTreeNode* root,
                  std::unique_ptr<CTreeNode>& chosen);
  // The same, rooted at the selected item's child of `rootKind` (FindChildOfKind); `root` gets a
  // copy of that child's node (nullptr when there is none).
  bool SelectFromChild(const std::string& instruction, const std::string& caption, int rootKind,
                       std::unique_ptr<CTreeNode>& root, std::unique_ptr<CTreeNode>& chosen);

  // The operator's actions.
  void Expanding(TreeItem* item);
  // In select mode: chooses the item's node and answers true (the dialog closes with OK).
  bool DoubleClick(TreeItem* item);
  const PopupMenu* PopupMenuFor(const TreeItem* item) const;
  void Command(int command);
  // Select mode: the node chosen by the last double-click (a copy the caller owns).
  std::unique_ptr<CTreeNode> TakeChosenNode() { return std::move(chosen_); }

  // The first read of an expansion failed: unless this expansion's own parent refresh is the
  // one running (flag set), queue a refresh of the item's parent and answer true, and the
  // expansion stops. The refresh would delete the item being expanded, so it runs only after
  // the operator's action has returned (RunQueuedRefreshes).
  bool QueueParentRefresh(TreeItem* item, bool& refreshOnceFlag);
  bool HasQueuedRefreshes() const { return !queued_.empty(); }
  void RunQueuedRefreshes();

  // What the parts of the browser add.
  void SetExpansion(int kind, Expansion expansion);
  void SetCommand(int command, Handler handler);
  void SetFileViewer(std::function<void(const CTreeNode&)> viewer) { fileViewer_ = viewer; }
  // The parts of the browser, kept for the tree's life.
  void AddPart(std::shared_ptr<void> part) { parts_.push_back(std::move(part)); }
  // Runs first when the tree is destroyed.
  void AddCleanup(Handler cleanup) { cleanups_.push_back(std::move(cleanup)); }

 private:
  void ListNamingContext(TreeItem* item);
  void Forget(TreeItem* item);

  struct QueuedRefresh {
    TreeItem* item;
    bool* flag;
  };

  Operator& op_;
  bool selectMode_;
  CORBA::ORB_var orb_;
  TreeListener* listener_ = nullptr;
  std::unique_ptr<TreeItem> root_;
  TreeItem* selected_ = nullptr;
  std::unique_ptr<CTreeNode> chosen_;
  std::vector<QueuedRefresh> queued_;
  std::map<int, Expansion> expansions_;
  std::map<int, Handler> commands_;
  std::function<void(const CTreeNode&)> fileViewer_;
  std::vector<Handler> cleanups_;
  std::unique_ptr<NamingContextCommands> namingContextCommands_;
  std::vector<std::shared_ptr<void>> parts_;
};
