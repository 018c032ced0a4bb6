// The domain's channels in omniEvents: made through its factory, reused when
// they exist already, fronted by our own channel objects, and the ones made on
// demand destroyed on reset together with every proxy they handed out.
#include <thread>

#include "RadioTestSupport.h"
#include "events/DomainEventChannels.h"

namespace radiotest {
namespace {

class DomainEventChannelsTest : public RadioTest {};

// omniEvents takes a destroyed channel down on its own thread.
bool goneSoon(CORBA::Object_ptr object) {
  for (int i = 0; i < 500; ++i) {
    if (object->_non_existent()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(DomainEventChannelsTest, OnDemandChannelsComeAndGoTheDomainChannelsStay) {
  simradio::DomainEventChannels channels(clientOrb(), radio().eventsAddress());
  CosEventChannelAdmin::EventChannel_var made = channels.create("KIVO_DEVMGR_EVENTS");
  CosEventChannelAdmin::EventChannel_var again = channels.create("KIVO_DEVMGR_EVENTS");
  EXPECT_TRUE(made->_is_equivalent(again));
  EXPECT_TRUE(channels.has("KIVO_DEVMGR_EVENTS"));
  EXPECT_TRUE(
      CORBA::is_nil(CosEventChannelAdmin::EventChannel_var(channels.find("NoSuchChannel"))));

  // The radio made the domain channels already: this second holder fronts
  // the same omniEvents channel, so what it carries reaches the radio's.
  CosEventChannelAdmin::EventChannel_var outgoing = channels.create("ODM_Channel");
  Consumer consumer;
  CF::DomainManager_var dm = domainManager();
  dm->registerWithEventChannel(consumer.ref(), "SecondHolder", "ODM_Channel");
  CosEventChannelAdmin::SupplierAdmin_var suppliers = outgoing->for_suppliers();
  CosEventChannelAdmin::ProxyPushConsumer_var supplierProxy = suppliers->obtain_push_consumer();
  supplierProxy->connect_push_supplier(CosEventComm::PushSupplier::_nil());
  CORBA::Any event;
  event <<= "SecondHolder";
  supplierProxy->push(event);
  // The radio's own components may still be announcing themselves on the channel.
  std::string text;
  while (text.empty()) {
    auto received = consumer->next();
    if (!received) break;
    const char* carried = nullptr;
    if (*received >>= carried) text = carried;
  }
  EXPECT_EQ("SecondHolder", text);
  CosEventChannelAdmin::ConsumerAdmin_var consumers = made->for_consumers();
  CosEventChannelAdmin::ProxyPushSupplier_var proxy = consumers->obtain_push_supplier();
  proxy->connect_push_consumer(consumer.ref());
  const std::string inOmniEvents =
      radio().eventsAddress().substr(0, radio().eventsAddress().rfind('/') + 1);
  CORBA::Object_var behind =
      clientOrb()->string_to_object((inOmniEvents + "KIVO_DEVMGR_EVENTS").c_str());

  channels.destroyCreatedOnDemand();
  EXPECT_FALSE(channels.has("KIVO_DEVMGR_EVENTS"));
  EXPECT_TRUE(channels.has("ODM_Channel"));
  EXPECT_TRUE(made->_non_existent());
  EXPECT_THROW(proxy->disconnect_push_supplier(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_TRUE(goneSoon(behind));
  EXPECT_FALSE(outgoing->_non_existent());
  supplierProxy->disconnect_push_consumer();
}

}  // namespace
}  // namespace radiotest
