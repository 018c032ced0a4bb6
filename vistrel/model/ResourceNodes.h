#pragma once
#include <omniORB4/CORBA.h>

#include <functional>

class NamingTree;
class TreeItem;
class CTreeNode;

// Resource (kind 11) and ResourceFactory (kind 10) nodes, and the commands on any resource or
// port supplier behind a node: start, stop, initialize, releaseObject, getPort, runTest, and a
// factory's shutdown.
class ResourceNodes {
 public:
  explicit ResourceNodes(NamingTree& tree);

  void ListResourceFactory(TreeItem* item, CTreeNode& node);
  void ListResource(TreeItem* item, CTreeNode& node);
  enum class Call { Start, Stop, Initialize };
  void OnLifeCycle(Call call);
  void OnReleaseObject();
  void OnGetPort();
  void OnRunTest();
  void OnShutdownFactory();

 private:
  // The identifier line both kinds open with; false when the expansion stops there.
  bool IdentifierLine(TreeItem* item, CORBA::Object_ptr object, bool& flag,
                      const std::function<char*()>& read);

  NamingTree& tree_;
  bool factoryRefreshOnce_ = false;
  bool resourceRefreshOnce_ = false;
};
