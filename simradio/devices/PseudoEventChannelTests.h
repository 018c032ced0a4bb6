#pragma once
// The event-channel tests the pseudo device runs inside the radio when a
// client asks it to (runTest 4, 6 and 7): each works on the domain's incoming
// channel through proxies of its own and answers 0 when the channel behaved as
// the CosEventComm push model demands, a non-zero code saying what went wrong
// otherwise.
#include <chrono>

#include <COS/CosEventChannelAdmin.hh>

namespace simradio {

class PseudoEventChannelTests {
 public:
  enum Outcome : unsigned long {
    kPassed = 0,
    kNoChannel = 1,
    kChannelFailed = 2,   // the channel refused a step the test needs
    kNotDelivered = 3,    // 4: the pushed event never reached the consumer
    kNoException = 4,     // 6, 7: the call after the disconnect was accepted
    kWrongException = 5,  // 6, 7: it raised something else
  };

  PseudoEventChannelTests(PortableServer::POA_ptr poa,
                          CosEventChannelAdmin::EventChannel_ptr channel,
                          std::chrono::milliseconds deliveryWait);

  // An event pushed on the channel reaches a consumer connected to it.
  unsigned long pushReachesConsumer();
  // A second disconnect_push_consumer on a proxy raises OBJECT_NOT_EXIST.
  unsigned long secondDisconnectObjectNotExist();
  // push on a disconnected proxy raises Disconnected or OBJECT_NOT_EXIST.
  unsigned long pushAfterDisconnectRefused();

 private:
  CosEventChannelAdmin::ProxyPushConsumer_ptr connectedSupplierProxy(
      CosEventComm::PushSupplier_ptr supplier);

  PortableServer::POA_var poa_;
  CosEventChannelAdmin::EventChannel_var channel_;
  const std::chrono::milliseconds deliveryWait_;
};

}  // namespace simradio
