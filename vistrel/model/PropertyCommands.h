#pragma once
#include <CF.hh>

#include <functional>
#include <string>
#include <vector>

class NamingTree;
class TreeItem;
class CTreeNode;

// query and configure of every node that is a CF::PropertySet, the Query node (kind 28) that
// lists an object's properties, and the producer-log-level node (kind 29).
class PropertyCommands {
 public:
  explicit PropertyCommands(NamingTree& tree);

  void OnQuery();
  void OnConfigure();
  void ListQuery(TreeItem* item, CTreeNode& node);
  void ListProducerLogLevels(TreeItem* item, CTreeNode& node);

  static std::string LogLevelName(long level);
  // The query dialog's text split into ids: runs of commas and blanks separate them.
  static std::vector<std::string> QueryIds(const std::string& text);
  // The levels a PRODUCER_LOG_LEVEL value names: the SCA log's levels as they are, or the
  // lightweight log's (FAILURE_ALARM = 2) shifted onto the SCA log's names. Empty when the
  // value is neither.
  static std::vector<std::string> LevelNames(const CORBA::Any& value);

 private:
  // query and configure: the selected node as a property set, the call (false: nothing to
  // show), then a query line per property it echoes under the item, listed first when empty.
  void Command(const std::function<bool(CF::PropertySet_ptr set, CF::Properties& echoed)>& call);
  // query with an empty list on the item's object; false after a failure (shown).
  bool QueryAll(TreeItem* item, CF::Properties& properties);
  void AppendQueryLine(TreeItem* item, const CF::DataType& property);

  NamingTree& tree_;
};
