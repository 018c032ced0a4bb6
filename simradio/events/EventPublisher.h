#pragma once
// A push supplier on one event channel. The radio pushes the domain's events through it; a lost
// channel connection is made again on the next push, and an event that still cannot be delivered
// is dropped, with a line on standard error saying why: a radio call never fails or blocks
// because nobody listens.
#include <mutex>

#include <COS/CosEventChannelAdmin.hh>

namespace simradio {

class EventPublisher {
 public:
  explicit EventPublisher(CosEventChannelAdmin::EventChannel_ptr channel);
  ~EventPublisher();

  // False when the event was dropped. Under the otherEventProducers variation another node's
  // events of the same type go just ahead of it (OtherEventProducer::twinsOf), so that a busy
  // domain's event falls inside every wait for one of the radio's own, at any pace of the waits.
  bool push(const CORBA::Any& event);
  // Without a twin ahead: the other producers' own events.
  bool pushAlone(const CORBA::Any& event);
  void disconnect();

 private:
  CosEventChannelAdmin::ProxyPushConsumer_ptr connection();
  CosEventChannelAdmin::ProxyPushConsumer_ptr connect();

  CosEventChannelAdmin::EventChannel_var channel_;
  std::mutex lock_;
  CosEventChannelAdmin::ProxyPushConsumer_var proxy_;
};

}  // namespace simradio
