#pragma once
// A supplier admin that hands every supplier the one proxy the test records events with, so
// that what the radio publishes lands where the test can read it.
#include <COS/CosEventChannelAdmin.hh>

namespace simradio::test {

class SingleProxyAdmin : public POA_CosEventChannelAdmin::SupplierAdmin {
 public:
  explicit SingleProxyAdmin(CosEventChannelAdmin::ProxyPushConsumer_ptr proxy)
      : proxy_(CosEventChannelAdmin::ProxyPushConsumer::_duplicate(proxy)) {}
  CosEventChannelAdmin::ProxyPushConsumer_ptr obtain_push_consumer() override {
    return CosEventChannelAdmin::ProxyPushConsumer::_duplicate(proxy_);
  }
  CosEventChannelAdmin::ProxyPullConsumer_ptr obtain_pull_consumer() override {
    throw CORBA::NO_IMPLEMENT();
  }

 private:
  CosEventChannelAdmin::ProxyPushConsumer_var proxy_;
};

}  // namespace simradio::test
