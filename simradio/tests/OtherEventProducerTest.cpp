// The twins another node's device sends beside each of the radio's own domain events under the
// otherEventProducers variation: the same type and category, other ids; ahead of a state change
// the change the other way round and the very same one, so that a wait that looks at the states
// but not at the producer or the source takes a foreign one.
#include <gtest/gtest.h>

#include <string>

#include "StandardEvent.hh"
#include "events/OtherEventProducer.h"

namespace {

using simradio::OtherEventProducer;

TEST(OtherEventProducerTest, TwinsOfAnOwnEventAreAnotherSourcesOfTheSameKind) {
  StandardEvent::DomainManagementObjectAddedEventType added;
  added.producerId = "DCE:dm";
  added.sourceId = "DCE:device";
  added.sourceName = "Antenna";
  added.sourceCategory = StandardEvent::DEVICE;
  CORBA::Any own;
  own <<= added;
  auto twins = OtherEventProducer::twinsOf(own);
  ASSERT_EQ(1u, twins.size());
  const StandardEvent::DomainManagementObjectAddedEventType* other = nullptr;
  ASSERT_TRUE(twins[0] >>= other);
  EXPECT_STREQ(OtherEventProducer::kProducerId, other->producerId.in());
  EXPECT_STREQ(OtherEventProducer::kSourceId, other->sourceId.in());
  EXPECT_STREQ(OtherEventProducer::kSourceName, other->sourceName.in());
  EXPECT_EQ(StandardEvent::DEVICE, other->sourceCategory);

  StandardEvent::DomainManagementObjectRemovedEventType removed;
  removed.producerId = "DCE:dm";
  removed.sourceId = "DCE:service";
  removed.sourceName = "Log";
  removed.sourceCategory = StandardEvent::SERVICE;
  own <<= removed;
  twins = OtherEventProducer::twinsOf(own);
  ASSERT_EQ(1u, twins.size());
  const StandardEvent::DomainManagementObjectRemovedEventType* gone = nullptr;
  ASSERT_TRUE(twins[0] >>= gone);
  EXPECT_STREQ(OtherEventProducer::kSourceId, gone->sourceId.in());
  EXPECT_EQ(StandardEvent::SERVICE, gone->sourceCategory);

  StandardEvent::StateChangeEventType change;
  change.producerId = "DCE:device";
  change.sourceId = "DCE:device";
  change.stateChangeCategory = StandardEvent::USAGE_STATE_EVENT;
  change.stateChangeFrom = StandardEvent::IDLE;
  change.stateChangeTo = StandardEvent::ACTIVE;
  own <<= change;
  twins = OtherEventProducer::twinsOf(own);
  ASSERT_EQ(2u, twins.size());
  // The reversed change first, then the same change: each under the other producer's ids.
  const StandardEvent::StateChangeEventType* reversed = nullptr;
  const StandardEvent::StateChangeEventType* same = nullptr;
  ASSERT_TRUE(twins[0] >>= reversed);
  ASSERT_TRUE(twins[1] >>= same);
  for (const auto* twin : {reversed, same}) {
    EXPECT_STREQ(OtherEventProducer::kSourceId, twin->sourceId.in());
    EXPECT_STREQ(OtherEventProducer::kSourceId, twin->producerId.in());
    EXPECT_EQ(StandardEvent::USAGE_STATE_EVENT, twin->stateChangeCategory);
  }
  EXPECT_EQ(StandardEvent::ACTIVE, reversed->stateChangeFrom);
  EXPECT_EQ(StandardEvent::IDLE, reversed->stateChangeTo);
  EXPECT_EQ(StandardEvent::IDLE, same->stateChangeFrom);
  EXPECT_EQ(StandardEvent::ACTIVE, same->stateChangeTo);

  own <<= CORBA::ULong(7);
  EXPECT_TRUE(OtherEventProducer::twinsOf(own).empty());
}

}  // namespace
