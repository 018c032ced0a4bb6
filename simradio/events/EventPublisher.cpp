/*
 * Pushes events into one channel through a proxy that is obtained on first use and kept for later
 * pushes. push sends any twins and then the event itself through pushAlone, which gets the proxy
 * from connection() and drops it on failure so that the next attempt connects anew. The mutex
 * guards only proxy_, and remote calls run without it.
 */
#include "events/EventPublisher.h"

#include "common/BestEffort.h"
#include "common/Variations.h"
#include "events/OtherEventProducer.h"

namespace simradio {

EventPublisher::EventPublisher(CosEventChannelAdmin::EventChannel_ptr channel)
    : channel_(CosEventChannelAdmin::EventChannel::_duplicate(channel)) {}

EventPublisher::~EventPublisher() { disconnect(); }

CosEventChannelAdmin::ProxyPushConsumer_ptr EventPublisher::connect() {
  CosEventChannelAdmin::SupplierAdmin_var admin = channel_->for_suppliers();
  CosEventChannelAdmin::ProxyPushConsumer_var proxy = admin->obtain_push_consumer();
  // With a nil supplier the channel has nobody to tell when it disconnects; the loss shows only
  // when a push fails.
  proxy->connect_push_supplier(CosEventComm::PushSupplier::_nil());
  return proxy._retn();
}

CosEventChannelAdmin::ProxyPushConsumer_ptr EventPublisher::connection() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!CORBA::is_nil(proxy_)) return CosEventChannelAdmin::ProxyPushConsumer::_duplicate(proxy_);
  }
  CosEventChannelAdmin::ProxyPushConsumer_var proxy = connect();
  std::lock_guard<std::mutex> guard(lock_);
  // Two threads may both have connected meanwhile; the first stored proxy stays, and both callers
  // get that one.
  if (CORBA::is_nil(proxy_)) proxy_ = CosEventChannelAdmin::ProxyPushConsumer::_duplicate(proxy);
  return CosEventChannelAdmin::ProxyPushConsumer::_duplicate(proxy_);
}

bool EventPublisher::push(const CORBA::Any& event) {
  if (Variations::on(variation::kOtherEventProducers))
    for (const CORBA::Any& twin : OtherEventProducer::twinsOf(event)) pushAlone(twin);
  // The answer concerns the radio's own event only; a twin that is dropped does not change it.
  return pushAlone(event);
}

bool EventPublisher::pushAlone(const CORBA::Any& event) {
  // A connection the channel dropped is made once more; an event the channel still refuses is
  // lost, and said so.
  std::string why;
  // If the kept proxy is dead, attempt 0 fails and clears it, and attempt 1 pushes through a new
  // one. A failure to connect uses up an attempt too.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      CosEventChannelAdmin::ProxyPushConsumer_var proxy = connection();
      proxy->push(event);
      return true;
    } catch (const CORBA::Exception& e) {
      why = describe(e);
      std::lock_guard<std::mutex> guard(lock_);
      proxy_ = CosEventChannelAdmin::ProxyPushConsumer::_nil();
    }
  }
  reportTolerated("publishing an event on the domain's channel", why);
  return false;
}

void EventPublisher::disconnect() {
  CosEventChannelAdmin::ProxyPushConsumer_var proxy;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Taking the proxy out leaves proxy_ nil, so a second disconnect does nothing, while a later
    // push would connect again.
    proxy = proxy_._retn();
  }
  if (CORBA::is_nil(proxy)) return;
  bestEffort("disconnecting an event publisher from its channel",
             [&] { proxy->disconnect_push_consumer(); });
}

}  // namespace simradio
