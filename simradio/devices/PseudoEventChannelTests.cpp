/*
 * Puts a live event channel through delivery and disconnect checks and turns what the channel did
 * into an outcome code. The delivery check sends a uniquely marked string through the channel and
 * blocks until a local consumer servant sees it or the wait runs out. The other checks connect a
 * supplier, disconnect it, and judge the channel by how it answers the next call on the same
 * proxy. Each check returns early for a nil channel, so the later steps use it without asking
 * again.
 */
#include "devices/PseudoEventChannelTests.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "ServantLifetime.h"
#include "common/BestEffort.h"
#include "common/ServedObjects.h"

namespace simradio {

namespace {

// Waits for the one marker the test pushes; other traffic on the channel is ignored.
class MarkerConsumer : public POA_CosEventComm::PushConsumer {
 public:
  MarkerConsumer(PortableServer::POA_ptr poa, std::string marker)
      : poa_(PortableServer::POA::_duplicate(poa)), marker_(std::move(marker)) {}

  void push(const CORBA::Any& data) override {
    const char* text = nullptr;
    // The extraction fails for an event that holds no string, and the short circuit then keeps the
    // null text out of the comparison. The string still belongs to the Any, so it is only compared
    // here and not kept.
    if (!(data >>= text) || marker_ != text) return;
    std::lock_guard<std::mutex> guard(mutex_);
    // Set under the mutex that await holds when it looks, so an event that arrives before await
    // begins is not lost: the predicate is then true at once.
    received_ = true;
    arrived_.notify_all();
  }
  void disconnect_push_consumer() override {}
  PortableServer::POA_ptr _default_POA() override { return PortableServer::POA::_duplicate(poa_); }

  bool await(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Gives the predicate's last value, so false means that the whole wait passed without the
    // marker; a spurious wakeup just checks again.
    return arrived_.wait_for(lock, wait, [this] { return received_; });
  }

 private:
  PortableServer::POA_var poa_;
  const std::string marker_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  bool received_ = false;
};

// The supplier a proxy is connected for: omniEvents keeps no connection state
// for a nil supplier, so disconnects and pushes could not be checked.
class QuietSupplier : public POA_CosEventComm::PushSupplier {
 public:
  explicit QuietSupplier(PortableServer::POA_ptr poa)
      : poa_(PortableServer::POA::_duplicate(poa)) {}
  void disconnect_push_supplier() override {}
  PortableServer::POA_ptr _default_POA() override { return PortableServer::POA::_duplicate(poa_); }

