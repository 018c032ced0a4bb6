#pragma once
// One of the domain's event channels as the radio hands it out: a thin front
// of our own over the omniEvents channel that carries the events. Its admins
// and push proxies live in a POA of the channel's own, so that destroying the
// channel takes every proxy it handed out with it.
#include <mutex>
#include <string>

#include <COS/CosEventChannelAdmin.hh>

namespace simradio {

class EventChannel_i : public POA_CosEventChannelAdmin::EventChannel {
 public:
  // Asks omniEvents for the channel's admins: call it with no lock held.
  EventChannel_i(PortableServer::POA_ptr parent, const std::string& name,
                 CosEventChannelAdmin::EventChannel_ptr inner);

  // The channel's own POA, where the front is activated too: nil once taken down.
  PortableServer::POA_ptr poa() const;
  // Takes the front and every proxy out of service by destroying their POA; the omniEvents
  // channel stays.
  void takeDown();

  CosEventChannelAdmin::ConsumerAdmin_ptr for_consumers() override;
  CosEventChannelAdmin::SupplierAdmin_ptr for_suppliers() override;
  void destroy() override;
  PortableServer::POA_ptr _default_POA() override;

 private:
  const CosEventChannelAdmin::EventChannel_var inner_;
  mutable std::mutex lock_;
  PortableServer::POA_var poa_;  // nil once deactivated
  CosEventChannelAdmin::ConsumerAdmin_var consumerAdmin_;
  CosEventChannelAdmin::SupplierAdmin_var supplierAdmin_;
};

}  // namespace simradio
