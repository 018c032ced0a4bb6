#include "events/ProxyPushSupplier_i.h"

#include "common/BestEffort.h"

namespace simradio {

namespace {

bool consumerGone(CosEventComm::PushConsumer_ptr consumer) {
  try {
    return consumer->_non_existent();
  } catch (const CORBA::SystemException&) {
    return true;  // unreachable counts as gone
  }
}

}  // namespace

ProxyPushSupplier_i::ProxyPushSupplier_i(PortableServer::POA_ptr poa,
                                         CosEventChannelAdmin::ProxyPushSupplier_ptr inner)
    : poa_(PortableServer::POA::_duplicate(poa)),
      inner_(CosEventChannelAdmin::ProxyPushSupplier::_duplicate(inner)) {}

void ProxyPushSupplier_i::activated(const sca::Activation& self) { lifecycle_.activated(self); }

void ProxyPushSupplier_i::connect_push_consumer(CosEventComm::PushConsumer_ptr consumer) {
  if (CORBA::is_nil(consumer)) throw CORBA::BAD_PARAM();
  lifecycle_.checkConnectable();
  inner_->connect_push_consumer(consumer);
  {
    std::lock_guard<std::mutex> guard(lock_);
    consumer_ = CosEventComm::PushConsumer::_duplicate(consumer);
  }
  lifecycle_.connected();
}

void ProxyPushSupplier_i::disconnect_push_supplier() {
  if (!lifecycle_.disconnect()) return;
  CosEventComm::PushConsumer_var consumer;
  {
    std::lock_guard<std::mutex> guard(lock_);
    consumer = consumer_._retn();
  }
  // omniEvents 2.6.2 aborts when a disconnect meets its own discovery that the consumer died (a
  // push that failed): a dead consumer is left to omniEvents, which drops it at its next push.
  if (!CORBA::is_nil(consumer) && consumerGone(consumer)) return;
  bestEffort("disconnecting a consumer's proxy", [&] {
    try {
      // omniEvents tells the consumer (disconnect_push_consumer), which clients wait for.
      inner_->disconnect_push_supplier();
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      // omniEvents dropped the proxy already (its consumer died, or the channel went).
    }
  });
}

PortableServer::POA_ptr ProxyPushSupplier_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

}  // namespace simradio
