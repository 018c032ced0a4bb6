// The push proxies of the running simradio's event channels, as a client over
// IIOP meets them: connection rules, and a proxy that is gone once
// disconnected.
#include <functional>

#include <COS/CosEventChannelAdmin.hh>

#include "RadioTestSupport.h"

namespace radiotest {
namespace {

// One proxy of either kind, reduced to what the tests do with it. `push` is
// empty for the consumer's side, which has nothing to push.
struct Proxy {
  // Each function captures its own counted reference to the proxy, so a Proxy stays usable after
  // the admin it was obtained from has been released, and copies of it act on the same proxy.
  std::function<void()> connect, disconnect, push;
};

// The consumer parameter is unnamed and unused; it is there so that both makers fit the one
// function pointer in Kind.
Proxy supplierSide(CosEventChannelAdmin::EventChannel_ptr channel, CosEventComm::PushConsumer_ptr) {
  CosEventChannelAdmin::SupplierAdmin_var admin = channel->for_suppliers();
  CosEventChannelAdmin::ProxyPushConsumer_var proxy = admin->obtain_push_consumer();
  CORBA::Any event;
  event <<= "EventProxyTest";
  // A push supplier may connect with a nil reference under the CORBA Event Service; it then simply
  // cannot be told of a disconnect, so this side needs no servant.
  return {[proxy] { proxy->connect_push_supplier(CosEventComm::PushSupplier::_nil()); },
          [proxy] { proxy->disconnect_push_consumer(); }, [proxy, event] { proxy->push(event); }};
}

Proxy consumerSide(CosEventChannelAdmin::EventChannel_ptr channel,
                   CosEventComm::PushConsumer_ptr consumer) {
  CosEventChannelAdmin::ConsumerAdmin_var admin = channel->for_consumers();
  CosEventChannelAdmin::ProxyPushSupplier_var proxy = admin->obtain_push_supplier();
  // The parameter is a borrowed _ptr while a _var releases what it holds, so the reference is
  // duplicated before the closure keeps it.
  CosEventComm::PushConsumer_var target = CosEventComm::PushConsumer::_duplicate(consumer);
  return {[proxy, target] { proxy->connect_push_consumer(target); },
          [proxy] { proxy->disconnect_push_supplier(); },
          {}};
}

const struct Kind {
  const char* name;
  // Makes a fresh, still unconnected proxy of this kind, which lets the disconnect test start over
  // for each fault setting.
  Proxy (*make)(CosEventChannelAdmin::EventChannel_ptr, CosEventComm::PushConsumer_ptr);
} kKinds[] = {{"ProxyPushConsumer", supplierSide}, {"ProxyPushSupplier", consumerSide}};

class EventProxyTest : public RadioTest {
 protected:
  // The base set-up runs first because the channel is looked up through resolve(). A nil channel
  // is a fatal failure here, and GoogleTest then skips the test body.
  void SetUp() override {
    RadioTest::SetUp();
    CORBA::Object_var object = resolve("IDM_Channel");
    channel_ = CosEventChannelAdmin::EventChannel::_narrow(object);
    ASSERT_FALSE(CORBA::is_nil(channel_));
  }
  CosEventChannelAdmin::EventChannel_var channel_;
};

TEST_F(EventProxyTest, ADisconnectedProxyIsGoneUnlessTheFaultKeepsItAlive) {
  Consumer consumer;
  for (const bool fault : {false, true}) {
    radio().setFault(simradio::fault::kProxyAliveAfterDisconnect, fault);
    for (const auto& kind : kKinds) {
      SCOPED_TRACE(std::string(kind.name) + (fault ? " kept alive" : ""));
      Proxy proxy = kind.make(channel_, consumer.ref());
      proxy.connect();
      // The first disconnect has to succeed with the fault on or off; otherwise the second one
      // would say nothing about a proxy that is already gone.
      ASSERT_EQ("", exceptionRaisedBy(proxy.disconnect));
      EXPECT_EQ(fault ? "" : "OBJECT_NOT_EXIST", exceptionRaisedBy(proxy.disconnect));
      // An empty std::function converts to false, so the ProxyPushSupplier round ends here rather
      // than calling an empty push.
      if (!proxy.push) continue;
      // Without the fault two answers are accepted, since a push can be refused by the proxy as
      // disconnected or find no object at all. With it the push must go through.
      const std::string afterDisconnect = exceptionRaisedBy(proxy.push);
      if (fault)
        EXPECT_EQ("", afterDisconnect);
      else
        EXPECT_TRUE(afterDisconnect == "Disconnected" || afterDisconnect == "OBJECT_NOT_EXIST")
            << afterDisconnect;
    }
  }
}

TEST_F(EventProxyTest, ConnectionRules) {
  Consumer consumer;
  Proxy suppliers = supplierSide(channel_, consumer.ref());
  Proxy consumers = consumerSide(channel_, consumer.ref());
  CosEventChannelAdmin::ConsumerAdmin_var admin = channel_->for_consumers();
  // A third proxy that the table never connects successfully, so that disconnecting an unused
  // proxy can be checked, and then connecting it afterwards.
  CosEventChannelAdmin::ProxyPushSupplier_var unconnected = admin->obtain_push_supplier();

  const struct {
    const char* what;
    std::function<void()> call;
    const char* exception;
  } cases[] = {
      {"push before connecting", suppliers.push, "Disconnected"},
      {"connect a supplier", suppliers.connect, ""},
      {"connect a second supplier", suppliers.connect, "AlreadyConnected"},
      {"push once connected", suppliers.push, ""},
      {"connect a consumer", consumers.connect, ""},
      {"connect a second consumer", consumers.connect, "AlreadyConnected"},
      {"connect a nil consumer",
       [&] { unconnected->connect_push_consumer(CosEventComm::PushConsumer::_nil()); },
       "BAD_PARAM"},
      {"disconnect a proxy never connected", [&] { unconnected->disconnect_push_supplier(); }, ""},
      {"connect it after its disconnect",
       [&] { unconnected->connect_push_consumer(consumer.ref()); }, "OBJECT_NOT_EXIST"},
  };
  // The rows share three proxies and build on each other, so their order matters: suppliers.push
  // is refused in the first row and accepted in the fourth only because the second row connected
  // it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.exception, exceptionRaisedBy(c.call));
  }
  suppliers.disconnect();
  consumers.disconnect();
  // The consumer connected through the table has to hear that its proxy was disconnected; the
  // supplier side connected with nil and has nobody to tell.
  EXPECT_TRUE(consumer->waitForDisconnect());
}

// A pull proxy is omniEvents' own; the channel still hands it out.
TEST_F(EventProxyTest, PullProxiesAreHandedOut) {
  CosEventChannelAdmin::SupplierAdmin_var suppliers = channel_->for_suppliers();
  CosEventChannelAdmin::ProxyPullConsumer_var pullConsumer = suppliers->obtain_pull_consumer();
  CosEventChannelAdmin::ConsumerAdmin_var consumers = channel_->for_consumers();
  CosEventChannelAdmin::ProxyPullSupplier_var pullSupplier = consumers->obtain_pull_supplier();
  // The repository id is checked on the reference itself, so a nil or wrongly typed proxy does not
  // pass.
  EXPECT_TRUE(pullConsumer->_is_a("IDL:omg.org/CosEventChannelAdmin/ProxyPullConsumer:1.0"));
  EXPECT_TRUE(pullSupplier->_is_a("IDL:omg.org/CosEventChannelAdmin/ProxyPullSupplier:1.0"));
}

}  // namespace
}  // namespace radiotest
