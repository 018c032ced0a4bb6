// When a wait for a domain-management event ends: only at an event of the expected kind that
// matches in every field the caller gave, whatever else is stored before or after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackOrb.h"
#include "QuietPushConsumer.h"
#include "ServantLifetime.h"
#include "support/ObjectEventSeen.h"

namespace {

const char* const kProducer = "DCE:producer";

// The default values are the event the tests wait for. A test changes one member and leaves the
// rest, so a mismatch can only come from that member.
struct Fields {
  std::string producer = kProducer, id = "DCE:device", name = "Device1";
  StandardEvent::SourceCategoryType category = StandardEvent::DEVICE;
};

// Packs the fields and the object into an Any, the form in which the stored events are handed to
// the checks. A nil object is allowed and gives an event without a reference.
CORBA::Any added(const Fields& f, CORBA::Object_ptr object) {
  StandardEvent::DomainManagementObjectAddedEventType event;
  event.producerId = f.producer.c_str();
  event.sourceId = f.id.c_str();
  event.sourceName = f.name.c_str();
  event.sourceCategory = f.category;
  // The event member takes over the reference assigned to it and releases it when the event goes
  // out of scope. The duplicate keeps the caller's own reference valid after that.
  event.sourceIOR = CORBA::Object::_duplicate(object);
  CORBA::Any any;
  any <<= event;
  return any;
}

// Carries the same four values as an added event but no object. With equal fields the two differ
// in the type held by the Any, which lets the tests show that the kind of event is checked as
// well.
CORBA::Any removed(const Fields& f) {
  StandardEvent::DomainManagementObjectRemovedEventType event;
  event.producerId = f.producer.c_str();
  event.sourceId = f.id.c_str();
  event.sourceName = f.name.c_str();
  event.sourceCategory = f.category;
  CORBA::Any any;
  any <<= event;
  return any;
}

class ObjectEventSeenTest : public ::testing::Test {
 protected:
  // Two separate servants of the same class give two different references, so a comparison of
  // objects has something to tell apart.
  sca::ActiveServant<QuietPushConsumer> device =
      sca::activate(LoopbackOrb::instance().rootPoa(), new QuietPushConsumer);
  sca::ActiveServant<QuietPushConsumer> other =
      sca::activate(LoopbackOrb::instance().rootPoa(), new QuietPushConsumer);
  // Members are initialised in the order they are declared, so the references must stay below the
  // servants they are taken from.
  CORBA::Object_var deviceObject = device.reference();
  CORBA::Object_var otherObject = other.reference();
};

TEST_F(ObjectEventSeenTest, AnAddedEventEndsTheWaitOnlyWhenEveryGivenFieldMatches) {
  // The predicate is built once and run on every row, so a row's answer must come from the events
  // passed in and not from those of an earlier row.
  const ObjectEventSeen::Seen seen = ObjectEventSeen::added(
      kProducer, "DCE:device", "Device1", deviceObject.in(), StandardEvent::DEVICE);
  Fields otherProducer, otherId, otherName, otherCategory;
  otherProducer.producer = "DCE:other";
  otherId.id = "DCE:other";
  otherName.name = "Device2";
  otherCategory.category = StandardEvent::SERVICE;
  // The events that do not match differ from the expected one in a single respect: kind, producer,
  // id, name, category or object. The "after others" row puts a removed event and one with another
  // id in front of the match, so the search has to go on past events that do not fit.
  const struct {
    const char* what;
    std::vector<CORBA::Any> stored;
    bool ends;
  } cases[] = {
      {"nothing stored", {}, false},
      {"the expected event", {added(Fields(), deviceObject.in())}, true},
      {"after others",
       {removed(Fields()), added(otherId, deviceObject.in()), added(Fields(), deviceObject.in())},
       true},
      {"removed, not added", {removed(Fields())}, false},
      {"another producer", {added(otherProducer, deviceObject.in())}, false},
      {"another source id", {added(otherId, deviceObject.in())}, false},
      {"another name", {added(otherName, deviceObject.in())}, false},
      {"another category", {added(otherCategory, deviceObject.in())}, false},
      {"another object", {added(Fields(), otherObject.in())}, false},
      {"no object", {added(Fields(), CORBA::Object::_nil())}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(seen(c.stored), c.ends) << c.what;
}

TEST_F(ObjectEventSeenTest, FieldsTheCallerDoesNotKnowAreNotCompared) {
  Fields otherProducer;
  otherProducer.producer = "DCE:other";
  // The event comes from DCE:other and carries the other object. It can match only if an empty
  // producer and a nil object are taken as not given.
  const std::vector<CORBA::Any> addedOne = {added(otherProducer, otherObject.in())};
  EXPECT_TRUE(ObjectEventSeen::added("", "DCE:device", "Device1", CORBA::Object::_nil(),
                                     StandardEvent::DEVICE)(addedOne));
  const std::vector<CORBA::Any> removedOne = {removed(otherProducer)};
  EXPECT_TRUE(
      ObjectEventSeen::removed("", "DCE:device", "Device1", StandardEvent::DEVICE)(removedOne));
  // The same stored event as above, but now the producer is given: DCE:producer against DCE:other
  // ends in no match, so the field is ignored only when it is empty.
  EXPECT_FALSE(ObjectEventSeen::removed(kProducer, "DCE:device", "Device1",
                                        StandardEvent::DEVICE)(removedOne));
  // Every field given agrees with this event, yet it is an added one, so a wait for a removal must
  // not end.
  EXPECT_FALSE(ObjectEventSeen::removed(
      "", "DCE:device", "Device1", StandardEvent::DEVICE)({added(Fields(), deviceObject.in())}));
}

TEST_F(ObjectEventSeenTest, AnEventAboutTheSourceFromTheProducerIsSeenWhateverElseItSays) {
  Fields otherProducer, otherId, otherName;
  // Differs from kProducer only in upper and lower case. The event is expected not to match, so
  // producers are compared exactly.
  otherProducer.producer = "dce:producer";
  otherId.id = "DCE:other";
  otherName.name = "Device2";
  const ObjectEventSeen::Seen seen = ObjectEventSeen::addedAbout(kProducer, "DCE:device");
  // Name and object both differ from the defaults, but producer and source id agree, and
  // addedAbout is given nothing else to compare.
  EXPECT_TRUE(seen({added(otherName, otherObject.in())}));
  EXPECT_FALSE(seen({added(otherProducer, deviceObject.in())}));
  EXPECT_FALSE(seen({added(otherId, deviceObject.in())}));
  EXPECT_FALSE(seen({removed(Fields())}));
  EXPECT_TRUE(ObjectEventSeen::addedAbout("", "DCE:device")({added(otherProducer, CORBA::Object::_nil())}));
}

TEST_F(ObjectEventSeenTest, TheProducersOfAnAddedEventNotSeenAreNamed) {
  Fields lowerCase, otherId;
  lowerCase.producer = "dce:producer";
  otherId.id = "DCE:other";
  otherId.producer = "DCE:third";
  // Of the four events one counts. The first is a removal, the second is about DCE:other, and the
  // last comes from the expected producer itself. Only the third, an added event for DCE:device
  // from dce:producer, leaves a name in the result.
  const std::vector<CORBA::Any> stored = {removed(lowerCase), added(otherId, CORBA::Object::_nil()),
                                          added(lowerCase, deviceObject.in()),
                                          added(Fields(), deviceObject.in())};
  EXPECT_EQ(ObjectEventSeen::otherProducersOfAdded(stored, kProducer, "DCE:device"),
            std::vector<std::string>{"dce:producer"});
  EXPECT_TRUE(
      ObjectEventSeen::otherProducersOfAdded({removed(lowerCase)}, kProducer, "DCE:device").empty());
}

}  // namespace
