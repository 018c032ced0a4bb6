#pragma once
// The consumer's end of one of our channels. omniEvents pushes straight to the
// connected consumer, so a dead or slow consumer never holds up the radio;
// this proxy only keeps the connection rules of CosEventComm.
#include <mutex>

#include <COS/CosEventChannelAdmin.hh>

#include "events/ProxyLifecycle.h"

namespace simradio {

class ProxyPushSupplier_i : public POA_CosEventChannelAdmin::ProxyPushSupplier {
 public:
  ProxyPushSupplier_i(PortableServer::POA_ptr poa,
                      CosEventChannelAdmin::ProxyPushSupplier_ptr inner);

  // Active in its channel's POA; its disconnect ends it.
  void activated(const sca::Activation& self);

  void connect_push_consumer(CosEventComm::PushConsumer_ptr consumer) override;
  void disconnect_push_supplier() override;
  PortableServer::POA_ptr _default_POA() override;

 private:
  PortableServer::POA_var poa_;
  const CosEventChannelAdmin::ProxyPushSupplier_var inner_;
  ProxyLifecycle lifecycle_;
  std::mutex lock_;
  CosEventComm::PushConsumer_var consumer_;
};

}  // namespace simradio
