// The twin another node's device sends beside each of the radio's own domain events under the
// otherEventProducers variation: the same type and category, other ids, a state change the other
// way round, so that a wait that does not look at the source takes the wrong one.
#include <gtest/gtest.h>

#include <string>

#include "StandardEvent.hh"
#include "events/OtherEventProducer.h"

namespace {

using simradio::OtherEventProducer;

TEST(OtherEventProducerTest, TwinOfAnOwnEventIsAnotherSourcesOfTheSameKind) {
  StandardEvent::DomainManagementObjectAddedEventType added;
  added.producerId = "DCE:dm";
  added.sourceId = "DCE:device";
  added.sourceName = "Antenna";
  added.sourceCategory = StandardEvent::DEVICE;
  CORBA::Any own, twin;
  own <<= added;
  ASSERT_TRUE(OtherEventProducer::twinOf(own, twin));
  const StandardEvent::DomainManagementObjectAddedEventType* other = nullptr;
  ASSERT_TRUE(twin >>= other);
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
  ASSERT_TRUE(OtherEventProducer::twinOf(own, twin));
  const StandardEvent::DomainManagementObjectRemovedEventType* gone = nullptr;
  ASSERT_TRUE(twin >>= gone);
  EXPECT_STREQ(OtherEventProducer::kSourceId, gone->sourceId.in());
  EXPECT_EQ(StandardEvent::SERVICE, gone->sourceCategory);

  StandardEvent::StateChangeEventType change;
  change.producerId = "DCE:device";
  change.sourceId = "DCE:device";
  change.stateChangeCategory = StandardEvent::USAGE_STATE_EVENT;
  change.stateChangeFrom = StandardEvent::IDLE;
  change.stateChangeTo = StandardEvent::ACTIVE;
  own <<= change;
  ASSERT_TRUE(OtherEventProducer::twinOf(own, twin));
  const StandardEvent::StateChangeEventType* reversed = nullptr;
  ASSERT_TRUE(twin >>= reversed);
  EXPECT_STREQ(OtherEventProducer::kSourceId, reversed->sourceId.in());
  EXPECT_STREQ(OtherEventProducer::kSourceId, reversed->producerId.in());
  EXPECT_EQ(StandardEvent::USAGE_STATE_EVENT, reversed->stateChangeCategory);
  EXPECT_EQ(StandardEvent::ACTIVE, reversed->stateChangeFrom);
  EXPECT_EQ(StandardEvent::IDLE, reversed->stateChangeTo);

  own <<= CORBA::ULong(7);
  EXPECT_FALSE(OtherEventProducer::twinOf(own, twin));
}

}  // namespace
