// The domain's channels in omniEvents: made through its factory, reused when
// they exist already, and the ones made on demand destroyed on reset.
#include <thread>

#include "RadioTestSupport.h"
#include "events/DomainEventChannels.h"

namespace radiotest {
namespace {

class DomainEventChannelsTest : public RadioTest {};

TEST_F(DomainEventChannelsTest, OnDemandChannelsComeAndGoTheDomainChannelsStay) {
  simradio::DomainEventChannels channels(clientOrb(), radio().eventsAddress());
  CosEventChannelAdmin::EventChannel_var made = channels.create("KIVO_DEVMGR_EVENTS");
  CosEventChannelAdmin::EventChannel_var again = channels.create("KIVO_DEVMGR_EVENTS");
  EXPECT_TRUE(made->_is_equivalent(again));
  EXPECT_TRUE(channels.has("KIVO_DEVMGR_EVENTS"));
  EXPECT_TRUE(CORBA::is_nil(CosEventChannelAdmin::EventChannel_var(channels.find("NoSuchChannel"))));

  // The radio made the domain channels already: this second holder gets the same ones.
  CosEventChannelAdmin::EventChannel_var outgoing = channels.create("ODM_Channel");
  CORBA::Object_var bound = resolve("ODM_Channel");
  EXPECT_TRUE(outgoing->_is_equivalent(bound));

  channels.destroyCreatedOnDemand();
  EXPECT_FALSE(channels.has("KIVO_DEVMGR_EVENTS"));
  EXPECT_TRUE(channels.has("ODM_Channel"));
  // omniEvents takes the destroyed channel down on its own thread.
  bool gone = false;
  for (int i = 0; i < 500 && !gone; ++i) {
    gone = made->_non_existent();
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(gone);
  EXPECT_FALSE(outgoing->_non_existent());
}

}  // namespace
}  // namespace radiotest