 private:
  PortableServer::POA_var poa_;
};

std::string nextMarker() {
  // Shared by the whole process and atomic: the first test gets "PD_IDM_PUSH_TEST 1", the next
  // ends in 2. Tests running at once therefore cannot take each other's event for their own.
  static std::atomic<unsigned long> count{0};
  return "PD_IDM_PUSH_TEST " + std::to_string(++count);
}

}  // namespace

PseudoEventChannelTests::PseudoEventChannelTests(PortableServer::POA_ptr poa,
                                                 CosEventChannelAdmin::EventChannel_ptr channel,
                                                 std::chrono::milliseconds deliveryWait)
    : poa_(PortableServer::POA::_duplicate(poa)),
      channel_(CosEventChannelAdmin::EventChannel::_duplicate(channel)),
      deliveryWait_(deliveryWait) {}

CosEventChannelAdmin::ProxyPushConsumer_ptr PseudoEventChannelTests::connectedSupplierProxy(
    CosEventComm::PushSupplier_ptr supplier) {
  CosEventChannelAdmin::SupplierAdmin_var admin = channel_->for_suppliers();
  CosEventChannelAdmin::ProxyPushConsumer_var proxy = admin->obtain_push_consumer();
  proxy->connect_push_supplier(supplier);
  // Hands ownership to the caller. Until here the _var holds the proxy, so an exception from the
  // connect releases the reference.
  return proxy._retn();
}

unsigned long PseudoEventChannelTests::pushReachesConsumer() {
  if (CORBA::is_nil(channel_)) return kNoChannel;
  const std::string marker = nextMarker();
  sca::ActiveServant<MarkerConsumer> consumer = serve(poa_.in(), new MarkerConsumer(poa_, marker));
  // Stands unless the delivery gets as far as the wait, so an exception in an earlier step is
  // answered as a refused step.
  unsigned long outcome = kChannelFailed;
  // Both proxies are declared outside the lambda so that the clean-up below can still disconnect
  // what was obtained before a later step failed.
  CosEventChannelAdmin::ProxyPushSupplier_var supplierProxy;
  CosEventChannelAdmin::ProxyPushConsumer_var consumerProxy;
  bestEffort("the event channel test's delivery", [&] {
    CosEventComm::PushConsumer_var consumerRef = consumer.reference<CosEventComm::PushConsumer>();
    CosEventChannelAdmin::ConsumerAdmin_var admin = channel_->for_consumers();
    supplierProxy = admin->obtain_push_supplier();
    // Connected before the push, because the event is sent only once and the consumer has to be
    // there to get it.
    supplierProxy->connect_push_consumer(consumerRef);
    consumerProxy = connectedSupplierProxy(CosEventComm::PushSupplier::_nil());
    CORBA::Any event;
    event <<= marker.c_str();
    consumerProxy->push(event);
    outcome = consumer->await(deliveryWait_) ? kPassed : kNotDelivered;
  });
  if (!CORBA::is_nil(consumerProxy))
    bestEffort("the event channel test's disconnection of its supplier",
               [&] { consumerProxy->disconnect_push_consumer(); });
  if (!CORBA::is_nil(supplierProxy))
    bestEffort("the event channel test's disconnection of its consumer",
               [&] { supplierProxy->disconnect_push_supplier(); });
  return outcome;
}

unsigned long PseudoEventChannelTests::secondDisconnectObjectNotExist() {
  if (CORBA::is_nil(channel_)) return kNoChannel;
  sca::ActiveServant<QuietSupplier> supplier = serve(poa_.in(), new QuietSupplier(poa_));
  CosEventChannelAdmin::ProxyPushConsumer_var proxy;
  try {
    proxy = connectedSupplierProxy(supplier.reference<CosEventComm::PushSupplier>());
    proxy->disconnect_push_consumer();
  } catch (const CORBA::Exception&) {
    // The set-up, first disconnect included, has a try block of its own: an exception there says
    // nothing about the second call and must not be taken for its result.
    return kChannelFailed;
  }
  try {
    proxy->disconnect_push_consumer();
    return kNoException;
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    // Has to come before the CORBA::Exception handler, its base class, which would otherwise catch
    // this one as well and answer kWrongException.
    return kPassed;
  } catch (const CORBA::Exception&) {
    return kWrongException;
  }
}

unsigned long PseudoEventChannelTests::pushAfterDisconnectRefused() {
  if (CORBA::is_nil(channel_)) return kNoChannel;
  sca::ActiveServant<QuietSupplier> supplier = serve(poa_.in(), new QuietSupplier(poa_));
  CosEventChannelAdmin::ProxyPushConsumer_var proxy;
  try {
    proxy = connectedSupplierProxy(supplier.reference<CosEventComm::PushSupplier>());
    proxy->disconnect_push_consumer();
  } catch (const CORBA::Exception&) {
    return kChannelFailed;
  }
  CORBA::Any event;
  event <<= "PD_EVENT_CHANNEL_PUSH_DISCONNECTED_TEST";
  try {
    proxy->push(event);
    return kNoException;
  } catch (const CosEventComm::Disconnected&) {
    // A channel may refuse the push through a proxy that still exists, or may have destroyed the
    // proxy at the disconnect; both answers pass.
    return kPassed;
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    return kPassed;
  } catch (const CORBA::Exception&) {
    return kWrongException;
  }
}

}  // namespace simradio
