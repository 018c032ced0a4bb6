// registerWithEventChannel and unregisterFromEventChannel of the running
// simradio's DomainManager over IIOP, and the channels behind them.
#include <functional>

#include <COS/CosEventChannelAdmin.hh>

#include "RadioTestSupport.h"

namespace radiotest {
namespace {

// Consumer objects take the receiving end here, while dm_, fetched anew for each test, is the side
// that registers them. The refusal test keeps one good registration alive under a table of bad
// calls and removes it last. The other tests push events themselves or provoke announcements by
// registering a device manager, then read them with next(), whose empty result means that no event
// came. The last test switches on a fault that lets a repeated id through, so the AlreadyConnected
// seen in the first test holds only without that fault.
class DomainEventChannelTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    dm_ = domainManager();
  }
  CF::DomainManager_var dm_;
};

TEST_F(DomainEventChannelTest, RegistrationRefusals) {
  Consumer consumer, other;
  // This registration must stand for the whole table. The first case needs the id taken on
  // IDM_Channel, and the last one needs it to be absent from ODM_Channel although the other
  // channel knows it.
  dm_->registerWithEventChannel(consumer.ref(), "Station--host", "IDM_Channel");
  // A live object of the wrong interface, so that the refusal has to come from its type and not
  // from a nil reference.
  CF::FileManager_var notAConsumer = dm_->fileMgr();

  const struct Case {
    const char* what;
    std::function<void()> call;
    const char* exception;
  } cases[] = {
      {"same id again, other consumer",
       [&] { dm_->registerWithEventChannel(other.ref(), "Station--host", "IDM_Channel"); },
       "AlreadyConnected"},
      {"unknown channel",
       [&] { dm_->registerWithEventChannel(other.ref(), "Invalid", "KIVO_BAD_EVENT_CHANNEL"); },
       "InvalidEventChannelName"},
      {"nil object",
       [&] { dm_->registerWithEventChannel(CORBA::Object::_nil(), "Nil", "IDM_Channel"); },
       "InvalidObjectReference"},
      {"not a push consumer",
       [&] { dm_->registerWithEventChannel(notAConsumer, "FileManager", "IDM_Channel"); },
       "InvalidObjectReference"},
      {"unregister from unknown channel",
       [&] { dm_->unregisterFromEventChannel("Invalid", "KIVO_BAD_EVENT_CHANNEL"); },
       "InvalidEventChannelName"},
      {"unregister an id never registered",
       [&] { dm_->unregisterFromEventChannel("NeverConnected", "IDM_Channel"); }, "NotConnected"},
      {"unregister from the other channel",
       [&] { dm_->unregisterFromEventChannel("Station--host", "ODM_Channel"); }, "NotConnected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.exception, exceptionRaisedBy(c.call));
  }
  // The good registration outlived the refused calls, so taking it away raises nothing.
  EXPECT_EQ("", exceptionRaisedBy(
                    [&] { dm_->unregisterFromEventChannel("Station--host", "IDM_Channel"); }));
}

// An event pushed on the incoming channel by a supplier reaches the consumers
// registered through the DomainManager, once each.
TEST_F(DomainEventChannelTest, ARegisteredConsumerReceivesAndIsToldWhenUnregistered) {
  Consumer consumer;
  dm_->registerWithEventChannel(consumer.ref(), "Station--host", "IDM_Channel");

  CORBA::Object_var object = resolve("IDM_Channel");
  CosEventChannelAdmin::EventChannel_var channel =
      CosEventChannelAdmin::EventChannel::_narrow(object);
  ASSERT_FALSE(CORBA::is_nil(channel));
  CosEventChannelAdmin::SupplierAdmin_var admin = channel->for_suppliers();
  CosEventChannelAdmin::ProxyPushConsumer_var proxy = admin->obtain_push_consumer();
  // The event service allows a nil supplier here; it only means that nobody is told when the
  // channel side disconnects.
  proxy->connect_push_supplier(CosEventComm::PushSupplier::_nil());
  CORBA::Any first, second;
  first <<= CORBA::ULong(1);
  second <<= CORBA::ULong(2);
  proxy->push(first);
  proxy->push(second);

  // The radio's own devices announce their states on this channel too, after a reset as well.
  auto nextOfOurs = [&consumer]() -> std::optional<CORBA::ULong> {
    // An event that holds no ULong is skipped, so a device state between the two pushes does not
    // upset the order 1, 2. When the consumer has nothing more, the loop ends and nullopt fails
    // the comparison.
    for (auto event = consumer->next(); event; event = consumer->next()) {
      CORBA::ULong value = 0;
      if (*event >>= value) return value;
    }
    return std::nullopt;
  };
  EXPECT_EQ(std::optional<CORBA::ULong>(1), nextOfOurs());
  EXPECT_EQ(std::optional<CORBA::ULong>(2), nextOfOurs());

  dm_->unregisterFromEventChannel("Station--host", "IDM_Channel");
  EXPECT_TRUE(consumer->waitForDisconnect());
  proxy->disconnect_push_consumer();
}

// A consumer that died must not keep the domain from announcing to the others.
TEST_F(DomainEventChannelTest, ADeadConsumerDoesNotStopTheOthers) {
  Consumer dead, alive;
  dm_->registerWithEventChannel(dead.ref(), "Dead", "ODM_Channel");
  dm_->registerWithEventChannel(alive.ref(), "Alive", "ODM_Channel");
  // The object goes away without unregistering, so the domain still has "Dead" on the channel when
  // the announcements below begin.
  dead.deactivate();

  DeviceManager manager("DCE:dm-1", "Node1");
  for (int i = 0; i < 3; ++i) {
    dm_->registerDeviceManager(manager.ref());
    dm_->unregisterDeviceManager(manager.ref());
  }
  // Three rounds of one registration and one unregistration give 3 * 2 = 6 announcements.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(alive->next().has_value());
}

TEST_F(DomainEventChannelTest, DuplicateConnectionFault) {
  Consumer consumer;
  // The fault has to be on before the second call below, as the same id would otherwise be
  // refused.
  radio().setFault(simradio::fault::kEventChannelDuplicateConnection, true);
  dm_->registerWithEventChannel(consumer.ref(), "Twice", "ODM_Channel");
  EXPECT_EQ("", exceptionRaisedBy([&] {
              dm_->registerWithEventChannel(consumer.ref(), "Twice", "ODM_Channel");
            }));

  // Two connections: each announcement arrives twice.
  DeviceManager manager("DCE:dm-1", "Node1");
  dm_->registerDeviceManager(manager.ref());
  EXPECT_TRUE(consumer->next().has_value());
  EXPECT_TRUE(consumer->next().has_value());
}

}  // namespace
}  // namespace radiotest
