/*
 * Connects push consumers to the domain's channels and undoes those connections, keeping one table
 * of proxies under a mutex. A registration first reserves its key in pending_, then makes the
 * remote calls with the lock released, and finally moves the key to connected_; a failure on the
 * way gives the reservation back. Unregistration works the other way round: entries leave the
 * table under the lock, and their proxies are disconnected after it is released. Remote calls stay
 * outside the lock so that a slow consumer or channel does not hold up other registrations.
 */
#include "events/EventChannelRegistrations.h"

#include <vector>

#include "common/BestEffort.h"

#include "common/Faults.h"

namespace simradio {

EventChannelRegistrations::EventChannelRegistrations(DomainEventChannels& channels)
    : channels_(channels) {}

// The caller owns the reference returned, which is nil when the channel is unknown and was not
// made.
CosEventChannelAdmin::EventChannel_ptr EventChannelRegistrations::channelNamed(
    const std::string& name) {
  CosEventChannelAdmin::EventChannel_var channel = channels_.find(name);
  if (CORBA::is_nil(channel) && Faults::on(fault::kUnknownChannelCreated))
    bestEffort("making the event channel " + name, [&] { channel = channels_.create(name); });
  return channel._retn();
}

EventChannelRegistrations::Outcome EventChannelRegistrations::connect(
    CORBA::Object_ptr consumer, const std::string& id, const std::string& channelName) {
  CosEventChannelAdmin::EventChannel_var channel = channelNamed(channelName);
  if (CORBA::is_nil(channel)) return Outcome::UnknownChannel;
  if (CORBA::is_nil(consumer)) return Outcome::NotAConsumer;
  // Registered under the channel named, so that its unregistration finds it.
  if (channelName == DomainEventChannels::kIncoming && Faults::on(fault::kIdmRegistrationOnOdm))
    channel = channelNamed(DomainEventChannels::kOutgoing);
  if (channelName == DomainEventChannels::kOutgoing && Faults::on(fault::kOdmRegistrationOnIdm))
    channel = channelNamed(DomainEventChannels::kIncoming);
  // Asked again because the faults above may have replaced the channel found first with one that
  // is not there.
  if (CORBA::is_nil(channel)) return Outcome::UnknownChannel;

  const Key key(channelName, id);
  {
    std::lock_guard<std::mutex> guard(lock_);
    // A key still pending counts as taken, so two simultaneous calls with the same id and channel
    // cannot both go on to connect.
    const bool taken = pending_.count(key) != 0 || connected_.count(key) != 0;
    if (taken && !Faults::on(fault::kEventChannelDuplicateConnection))
      return Outcome::AlreadyConnected;
    pending_.insert(key);
  }
  auto release = [&] {
    std::lock_guard<std::mutex> guard(lock_);
    pending_.erase(key);
  };

  CosEventComm::PushConsumer_var pushConsumer;
  // Narrowing unchecked sends no question to the object, and the non-nil result makes the check
  // below pass over its _is_a call.
  if (Faults::on(fault::kNonConsumerRegistrationAccepted))
    pushConsumer = CosEventComm::PushConsumer::_unchecked_narrow(consumer);
  // Without a yes from the object pushConsumer stays nil, and the registration ends as
  // NotAConsumer.
  bestEffort("connecting " + id + " to " + channelName + ": asking whether it is a consumer", [&] {
    if (CORBA::is_nil(pushConsumer) && consumer->_is_a("IDL:omg.org/CosEventComm/PushConsumer:1.0"))
      pushConsumer = CosEventComm::PushConsumer::_unchecked_narrow(consumer);
  });
  if (CORBA::is_nil(pushConsumer)) {
    release();
    return Outcome::NotAConsumer;
  }

  // Kept without a connection, so that its unregistration finds it and answers as for any.
  if (channelName == DomainEventChannels::kIncoming &&
      Faults::on(fault::kIdmRegistrationConnectsNothing)) {
    std::lock_guard<std::mutex> guard(lock_);
    pending_.erase(key);
    // The nil proxy still counts as a registration; disconnect and disconnectAll pass over it when
    // they come to end connections.
    connected_.emplace(key, CosEventChannelAdmin::ProxyPushSupplier::_nil());
    return Outcome::Done;
  }
  CosEventChannelAdmin::ProxyPushSupplier_var proxy;
  try {
    CosEventChannelAdmin::ConsumerAdmin_var admin = channel->for_consumers();
    proxy = admin->obtain_push_supplier();
    proxy->connect_push_consumer(pushConsumer);
  } catch (...) {
    // Without this the key would stay pending, and each later attempt with this id would answer
    // AlreadyConnected.
    release();
    throw;
  }
  // Kept under the same registration, so that its unregistration undoes both connections.
  CosEventChannelAdmin::ProxyPushSupplier_var also;
  if (Faults::on(fault::kRegistrationOnBothChannels)) {
    const std::string other = channelName == DomainEventChannels::kIncoming
                                  ? DomainEventChannels::kOutgoing
                                  : DomainEventChannels::kIncoming;
    bestEffort("connecting " + id + " to " + other + " as well", [&] {
      // Looked up with find, not channelNamed, so that this extra connection never creates a
      // channel.
      CosEventChannelAdmin::EventChannel_var second = channels_.find(other);
      if (CORBA::is_nil(second)) return;
      CosEventChannelAdmin::ConsumerAdmin_var admin = second->for_consumers();
      also = admin->obtain_push_supplier();
      also->connect_push_consumer(pushConsumer);
    });
  }
  std::lock_guard<std::mutex> guard(lock_);
  // Leaving pending_ and entering connected_ happen under one lock, so registrations() sees the
  // key throughout.
  pending_.erase(key);
  connected_.emplace(key, proxy);
  if (!CORBA::is_nil(also)) connected_.emplace(key, also);
  return Outcome::Done;
}

// The channel is checked before the id, so an unknown channel answers UnknownChannel whatever the
// id.
EventChannelRegistrations::Outcome EventChannelRegistrations::disconnect(
    const std::string& id, const std::string& channel) {
  CosEventChannelAdmin::EventChannel_var known = channelNamed(channel);
  if (CORBA::is_nil(known)) return Outcome::UnknownChannel;
  std::vector<CosEventChannelAdmin::ProxyPushSupplier_var> proxies;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto range = connected_.equal_range(Key(channel, id));
    if (range.first == range.second)
      return Faults::on(fault::kUnconnectedUnregisterAccepted) ? Outcome::Done
                                                               : Outcome::NotConnected;
    // Each copied _var holds its own reference, so the proxies outlive the erase below. There can
    // be two under one key when the consumer was connected to both channels.
    for (auto it = range.first; it != range.second; ++it) proxies.push_back(it->second);
    connected_.erase(range.first, range.second);
    if (Faults::on(fault::kUnregisterLeavesConsumerConnected)) {
      forgotten_.insert(forgotten_.end(), proxies.begin(), proxies.end());
      return Outcome::Done;
    }
  }
  for (auto& proxy : proxies)
    bestEffort("disconnecting " + id + " from its event channel", [&] {
      if (CORBA::is_nil(proxy)) return;
      try {
        proxy->disconnect_push_supplier();
      } catch (const CORBA::OBJECT_NOT_EXIST&) {
        // omniEvents already dropped the proxy (its consumer died): nothing left to undo.
      }
    });
  return Outcome::Done;
}

