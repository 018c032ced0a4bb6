// The event-channel tests the PseudoDevice runs inside the radio on request
// (runTest 4, 6 and 7): the push test against a real omniEvents channel, the
// disconnect tests against a small channel that behaves either way (omniEvents'
// own proxies accept a second disconnect and a push after it; the radio's
// channels put proxies of their own in front), and what runTest refuses.
#include "PseudoTestSupport.h"
#include "launcher/RadioLauncher.h"

namespace simradio::test {
namespace {

// omniEvents on a free loopback port, for the whole test program.
RadioLauncher& radio() {
  static RadioLauncher launcher;
  return launcher;
}

class PseudoEventChannelTest : public PseudoDomain {
 protected:
  void SetUp() override {
    PseudoDomain::SetUp();
    events_ = std::make_unique<DomainEventChannels>(LoopbackOrb::instance().orb(),
                                                    radio().eventsAddress());
    PseudoNodeOptions o = options();
    o.incomingChannel = events_->create(DomainEventChannels::kIncoming);
    startNode(o);
    device_ = pseudoDevice(pseudo::kDeviceId);
  }

  CORBA::ULong run(CORBA::ULong test) {
    CF::Properties values;
    device_->runTest(test, values);
    EXPECT_EQ(values.length(), 1u);
    EXPECT_STREQ(values[0].id.in(), pseudo::kRunTestReturnValue);
    return ulongOf(values[0].value);
  }

  std::unique_ptr<DomainEventChannels> events_;
  CF::Device_var device_;
};

TEST_F(PseudoEventChannelTest, APushedEventComesBackThroughTheDomainsIncomingChannel) {
  EXPECT_EQ(run(pseudo::kIdmPushTest), 0u);
}

// A supplier proxy of a channel: after disconnect_push_consumer a compliant
// one is gone (OBJECT_NOT_EXIST); a lax one goes on taking calls.
class DisconnectingProxy : public POA_CosEventChannelAdmin::ProxyPushConsumer {
 public:
  explicit DisconnectingProxy(bool compliant) : compliant_(compliant) {}
  void activated(const sca::Activation& self) { self_ = self; }
  void connect_push_supplier(CosEventComm::PushSupplier_ptr) override {}
  void push(const CORBA::Any&) override {}
  void disconnect_push_consumer() override {
    if (compliant_) self_.deactivate();
  }

 private:
  const bool compliant_;
  sca::Activation self_;
};

class DisconnectingAdmin : public POA_CosEventChannelAdmin::SupplierAdmin {
 public:
  explicit DisconnectingAdmin(bool compliant) : compliant_(compliant) {}
  CosEventChannelAdmin::ProxyPushConsumer_ptr obtain_push_consumer() override {
    sca::ActiveServant<DisconnectingProxy> proxy =
        sca::activate(devicePoa(), new DisconnectingProxy(compliant_));
    CosEventChannelAdmin::ProxyPushConsumer_ptr reference =
        proxy.reference<CosEventChannelAdmin::ProxyPushConsumer>();
    proxy.release();  // ended by its disconnect, or left to the POA
    return reference;
  }
  CosEventChannelAdmin::ProxyPullConsumer_ptr obtain_pull_consumer() override {
    throw CORBA::NO_IMPLEMENT();
  }

 private:
  const bool compliant_;
};

class DisconnectingChannel : public POA_CosEventChannelAdmin::EventChannel {
 public:
  explicit DisconnectingChannel(bool compliant)
      : admin_(sca::activate(devicePoa(), new DisconnectingAdmin(compliant))) {}
  CosEventChannelAdmin::ConsumerAdmin_ptr for_consumers() override { throw CORBA::NO_IMPLEMENT(); }
  CosEventChannelAdmin::SupplierAdmin_ptr for_suppliers() override {
    return admin_.reference<CosEventChannelAdmin::SupplierAdmin>();
  }
  void destroy() override {}

 private:
  sca::ActiveServant<DisconnectingAdmin> admin_;
};

TEST_F(PseudoDomain, DisconnectTestsTellACompliantChannelFromALaxOne) {
  for (const bool compliant : {true, false}) {
    SCOPED_TRACE(compliant ? "compliant channel" : "lax channel");
    sca::ActiveServant<DisconnectingChannel> channel =
        sca::activate(devicePoa(), new DisconnectingChannel(compliant));
    PseudoNodeOptions o = options();
    o.incomingChannel = channel.reference<CosEventChannelAdmin::EventChannel>();
    startNode(o);
    CF::Device_var device = pseudoDevice(pseudo::kDeviceId);
    for (CORBA::ULong test :
         {pseudo::kDisconnectObjectNotExistTest, pseudo::kPushDisconnectedTest}) {
      CF::Properties values;
      device->runTest(test, values);
      ASSERT_EQ(values.length(), 1u);
      EXPECT_EQ(ulongOf(values[0].value) == 0, compliant) << "test " << test;
    }
    node_.reset();
  }
}

TEST_F(PseudoEventChannelTest, RunTestRefusesInputsAndUnknownNumbers) {
  CF::Properties extra = props({{"KIVO_INVALID_PROPERTY", ulong(0)}});
  try {
    device_->runTest(pseudo::kIdmPushTest, extra);
    FAIL() << "an input was taken";
  } catch (const CF::UnknownProperties& e) {
    ASSERT_EQ(e.invalidProperties.length(), 1u);
    EXPECT_STREQ(e.invalidProperties[0].id.in(), "KIVO_INVALID_PROPERTY");
  }
  CF::Properties none;
  EXPECT_THROW(device_->runTest(5, none), CF::TestableObject::UnknownTest);
}

// Without a channel the tests cannot pass: a radio that lost its event
// service must not be reported as a working one.
TEST_F(PseudoDomain, EventTestsFailWithoutAChannel) {
  startNode();
  CF::Device_var device = pseudoDevice(pseudo::kDeviceId);
  for (CORBA::ULong test : {pseudo::kIdmPushTest, pseudo::kDisconnectObjectNotExistTest,
                            pseudo::kPushDisconnectedTest}) {
    CF::Properties values;
    device->runTest(test, values);
    ASSERT_EQ(values.length(), 1u);
    EXPECT_NE(ulongOf(values[0].value), 0u) << "test " << test;
  }
}

}  // namespace
}  // namespace simradio::test
