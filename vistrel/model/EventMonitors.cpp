/*
 * Keeps the event monitors that listen on DomainManager channels and turns their events into tree
 * lines. Records, servants and references sit in three lists with a shared index: entry i of each
 * describes the same monitor, so they must grow and shrink together. FindOrCreate adds to all
 * three, ListEvents finds a record and reads the servant beside it, and Cleanup empties them.
 * Failures to register, unregister or deactivate are only logged.
 */
#include "EventMonitors.h"

#include <StandardEvent.hh>

#include "NamingTree.h"
#include "NodeKind.h"
#include "RemoteStep.h"
#include "TextFormat.h"
#include "Tolerated.h"

namespace {

// The value arrives in an event from another process, so it is checked before it indexes the
// table: 2 gives "Usage State", 3 gives "Unknown". The texts must stay in the order of the numeric
// values.
const char* categoryText(CORBA::ULong value) {
  static const char* const texts[] = {"Administrative State", "Operational State", "Usage State"};
  return value < 3 ? texts[value] : "Unknown";
}

// One table serves all three categories, so a number names a state by itself: 3 is "Enabled"
// whatever the category.
const char* stateText(CORBA::ULong value) {
  static const char* const texts[] = {"Locked",   "Unlocked", "ShuttingDown", "Enabled",
                                      "Disabled", "Idle",     "Active",       "Busy"};
  return value < 8 ? texts[value] : "Unknown";
}

const char* sourceCategoryText(CORBA::ULong value) {
  static const char* const texts[] = {"DeviceManager", "Device", "ApplicationFactory",
                                      "Application", "Service"};
  return value < 5 ? texts[value] : "Unknown";
}

}  // namespace

EventMonitors::EventMonitors(NamingTree& tree) : tree_(tree) {
  tree.SetExpansion(NodeKind::kEventMonitor,
                    [this](TreeItem* item, CTreeNode& node) { ListEvents(item, node); });
  tree.AddCleanup([this] { Cleanup(); });
}

// Does not unregister or deactivate anything; that is left to Cleanup, which the tree calls
// through the handler given in the constructor.
EventMonitors::~EventMonitors() = default;

CORBA::Object_ptr EventMonitors::FindOrCreate(const std::string& domainManagerId,
                                              const std::string& channel,
                                              CF::DomainManager_ptr domainManager) {
  // The identifier and channel must both match. Searching before adding keeps each pair unique.
  for (CORBA::ULong i = 0; i < records_.length(); ++i)
    if (domainManagerId == records_[i].domainManagerId.in() && channel == records_[i].name.in())
      return CORBA::Object::_duplicate(references_[i].in());

  // The old length is the new entry's index: with two records, the third goes to index 2 and the
  // length becomes 3.
  const CORBA::ULong index = records_.length();
  records_.length(index + 1);
  Vyr::EventChannelRegistrations& record = records_[index];
  record.domainManagerId = domainManagerId.c_str();
  record.name = channel.c_str();
  // Kept in the record because Cleanup must unregister with the same id.
  record.registeredId = channel == "IDM_Channel" ? "VYR_IDM" : "VYR_ODM";
  record.domainManager = CF::DomainManager::_duplicate(domainManager);
  // The Servant_var takes over the count a new servant starts with, so the list keeps it alive.
  monitors_.emplace_back(new Vyr_EventMonitor_i);
  // Calling _this activates the servant and yields its reference, which must exist before the
  // channel can be given it.
  Vyr::EventMonitor_var monitor = monitors_.back()->_this();
  references_.emplace_back(CORBA::Object::_duplicate(monitor.in()));
  // The entry stays even if this fails, so the lists keep in step and the next call for the pair
  // returns this monitor without registering again.
  try {
    domainManager->registerWithEventChannel(monitor.in(), record.registeredId.in(),
                                            record.name.in());
  } catch (const CORBA::Exception& e) {
    LogTolerated("registering the event monitor on " + channel, e);
  }
  return CORBA::Object::_duplicate(references_.back().in());
}

