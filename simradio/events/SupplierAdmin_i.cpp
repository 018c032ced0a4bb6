#include "events/SupplierAdmin_i.h"

#include "events/ProxyPushConsumer_i.h"

namespace simradio {

SupplierAdmin_i::SupplierAdmin_i(PortableServer::POA_ptr poa,
                                 CosEventChannelAdmin::SupplierAdmin_ptr inner)
    : poa_(PortableServer::POA::_duplicate(poa)),
      inner_(CosEventChannelAdmin::SupplierAdmin::_duplicate(inner)) {}

CosEventChannelAdmin::ProxyPushConsumer_ptr SupplierAdmin_i::obtain_push_consumer() {
  CosEventChannelAdmin::ProxyPushConsumer_var inner = inner_->obtain_push_consumer();
  PortableServer::Servant_var<ProxyPushConsumer_i> proxy = new ProxyPushConsumer_i(poa_, inner);
  try {
    return proxy->activate();
  } catch (const CORBA::UserException&) {
    // The channel's POA is going away with the channel.
    throw CORBA::OBJECT_NOT_EXIST();
  }
}

CosEventChannelAdmin::ProxyPullConsumer_ptr SupplierAdmin_i::obtain_pull_consumer() {
  return inner_->obtain_pull_consumer();
}

PortableServer::POA_ptr SupplierAdmin_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

}  // namespace simradio
