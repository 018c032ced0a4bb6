/*
 * Lets the operator query and configure the selected object's properties and lists them in the
 * tree. The constructor registers the handlers with the tree; OnQuery and OnConfigure then run
 * through Command, which narrows the selection, makes the call and appends the resulting lines.
 * The two expansions share QueryAll, which asks the object anew each time, so nothing is cached
 * between listings.
 */
#include "PropertyCommands.h"

#include <CosLwLog.hh>
#include <LogService.hh>

#include "MenuCommand.h"
#include "NamingTree.h"
#include "NodeKind.h"
#include "PropertyEntry.h"
#include "PropertyValueText.h"
#include "RemoteStep.h"

namespace {

// The property id to look for; NodeKind::kProducerLogLevel, with the same name, is the number of
// the node kind.
const char* const kProducerLogLevel = "PRODUCER_LOG_LEVEL";

// `failed` tells a narrow that threw from one that gave nil because the object is no property set.
// The caller owns the returned reference, and the item must have a node.
CF::PropertySet_ptr propertySetOf(NamingTree& tree, TreeItem* item, bool& failed) {
  CF::PropertySet_var set;
  failed = !RemoteStep::Command("CORBA::Exception").Run(tree.op(), [&] {
    set = CF::PropertySet::_narrow(item->node()->object());
  });
  return set._retn();
}

}  // namespace

PropertyCommands::PropertyCommands(NamingTree& tree) : tree_(tree) {
  using namespace MenuCommand;
  // One handler can serve four commands because it looks only at the selected node's
  // CF::PropertySet interface. The handlers capture `this`, so this object must outlive their use
  // by the tree.
  for (int command : {kDomainQuery, kManagerQuery, kDeviceQuery, kResourceQuery})
    tree.SetCommand(command, [this] { OnQuery(); });
  for (int command : {kDomainConfigure, kManagerConfigure, kDeviceConfigure, kResourceConfigure})
    tree.SetCommand(command, [this] { OnConfigure(); });
  tree.SetExpansion(NodeKind::kQuery,
                    [this](TreeItem* item, CTreeNode& node) { ListQuery(item, node); });
  tree.SetExpansion(NodeKind::kProducerLogLevel,
                    [this](TreeItem* item, CTreeNode& node) { ListProducerLogLevels(item, node); });
}

std::string PropertyCommands::LogLevelName(long level) {
  static const char* const names[] = {
      "SECURITY_ALARM",     "FAILURE_ALARM",      "DEGRADED_ALARM",     "EXCEPTION_ERROR",
      "FLOW_CONTROL_ERROR", "RANGE_ERROR",        "USAGE_ERROR",        "ADMINISTRATIVE_EVENT",
      "STATISTIC_REPORT",   "PROGRAMMER_DEBUG1",  "PROGRAMMER_DEBUG2",  "PROGRAMMER_DEBUG3",
      "PROGRAMMER_DEBUG4",  "PROGRAMMER_DEBUG5",  "PROGRAMMER_DEBUG6",  "PROGRAMMER_DEBUG7",
      "PROGRAMMER_DEBUG8",  "PROGRAMMER_DEBUG9",  "PROGRAMMER_DEBUG10", "PROGRAMMER_DEBUG11",
      "PROGRAMMER_DEBUG12", "PROGRAMMER_DEBUG13", "PROGRAMMER_DEBUG14", "PROGRAMMER_DEBUG15",
      "PROGRAMMER_DEBUG16"};
  // The table has 25 names, from 0 (SECURITY_ALARM) to 24 (PROGRAMMER_DEBUG16); the test keeps -1
  // and 25 from indexing outside it.
  return level >= 0 && level < 25 ? names[level] : "Undefined";
}

