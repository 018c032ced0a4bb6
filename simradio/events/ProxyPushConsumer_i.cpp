#include "events/ProxyPushConsumer_i.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "common/BestEffort.h"
#include "common/Faults.h"
#include "common/Lateness.h"

namespace simradio {

ProxyPushConsumer_i::ProxyPushConsumer_i(PortableServer::POA_ptr poa,
                                         CosEventChannelAdmin::ProxyPushConsumer_ptr inner)
    : poa_(PortableServer::POA::_duplicate(poa)),
      inner_(CosEventChannelAdmin::ProxyPushConsumer::_duplicate(inner)) {}

void ProxyPushConsumer_i::activated(const sca::Activation& self) { lifecycle_.activated(self); }

void ProxyPushConsumer_i::connect_push_supplier(CosEventComm::PushSupplier_ptr supplier) {
  lifecycle_.checkConnectable();
  inner_->connect_push_supplier(supplier);
  lifecycle_.connected();
}

void ProxyPushConsumer_i::push(const CORBA::Any& data) {
  switch (lifecycle_.state()) {
    case ProxyLifecycle::State::Connected:
      if (Faults::on(fault::kChannelAltersEvents)) {
        CORBA::Any altered;
        altered <<= "an event the channel altered";
        inner_->push(altered);
        return;
      }
      if (Faults::on(fault::kChannelEventsLate)) {
        pushLate(data);
        return;
      }
      inner_->push(data);
      return;
    case ProxyLifecycle::State::Disconnected:
      // Dropped quietly, the way a lax event service takes such a push.
      if (lifecycle_.keptAlive()) return;
      throw CORBA::OBJECT_NOT_EXIST();
    case ProxyLifecycle::State::Fresh:
      break;
  }
  throw CosEventComm::Disconnected();
}

void ProxyPushConsumer_i::pushLate(const CORBA::Any& data) {
  // Late, but in the order pushed: one line of late events for the whole radio, never destroyed,
  // since a late event may outlive the servant and the channel.
  struct LateLine {
    std::mutex mutex;
    std::condition_variable turn;
    uint64_t issued = 0;
    uint64_t next = 0;
  };
  static LateLine* const line = new LateLine;
  uint64_t ticket;
  {
    std::lock_guard<std::mutex> guard(line->mutex);
    ticket = line->issued++;
  }
  CosEventChannelAdmin::ProxyPushConsumer_var inner =
      CosEventChannelAdmin::ProxyPushConsumer::_duplicate(inner_.in());
  const auto due = std::chrono::steady_clock::now() + late(kEventsLate);
  std::thread([inner, data, ticket, due] {
    std::this_thread::sleep_until(due);
    std::unique_lock<std::mutex> lock(line->mutex);
    line->turn.wait(lock, [&] { return line->next == ticket; });
    bestEffort("handing on a late event", [&] { inner->push(data); });
    ++line->next;
    line->turn.notify_all();
  }).detach();
}

void ProxyPushConsumer_i::disconnect_push_consumer() {
  if (!lifecycle_.disconnect()) return;
  bestEffort("disconnecting a supplier's proxy", [&] {
    try {
      inner_->disconnect_push_consumer();
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      // omniEvents let go of it already (its channel was destroyed): nothing left to end.
    }
  });
}

PortableServer::POA_ptr ProxyPushConsumer_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

}  // namespace simradio
