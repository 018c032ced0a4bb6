#pragma once
#include <CF.hh>
#include <Vyr.hh>

#include <string>
#include <vector>

#include "Vyr_EventMonitor_i.h"

class NamingTree;
class TreeItem;
class CTreeNode;

// The event monitors of a tree: one per DomainManager identifier and channel, made by the first
// expansion of that DomainManager and registered with its channel, kept until the tree goes,
// which unregisters and deactivates them. A channel node lists its monitor's events.
class EventMonitors {
 public:
  explicit EventMonitors(NamingTree& tree);
  ~EventMonitors();

  // The monitor of that channel for that identifier: found, or made, activated and registered
  // (a registration failure is not reported).
  CORBA::Object_ptr FindOrCreate(const std::string& domainManagerId, const std::string& channel,
                                 CF::DomainManager_ptr domainManager);
  // Expansion of an event-channel node (kind 30): one line per event of a known type.
  void ListEvents(TreeItem* item, CTreeNode& node);
  // The line an event reads as; empty for an event of no known type.
  static std::string EventText(const CORBA::Any& event);

  size_t size() const { return monitors_.size(); }

 private:
  void Cleanup();

  NamingTree& tree_;
  Vyr::eventRegistrationSequence records_;
  std::vector<PortableServer::Servant_var<Vyr_EventMonitor_i>> monitors_;
  std::vector<CORBA::Object_var> references_;
};
