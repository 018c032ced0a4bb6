#pragma once
// The supplier's end of one of our channels: pushes go on to the omniEvents
// proxy behind it, and the connection rules of CosEventComm are kept here.
#include <COS/CosEventChannelAdmin.hh>

#include <chrono>

#include "events/ProxyLifecycle.h"

namespace simradio {

class ProxyPushConsumer_i : public POA_CosEventChannelAdmin::ProxyPushConsumer {
 public:
  ProxyPushConsumer_i(PortableServer::POA_ptr poa,
                      CosEventChannelAdmin::ProxyPushConsumer_ptr inner);

  // Active in its channel's POA; its disconnect ends it.
  void activated(const sca::Activation& self);

  void connect_push_supplier(CosEventComm::PushSupplier_ptr supplier) override;
  void push(const CORBA::Any& data) override;
  void disconnect_push_consumer() override;
  PortableServer::POA_ptr _default_POA() override;

  // How late a push goes on under fault::kChannelEventsLate.
  static constexpr std::chrono::seconds kEventsLate{8};

 private:
  void pushLate(const CORBA::Any& data);

  PortableServer::POA_var poa_;
  // Set once before activation, read-only after: needs no lock.
  const CosEventChannelAdmin::ProxyPushConsumer_var inner_;
  ProxyLifecycle lifecycle_;
};

}  // namespace simradio