void EventMonitors::ListEvents(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  const std::string channel = node.firstId();
  // The channel node holds the monitor's reference, so the DomainManager has to come from the
  // parent item.
  TreeItem* parent = item->parent();
  if (!parent || !parent->node()) return;
  CF::DomainManager_var domainManager;
  if (!RemoteStep::Command("Domain Manager narrow CORBA::Exception").Run(op, [&] {
        domainManager = CF::DomainManager::_narrow(parent->node()->object());
      }))
    return;
  if (CORBA::is_nil(domainManager.in())) return;
  std::string identifier = "Unknown";
  RemoteStep::Read("Failed to retrieve identifier").Run(op, [&] {
    CORBA::String_var id = domainManager->identifier();
    identifier = id.in();
  });
  for (CORBA::ULong i = 0; i < records_.length(); ++i) {
    if (identifier != records_[i].domainManagerId.in() || channel != records_[i].name.in())
      continue;
    Vyr::anySequence_var events = monitors_[i]->GetEvents();
    for (CORBA::ULong e = 0; e < events->length(); ++e) {
      const std::string text = EventText(events[e]);
      // Events of a type EventText does not know give an empty text and no line.
      if (!text.empty()) tree_.AppendLine(item, text, references_[i].in());
    }
    // Pairs are unique, so no later record can match.
    return;
  }
}

// Tries each known type in turn; an extraction of the wrong type returns false. The pointers lead
// into the event, which keeps ownership. Category 1, from 3 to 4, reads as "Category: Operational
// State, From: Enabled; To: Disabled".
std::string EventMonitors::EventText(const CORBA::Any& event) {
  const StandardEvent::StateChangeEventType* stateChange = nullptr;
  if (event >>= stateChange)
    return Format(
        "State Change Event; Category: %s, From: %s; To: %s; Producer Id: %s; Source Id: %s",
        categoryText(stateChange->stateChangeCategory), stateText(stateChange->stateChangeFrom),
        stateText(stateChange->stateChangeTo), stateChange->producerId.in(),
        stateChange->sourceId.in());
  const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
  if (event >>= removed)
    return Format("Removed Object Event; Category: %s, Name: %s; Producer Id: %s; Source Id: %s",
                  sourceCategoryText(removed->sourceCategory), removed->sourceName.in(),
                  removed->producerId.in(), removed->sourceId.in());
  const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
  if (event >>= added)
    return Format("Added Object Event; Category: %s, Name: %s; Producer Id: %s; Source Id: %s",
                  sourceCategoryText(added->sourceCategory), added->sourceName.in(),
                  added->producerId.in(), added->sourceId.in());
  return "";
}

// Stops the channels first, then deactivates the servants, then drops the lists.
void EventMonitors::Cleanup() {
  for (CORBA::ULong i = 0; i < records_.length(); ++i) {
    // The try is inside the loop so that one unreachable DomainManager does not keep the others
    // registered.
    try {
      records_[i].domainManager->unregisterFromEventChannel(records_[i].registeredId.in(),
                                                            records_[i].name.in());
    } catch (const CORBA::Exception& e) {
      LogTolerated(std::string("unregistering the event monitor from ") + records_[i].name.in(), e);
    }
  }
  // Deactivated before they go, so that a late push finds no monitor rather than a deleted one.
  for (auto& monitor : monitors_) {
    try {
      PortableServer::POA_var poa = monitor->_default_POA();
      PortableServer::ObjectId_var id = poa->servant_to_id(monitor.in());
      poa->deactivate_object(id.in());
    } catch (const CORBA::Exception& e) {
      LogTolerated("deactivating an event monitor", e);
    }
  }
  // All three are emptied together to keep the shared index true; a second call would then find
  // nothing to do.
  records_.length(0);
  monitors_.clear();
  references_.clear();
}