std::vector<std::string> PropertyCommands::QueryIds(const std::string& text) {
  std::vector<std::string> ids;
  std::string current;
  // The added comma flushes the last id. "a, b" gives "a" at the comma, nothing at the blank
  // because `current` is empty, and "b" at the added comma.
  for (char c : text + ",") {
    if (c == ',' || c == ' ') {
      if (!current.empty()) ids.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  return ids;
}

std::vector<std::string> PropertyCommands::LevelNames(const CORBA::Any& value) {
  std::vector<std::string> names;
  const LogService::LogLevelSequenceType* scaLevels = nullptr;
  // The extracted sequence still belongs to the Any, so it is only read here and not deleted.
  if (value >>= scaLevels) {
    for (CORBA::ULong i = 0; i < scaLevels->length(); ++i)
      names.push_back(LogLevelName(long((*scaLevels)[i])));
    return names;
  }
  // The lightweight log counts from SECURITY_ALARM = 1: its level n is the SCA log's n - 1.
  const CosLwLog::LogLevelSequence* lightweight = nullptr;
  // A lightweight level of 1 becomes 0, SECURITY_ALARM; a level of 0 becomes -1 and reads
  // "Undefined".
  if (value >>= lightweight)
    for (CORBA::ULong i = 0; i < lightweight->length(); ++i)
      names.push_back(LogLevelName(long((*lightweight)[i]) - 1));
  return names;
}

void PropertyCommands::AppendQueryLine(TreeItem* item, const CF::DataType& property) {
  const std::string text = std::string("Queried: ") + property.id.in() + "(" +
                           PropertyValueText::FormatPropertyValue(property, tree_.op()) + ")";
  tree_.AppendLine(item, text, item->node()->object());
}

// The narrow comes before `call`, so no dialog opens for an object that is not a property set.
void PropertyCommands::Command(
    const std::function<bool(CF::PropertySet_ptr set, CF::Properties& echoed)>& call) {
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  bool failed = false;
  CF::PropertySet_var set = propertySetOf(tree_, item, failed);
  if (failed || CORBA::is_nil(set.in())) return;
  CF::Properties echoed;
  if (!call(set.in(), echoed)) return;
  // Done before the query lines are added: with those in place the item would no longer be empty
  // and this test would skip its regular children.
  if (item->children().empty()) tree_.ListChildren(item);
  for (CORBA::ULong i = 0; i < echoed.length(); ++i) AppendQueryLine(item, echoed[i]);
}

void PropertyCommands::OnQuery() {
  Operator& op = tree_.op();
  Command([&](CF::PropertySet_ptr set, CF::Properties& properties) {
    std::string text;
    if (!op.Query(text)) return false;
    // Each id becomes a property without a value, which query() fills in. Text without ids leaves
    // the list empty, which asks a property set for all its properties.
    for (const std::string& id : QueryIds(text)) {
      properties.length(properties.length() + 1);
      properties[properties.length() - 1].id = id.c_str();
    }
    return RemoteStep::Command("CORBA::Exception").Run(op, [&] { set->query(properties); });
  });
}

void PropertyCommands::OnConfigure() {
  Operator& op = tree_.op();
  Command([&](CF::PropertySet_ptr set, CF::Properties& properties) {
    // A cancelled entry stops at the &&, so nothing is sent. configure() does not alter the list,
    // so the lines shown hold the values sent, not values read back.
    return PropertyEntry::EnterProperty(properties, 0, op) &&
           RemoteStep::Command("CORBA::Exception").Run(op, [&] { set->configure(properties); });
  });
}

bool PropertyCommands::QueryAll(TreeItem* item, CF::Properties& properties) {
  bool failed = false;
  CF::PropertySet_var set = propertySetOf(tree_, item, failed);
  // A nil set also gives false, but without a message, since no call threw.
  if (failed || CORBA::is_nil(set.in())) return false;
  return RemoteStep::Read("Failed to retrieve query properties").Run(tree_.op(), [&] {
    set->query(properties);
  });
}

void PropertyCommands::ListQuery(TreeItem* item, CTreeNode& node) {
  CF::Properties properties;
  if (!QueryAll(item, properties)) return;
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const std::string text = std::string(properties[i].id.in()) + "(" +
                             PropertyValueText::FormatPropertyValue(properties[i], tree_.op()) +
                             ")";
    const bool producerLevels = std::string(properties[i].id.in()) == kProducerLogLevel;
    // The line carries the queried object along, so that expanding it can query the same object
    // again. The last argument is true only if at least one level can be listed beneath it.
    tree_.AppendLine(item, text, node.object(),
                     producerLevels ? NodeKind::kProducerLogLevel : NodeKind::kLine,
                     producerLevels && !LevelNames(properties[i].value).empty());
  }
}

void PropertyCommands::ListProducerLogLevels(TreeItem* item, CTreeNode& node) {
  CF::Properties properties;
  // Queries again rather than reading the parent line, so the levels are those in force when the
  // node is expanded.
  if (!QueryAll(item, properties)) return;
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    if (std::string(properties[i].id.in()) != kProducerLogLevel) continue;
    for (const std::string& name : LevelNames(properties[i].value))
      tree_.AppendLine(item, name, node.object(), NodeKind::kProducerLogLevel);
  }
}
