#pragma once
// Where suppliers of one of our channels get their proxies: each push proxy is
// ours, wrapping one of omniEvents; pull proxies are omniEvents' own.
#include <COS/CosEventChannelAdmin.hh>

namespace simradio {

class SupplierAdmin_i : public POA_CosEventChannelAdmin::SupplierAdmin {
 public:
  // poa: the channel's own POA, where the proxies are activated.
  SupplierAdmin_i(PortableServer::POA_ptr poa, CosEventChannelAdmin::SupplierAdmin_ptr inner);

  CosEventChannelAdmin::ProxyPushConsumer_ptr obtain_push_consumer() override;
  CosEventChannelAdmin::ProxyPullConsumer_ptr obtain_pull_consumer() override;
  PortableServer::POA_ptr _default_POA() override;

 private:
  PortableServer::POA_var poa_;
  const CosEventChannelAdmin::SupplierAdmin_var inner_;
};

}  // namespace simradio
