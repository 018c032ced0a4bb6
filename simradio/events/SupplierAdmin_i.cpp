/*
 * Gives each supplier that asks for a push proxy a servant of ours wrapped round a fresh
 * omniEvents proxy, and hands pull requests straight to omniEvents.
 */
#include "events/SupplierAdmin_i.h"

#include "ServantLifetime.h"
#include "common/ServedObjects.h"
#include "events/ProxyPushConsumer_i.h"

namespace simradio {

SupplierAdmin_i::SupplierAdmin_i(PortableServer::POA_ptr poa,
                                 CosEventChannelAdmin::SupplierAdmin_ptr inner)
    : poa_(PortableServer::POA::_duplicate(poa)),
      inner_(CosEventChannelAdmin::SupplierAdmin::_duplicate(inner)) {}

CosEventChannelAdmin::ProxyPushConsumer_ptr SupplierAdmin_i::obtain_push_consumer() {
  CosEventChannelAdmin::ProxyPushConsumer_var inner = inner_->obtain_push_consumer();
  sca::ActiveServant<ProxyPushConsumer_i> proxy;
  try {
    // The omniEvents proxy comes first, since the servant takes it at construction and keeps it
    // unchanged.
    proxy = serve(poa_.in(), new ProxyPushConsumer_i(poa_, inner));
  } catch (const CORBA::UserException&) {
    // The channel's POA is going away with the channel.
    throw CORBA::OBJECT_NOT_EXIST();
  }
  CosEventChannelAdmin::ProxyPushConsumer_var reference =
      proxy.reference<CosEventChannelAdmin::ProxyPushConsumer>();
  // Ended by its own disconnect, or with the channel's POA.
  proxy.release();
  // _retn gives the caller the reference this method held, as CORBA expects of a returned object.
  return reference._retn();
}

CosEventChannelAdmin::ProxyPullConsumer_ptr SupplierAdmin_i::obtain_pull_consumer() {
  return inner_->obtain_pull_consumer();
}

PortableServer::POA_ptr SupplierAdmin_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

}  // namespace simradio