void EventChannelRegistrations::disconnectAll() {
  std::multimap<Key, CosEventChannelAdmin::ProxyPushSupplier_var> all;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The swap empties the table at once; a registration completed after it lands in the fresh
    // table and is left alone.
    all.swap(connected_);
    // The key given here is not read: it only lets the loop below treat both kinds of proxy alike.
    for (auto& proxy : forgotten_) all.emplace(Key(), proxy);
    forgotten_.clear();
  }
  for (auto& entry : all)
    bestEffort("disconnecting a registered consumer from its event channel", [&] {
      if (CORBA::is_nil(entry.second)) return;
      try {
        entry.second->disconnect_push_supplier();
      } catch (const CORBA::OBJECT_NOT_EXIST&) {
        // omniEvents already dropped the proxy (its consumer died).
      }
    });
}

// Counts connections, not ids: one consumer connected to both channels under one key counts twice,
// and a pending one not at all.
std::size_t EventChannelRegistrations::count() const {
  std::lock_guard<std::mutex> guard(lock_);
  return connected_.size();
}

std::vector<std::string> EventChannelRegistrations::registrations() const {
  std::lock_guard<std::mutex> guard(lock_);
  // A set merges the entries that share a key, so a registration with two proxies is listed once,
  // sorted by channel and then id.
  std::set<Key> keys = pending_;
  for (const auto& entry : connected_) keys.insert(entry.first);
  std::vector<std::string> out;
  for (const auto& key : keys) out.push_back(key.first + "/" + key.second);
  return out;
}

}  // namespace simradio
