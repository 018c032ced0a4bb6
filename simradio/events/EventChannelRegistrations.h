#pragma once
// The consumers that clients connect through the DomainManager's
// registerWithEventChannel, keyed by channel and registering id. One id holds
// at most one connection per channel: a repeat registration is refused, never
// connected twice.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>

#include "events/DomainEventChannels.h"

namespace simradio {

class EventChannelRegistrations {
 public:
  enum class Outcome { Done, UnknownChannel, AlreadyConnected, NotConnected, NotAConsumer };

  explicit EventChannelRegistrations(DomainEventChannels& channels);

  Outcome connect(CORBA::Object_ptr consumer, const std::string& id, const std::string& channel);
  // Disconnecting the channel's proxy makes omniEvents tell the consumer
  // (disconnect_push_consumer), which clients check for.
  Outcome disconnect(const std::string& id, const std::string& channel);
  void disconnectAll();
  std::size_t count() const;
  // "<channel>/<id>" of every registration, connected or on its way.
  std::vector<std::string> registrations() const;

 private:
  using Key = std::pair<std::string, std::string>;  // channel, id

  // The channel of that name; one the domain does not know is made when a fault says so.
  CosEventChannelAdmin::EventChannel_ptr channelNamed(const std::string& name);

  DomainEventChannels& channels_;
  mutable std::mutex lock_;
  std::set<Key> pending_;
  std::multimap<Key, CosEventChannelAdmin::ProxyPushSupplier_var> connected_;
  // Proxies whose registration was forgotten but not disconnected; the next disconnectAll ends
  // them.
  std::vector<CosEventChannelAdmin::ProxyPushSupplier_var> forgotten_;
};

}  // namespace simradio
