/*
 * Lists a log's figures and states as lines of the tree and runs the two log commands. The
 * constructor registers handlers that capture this, so the object has to live as long as the tree
 * may call them. In ListLog the record count is read first, and its failure can stop the listing
 * in favour of a queued refresh of the parent; a later failure still adds its line. The commands
 * work on the selected node and narrow its object anew.
 */
#include "LogNode.h"

#include <LogService.hh>

#include "ExpansionSteps.h"
#include "MenuCommand.h"
#include "NodeKind.h"

using namespace ExpansionSteps;

LogNode::LogNode(NamingTree& tree) : tree_(tree) {
  tree.SetExpansion(NodeKind::kLogService,
                    [this](TreeItem* item, CTreeNode& node) { ListLog(item, node); });
  tree.SetCommand(MenuCommand::kClearLog, [this] { OnClearLog(); });
  tree.SetCommand(MenuCommand::kSetAdministrativeState, [this] { OnSetAdministrativeState(); });
}

void LogNode::ListLog(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  LogService::Log_var log = Narrow<LogService::Log>(op, node.object());
  if (CORBA::is_nil(log.in())) return;
  // Every read failure shows its text under "Exception"; the line is still added, a number as
  // 0 and a state as "Unknown".
  auto number = [&](const char* label, const char* failure,
                    const std::function<CORBA::ULongLong()>& read, bool* ok = nullptr) {
    // Set before the read, because a read that throws never reaches the assignment.
    CORBA::ULongLong value = 0;
    const bool done = RemoteStep::Fixed(failure).Run(op, [&] { value = read(); });
    if (ok) *ok = done;
    return std::string(label) + std::to_string(value);
  };
  bool ok = true;
  const std::string records = number(
      "Number of Records: ", "Failed to retrieve number of records",
      [&] { return log->getNumRecords(); }, &ok);
  // A failed first read queues the parent's refresh and adds no lines. While that refresh runs,
  // refreshOnce_ is true, so QueueParentRefresh answers false and the listing goes on with 0;
  // without the flag a log that keeps failing would be queued again and again.
  if (!ok && tree_.QueueParentRefresh(item, refreshOnce_)) return;
  tree_.AppendLine(item, records, log.in());
  tree_.AppendLine(item,
                   number("Maximum Size: ", "Failed to retrieve maximum log size",
                          [&] { return log->getMaxSize(); }),
                   log.in());
  tree_.AppendLine(item,
                   number("Current Size: ", "Failed to retrieve current log size",
                          [&] { return log->getCurrentSize(); }),
                   log.in());
  tree_.AppendLine(item,
                   number("Next Record Id: ", "Failed to retrieve record id",
                          [&] {
                            // The record is looked up by time. The first field gets the largest
                            // signed 32-bit value, so the time asked for is as late as that field
                            // allows.
                            LogService::Log::LogTimeType time = {0x7FFFFFFF, 0};
                            return log->getRecordIdFromTime(time);
                          }),
                   log.in());

  auto state = [&](const char* label, const char* failure,
                   const std::function<std::string()>& read) {
    std::string value = "Unknown";
    RemoteStep::Fixed(failure).Run(op, [&] { value = read(); });
    tree_.AppendLine(item, label + value, log.in());
  };
  state("Log Full Action: ", "Failed to retrieve log full action", [&] {
    return std::string(log->getLogFullAction() == LogService::Log::WRAP ? "Wrap" : "Halt");
  });
  state("Availability Status: ", "Failed to retrieve availability status", [&] {
    // One call supplies both halves of the line, so they come from the same answer: offDuty set
    // and logFull clear gives "Off Duty; Log Not Full".
    const LogService::Log::AvailabilityStatusType status = log->getAvailabilityStatus();
    return std::string(status.offDuty ? "Off Duty" : "On Duty") + "; " +
           (status.logFull ? "Log Full" : "Log Not Full");
  });
  state("Administrative State: ", "Failed to retrieve administrative state", [&] {
    return std::string(log->getAdministrativeState() == LogService::Log::LOCKED ? "Locked"
                                                                                : "Unlocked");
  });
  state("Operational State: ", "Failed to retrieve operational state", [&] {
    return std::string(log->getOperationalState() == LogService::Log::ENABLED ? "Enabled"
                                                                              : "Disabled");
  });
}

void LogNode::OnClearLog() {
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  RemoteStep::Command("Object access CORBA::Exception").Run(tree_.op(), [&] {
    // Narrowing inside the step puts its failure under the same caption as that of clearLog. An
    // object that is no log is passed over without a message.
    LogService::Log_var log = LogService::Log::_narrow(node->object());
    if (!CORBA::is_nil(log.in())) log->clearLog();
  });
}

void LogNode::OnSetAdministrativeState() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  // Narrowed before the dialog opens, so the operator is not asked for a state that no log could
  // take. The log variable holds its own reference, and the node is not used again.
  LogService::Log_var log =
      Narrow<LogService::Log>(op, node->object(), "Object access CORBA::Exception");
  if (CORBA::is_nil(log.in())) return;
  int choice = -1;
  // Cancelling leaves the state as it is. After a confirmed dialog 0 locks the log and other
  // values unlock it.
  if (!op.AdminState(choice)) return;
  RemoteStep::Command("Object access CORBA::Exception").Run(op, [&] {
    log->setAdministrativeState(choice == 0 ? LogService::Log::LOCKED : LogService::Log::UNLOCKED);
  });
}
