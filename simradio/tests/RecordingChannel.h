#pragma once
// An event channel of the test's own that records whatever its suppliers push: each supplier is
// handed the one RecordingProxy as its proxy, so that what the radio publishes lands where the test
// reads it. It has no consumers.
#include <COS/CosEventChannelAdmin.hh>

#include "EventRecorder.h"
#include "ServantLifetime.h"
#include "SingleProxyAdmin.h"

namespace simradio::test {

class RecordingChannel : public POA_CosEventChannelAdmin::EventChannel {
 public:
  // Its recorder and supplier admin are active in `poa` until the channel goes.
  explicit RecordingChannel(PortableServer::POA_ptr poa)
      : recorder_(sca::activate(poa, new RecordingProxy)),
        recorderRef_(recorder_.reference<CosEventChannelAdmin::ProxyPushConsumer>()),
        admin_(sca::activate(poa, new SingleProxyAdmin(recorderRef_))),
        adminRef_(admin_.reference<CosEventChannelAdmin::SupplierAdmin>()) {}
  CosEventChannelAdmin::ConsumerAdmin_ptr for_consumers() override { throw CORBA::NO_IMPLEMENT(); }
  CosEventChannelAdmin::SupplierAdmin_ptr for_suppliers() override {
    return CosEventChannelAdmin::SupplierAdmin::_duplicate(adminRef_);
  }
  void destroy() override {}

  RecordingProxy& recorder() { return *recorder_; }

 private:
  sca::ActiveServant<RecordingProxy> recorder_;
  CosEventChannelAdmin::ProxyPushConsumer_var recorderRef_;
  sca::ActiveServant<SingleProxyAdmin> admin_;
  CosEventChannelAdmin::SupplierAdmin_var adminRef_;
};

}  // namespace simradio::test
