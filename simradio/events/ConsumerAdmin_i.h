#pragma once
// Where consumers of one of our channels get their proxies: each push proxy is
// ours, wrapping one of omniEvents; pull proxies are omniEvents' own.
#include <COS/CosEventChannelAdmin.hh>

namespace simradio {

class ConsumerAdmin_i : public POA_CosEventChannelAdmin::ConsumerAdmin {
 public:
  // poa: the channel's own POA, where the proxies are activated.
  ConsumerAdmin_i(PortableServer::POA_ptr poa, CosEventChannelAdmin::ConsumerAdmin_ptr inner);

  CosEventChannelAdmin::ProxyPushSupplier_ptr obtain_push_supplier() override;
  CosEventChannelAdmin::ProxyPullSupplier_ptr obtain_pull_supplier() override;
  PortableServer::POA_ptr _default_POA() override;

 private:
  PortableServer::POA_var poa_;
  const CosEventChannelAdmin::ConsumerAdmin_var inner_;
};

}  // namespace simradio
