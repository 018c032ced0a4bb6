/*
 * Hands out supplier proxies for one event channel. For push it obtains omniEvents' proxy, wraps
 * it in a servant activated in poa_ and returns the wrapper's reference; pull requests pass
 * straight through.
 */
#include "events/ConsumerAdmin_i.h"

#include "ServantLifetime.h"
#include "common/ServedObjects.h"
#include "events/ProxyPushSupplier_i.h"

namespace simradio {

ConsumerAdmin_i::ConsumerAdmin_i(PortableServer::POA_ptr poa,
                                 CosEventChannelAdmin::ConsumerAdmin_ptr inner)
    : poa_(PortableServer::POA::_duplicate(poa)),
      inner_(CosEventChannelAdmin::ConsumerAdmin::_duplicate(inner)) {}

CosEventChannelAdmin::ProxyPushSupplier_ptr ConsumerAdmin_i::obtain_push_supplier() {
  CosEventChannelAdmin::ProxyPushSupplier_var inner = inner_->obtain_push_supplier();
  sca::ActiveServant<ProxyPushSupplier_i> proxy;
  try {
    proxy = serve(poa_.in(), new ProxyPushSupplier_i(poa_, inner));
  } catch (const CORBA::UserException&) {
    // The channel's POA is going away with the channel.
    throw CORBA::OBJECT_NOT_EXIST();
  }
  // Taken before release(), while the handle still refers to the servant.
  CosEventChannelAdmin::ProxyPushSupplier_var reference =
      proxy.reference<CosEventChannelAdmin::ProxyPushSupplier>();
  // Ended by its own disconnect, or with the channel's POA.
  proxy.release();
  return reference._retn();
}

CosEventChannelAdmin::ProxyPullSupplier_ptr ConsumerAdmin_i::obtain_pull_supplier() {
  return inner_->obtain_pull_supplier();
}

// Activates this servant in the channel's POA instead of the root POA. The caller releases the
// result, hence the duplicate.
PortableServer::POA_ptr ConsumerAdmin_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

}  // namespace simradio
