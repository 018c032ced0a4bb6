// How the domain event checker judges a queue of events it is handed: which event gives the field
// verdicts, what the whole check gives, and the lists and queues it refuses. The events are made
// here; EventChannelCheckerRadioTest has the radio send them.
#include <gtest/gtest.h>

#include <algorithm>

#include "LoopbackOrb.h"
#include "MessageCapture.h"
#include "QuietPushConsumer.h"
#include "ServantLifetime.h"
#include "support/EventChannelChecker.h"
#include "wrappers/EventServiceStatusTable.h"

namespace {

using Codes = EventServiceStatusTable;
using Verdict = MessageCapture::Verdict;

// Builds queues of events in memory and runs the checker's added and removed checks over them,
// comparing the returned status, the verdicts and the logged lines with fixed expectations. The
// helpers pack single events into Anys and line them up as a queue, which checkAdded() hands to
// the checker together with the expected source. Verdicts are compared as whole lists, so their
// order counts: the fields P, I, N, O, C first and W, for the check as a whole, last. What the
// checker reports gathers in the fixture's capture, so a test that compares the verdicts of a
// second run clears it in between.
const char* const kProducer = "DCE:producer";
const std::list<std::string> kAddedIds = {"W", "P", "I", "N", "O", "C"};
// One entry fewer than for an added event: a removed event carries no object reference, so there
// is no O to judge.
const std::list<std::string> kRemovedIds = {"W", "P", "I", "N", "C"};

// The defaults are the values checkAdded() expects, so a test spells out just the field it breaks:
// added(deviceObject.in(), kProducer, "DCE:other") differs from the expected event in its source
// id alone.
CORBA::Any added(CORBA::Object_ptr object, const std::string& producer = kProducer,
                 const std::string& id = "DCE:device", const std::string& name = "Device1",
                 StandardEvent::SourceCategoryType category = StandardEvent::DEVICE) {
  StandardEvent::DomainManagementObjectAddedEventType event;
  event.producerId = producer.c_str();
  event.sourceId = id.c_str();
  event.sourceName = name.c_str();
  event.sourceCategory = category;
  // The event's member takes ownership of the reference assigned to it and releases it with the
  // event. The duplicate leaves the caller's own reference untouched.
  event.sourceIOR = CORBA::Object::_duplicate(object);
  CORBA::Any any;
  // Inserting by value copies the event into the Any, so the local event can go when the function
  // returns.
  any <<= event;
  return any;
}

// The name and category are fixed to what the removed checks expect; the tests vary no more than
// the producer and the source id.
CORBA::Any removed(const std::string& producer, const std::string& id) {
  StandardEvent::DomainManagementObjectRemovedEventType event;
  event.producerId = producer.c_str();
  event.sourceId = id.c_str();
  event.sourceName = "Device1";
  event.sourceCategory = StandardEvent::DEVICE;
  CORBA::Any any;
  any <<= event;
  return any;
}

KivoEvent::anySeq queue(std::initializer_list<CORBA::Any> events) {
  KivoEvent::anySeq sequence;
  // The length has to be set before the loop, since indexing a CORBA sequence past its length is
  // undefined. An empty list gives a queue of length 0, which is the "no events" case.
  sequence.length(static_cast<CORBA::ULong>(events.size()));
  CORBA::ULong i = 0;
  for (const CORBA::Any& event : events) sequence[i++] = event;
  return sequence;
}

class EventChannelCheckerTest : public ::testing::Test {
 protected:
  // Checks an added event for the device with the source object `device`.
  uint32_t checkAdded(const KivoEvent::anySeq& events,
                      const std::list<std::string>& ids = kAddedIds) {
    CResultsString results;
    // The temporary Object_var holds the reference until the call has returned and then releases
    // it. The results list is dropped: the tests judge by the status and the capture.
    return checker.validateObjectAddedEventRecord(events, kProducer, "DCE:device", "Device1",
                                                  CORBA::Object_var(device.reference()),
                                                  StandardEvent::DEVICE, ids, results);
  }
  std::vector<Verdict> verdicts() { return capture.verdicts(); }
  // Finds a line just when its level and its complete text both match. An EXPECT_FALSE on it
  // therefore rules out that exact line, not a differently worded one.
  bool sawLine(CLogMsg::ELevel level, const std::string& text) {
    const auto lines = capture.lines();
    return std::find(lines.begin(), lines.end(), MessageCapture::Line{level, text}) != lines.end();
  }

  sca::ActiveServant<QuietPushConsumer> device =
      sca::activate(LoopbackOrb::instance().rootPoa(), new QuietPushConsumer);
  // A second live object beside the device, for events whose reference is valid but names
  // something else.
  sca::ActiveServant<QuietPushConsumer> other =
      sca::activate(LoopbackOrb::instance().rootPoa(), new QuietPushConsumer);
  // Members are initialised in the order they are declared, so the two servants must stay above
  // the references taken from them.
  CORBA::Object_var deviceObject = device.reference();
  CORBA::Object_var otherObject = other.reference();
  EventChannelChecker checker;
  MessageCapture capture;
};

Verdict primary(const char* id, CLogMsg::EReqStatus status) {
  return {CLogMsg::PRIMARY_REQUIREMENT, id, status};
}

TEST_F(EventChannelCheckerTest, ExactMatchAmongOtherEventsPassesWithOneVerdictPerField) {
  // The device manager's own event and an event of another type come first, as on a radio.
  const KivoEvent::anySeq events = queue(
      {added(otherObject.in(), kProducer, "DCE:manager", "Manager", StandardEvent::DEVICE_MANAGER),
       removed(kProducer, "DCE:old"), added(deviceObject.in())});
  EXPECT_EQ(checkAdded(events), 0u);
  EXPECT_EQ(verdicts(),
            (std::vector<Verdict>{primary("P", CLogMsg::PASSED), primary("I", CLogMsg::PASSED),
                                  primary("N", CLogMsg::PASSED), primary("O", CLogMsg::PASSED),
                                  primary("C", CLogMsg::PASSED), primary("W", CLogMsg::PASSED)}));
  // The other event's mismatches are information, not errors.
  EXPECT_TRUE(sawLine(CLogMsg::INF,
                      "Expecting KIVO's Device or Service Source Id (DCE#) of :  DCE:device. "
                      "However, KIVO retrieve a Source Id from the ODM/IDM's EventType of: "
                      "DCE:manager."));
  // Goes through every captured line, so an error about any of the three events fails the test
  // even though the check itself passed.
  for (const auto& line : capture.lines()) EXPECT_NE(line.level, CLogMsg::ERR) << line.text;
  // The number counts the whole queue, events of other types included: the removed event is the
  // second of three.
  EXPECT_TRUE(sawLine(CLogMsg::INF,
                      "ODM/IDM Event Type msg number = 2 of 3 does NOT match the event message "
                      "KIVO is searching for."));
}

TEST_F(EventChannelCheckerTest, TwoExactMatchesStillReportEachFieldOnce) {
  const KivoEvent::anySeq events = queue({added(deviceObject.in()), added(deviceObject.in())});
  EXPECT_EQ(checkAdded(events), 0u);
  // Five fields and W make 6. Reporting the fields once for each matching event would give 5 + 5 +
  // 1 = 11.
  EXPECT_EQ(verdicts().size(), 6u);
  // Either line is enough; the test leaves open which of them is logged for two equal events.
  EXPECT_TRUE(sawLine(CLogMsg::INF,
                      "KIVO found 2 SIMILAR events in the ODM/IDM Event Channel "
                      "messages Que out of 2 total events.") ||
              sawLine(CLogMsg::INF, "and has determined there is an EXACT match."));
}

TEST_F(EventChannelCheckerTest, AReferenceThatIsNotEquivalentIsOnlyPossible) {
  // Every field but the reference is as expected, so the outcome hangs on the reference alone. In
  // CORBA a negative equivalence answer does not prove that two references name different objects,
  // hence no FAILED for O, though W still fails.
  const KivoEvent::anySeq events = queue({added(otherObject.in())});
  EXPECT_EQ(checkAdded(events), Codes::kEventFieldMismatched);
  // The reference's own verdict is UNTESTED, which is never sent.
  EXPECT_EQ(verdicts(),
            (std::vector<Verdict>{primary("P", CLogMsg::PASSED), primary("I", CLogMsg::PASSED),
                                  primary("N", CLogMsg::PASSED), primary("C", CLogMsg::PASSED),
                                  primary("W", CLogMsg::FAILED)}));
  EXPECT_TRUE(sawLine(CLogMsg::INF,
                      "Possible KIVO msg match to ODM/IDM Event Type msg. However, SourceIOR is "
                      "undetermined."));
  // The event came: the failure says it did not match, not that none was found.
  EXPECT_TRUE(sawLine(CLogMsg::ERR,
                      "An event about the expected source came, but not with every field as "
                      "expected."));
  EXPECT_FALSE(sawLine(CLogMsg::ERR, "No Object Added Events found"));
}

TEST_F(EventChannelCheckerTest, AReferenceToAnObjectThatIsGoneNamesAnotherObject) {
  CORBA::Object_var goneObject;
  {
    // The servant lives just as long as this block, while goneObject keeps its reference. The
    // event then names an object that is no longer active.
    auto gone = sca::activate(LoopbackOrb::instance().rootPoa(), new QuietPushConsumer);
    goneObject = gone.reference();
  }
  EXPECT_EQ(checkAdded(queue({added(goneObject.in())})), Codes::kEventFieldMismatched);
  // Here O is FAILED, where a live object that is not equivalent gets no verdict for O at all. The
  // status is the same in both cases.
  EXPECT_EQ(verdicts(),
            (std::vector<Verdict>{primary("P", CLogMsg::PASSED), primary("I", CLogMsg::PASSED),
                                  primary("N", CLogMsg::PASSED), primary("O", CLogMsg::FAILED),
                                  primary("C", CLogMsg::PASSED), primary("W", CLogMsg::FAILED)}));
  EXPECT_FALSE(sawLine(CLogMsg::INF,
                       "Possible KIVO msg match to ODM/IDM Event Type msg. However, SourceIOR is "
                       "undetermined."));
}

TEST_F(EventChannelCheckerTest, AnotherProducerFailsItsFieldAndTheCheck) {
  // The second producer differs from "DCE:producer" in letter case alone, so the rows also pin
  // down that the comparison is case-sensitive.
  const struct { const char* producer; } rows[] = {{"DCE:somebody-else"}, {"dce:PRODUCER"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.producer);
    // Without this the second row would see the first row's six verdicts in front of its own.
    capture.clear();
    const KivoEvent::anySeq events = queue({added(deviceObject.in(), row.producer)});
    EXPECT_EQ(checkAdded(events), Codes::kEventFieldMismatched);
    EXPECT_EQ(verdicts(),
              (std::vector<Verdict>{primary("P", CLogMsg::FAILED), primary("I", CLogMsg::PASSED),
                                    primary("N", CLogMsg::PASSED), primary("O", CLogMsg::PASSED),
                                    primary("C", CLogMsg::PASSED), primary("W", CLogMsg::FAILED)}));
    EXPECT_TRUE(sawLine(CLogMsg::ERR, "Incorrect Producer Id in event"));
  }
}

TEST_F(EventChannelCheckerTest, TheEventOfTheExpectedSourceGivesTheVerdicts) {
  // Neither matches exactly; the one with the expected source id and category is judged.
  const KivoEvent::anySeq events =
      queue({added(deviceObject.in(), kProducer, "DCE:other"),
             added(deviceObject.in(), kProducer, "DCE:device", "Renamed")});
  EXPECT_EQ(checkAdded(events), Codes::kEventFieldMismatched);
  EXPECT_EQ(verdicts(),
            (std::vector<Verdict>{primary("P", CLogMsg::PASSED), primary("I", CLogMsg::PASSED),
                                  primary("N", CLogMsg::FAILED), primary("O", CLogMsg::PASSED),
                                  primary("C", CLogMsg::PASSED), primary("W", CLogMsg::FAILED)}));
}

TEST_F(EventChannelCheckerTest, OnlyAnEventAboutTheExpectedSourceGivesFieldVerdicts) {
  // Other objects' events, one matching every field but the source id and reference: nothing of
  // them is charged to the expected device.
  const KivoEvent::anySeq events =
      queue({added(otherObject.in(), kProducer, "DCE:other"),
             added(otherObject.in(), "DCE:somebody-else", "DCE:third", "Other",
                   StandardEvent::SERVICE)});
  // The status is the one for a queue without any added event: events about other sources count as
  // none, and W is the sole verdict.
  EXPECT_EQ(checkAdded(events), Codes::kNoObjectAddedEvents);
  EXPECT_EQ(verdicts(), (std::vector<Verdict>{primary("W", CLogMsg::FAILED)}));
  // The expected object under another id is about it: its id fails.
  capture.clear();
  // The id is wrong but the reference is the device's, and that is enough to tie the event to it.
  // So the status is a mismatch rather than "no events", and the fields get their verdicts.
  EXPECT_EQ(checkAdded(queue({added(deviceObject.in(), kProducer, "DCE:label")})),
            Codes::kEventFieldMismatched);
  EXPECT_EQ(verdicts(),
            (std::vector<Verdict>{primary("P", CLogMsg::PASSED), primary("I", CLogMsg::FAILED),
                                  primary("N", CLogMsg::PASSED), primary("O", CLogMsg::PASSED),
                                  primary("C", CLogMsg::PASSED), primary("W", CLogMsg::FAILED)}));
}

TEST_F(EventChannelCheckerTest, WithoutAnObjectToCompareTheOtherFieldsDecide) {
  // The station could not find the object: a right event passes, its reference unjudged.
  CResultsString results;
  // Called directly because checkAdded() always passes the device's reference. With nil there is
  // no verdict for O, yet W passes, unlike the case of a reference that is not equivalent.
  EXPECT_EQ(checker.validateObjectAddedEventRecord(queue({added(deviceObject.in())}), kProducer,
                                                   "DCE:device", "Device1", CORBA::Object::_nil(),
                                                   StandardEvent::DEVICE, kAddedIds, results),
            0u);
  EXPECT_EQ(verdicts(),
            (std::vector<Verdict>{primary("P", CLogMsg::PASSED), primary("I", CLogMsg::PASSED),
                                  primary("N", CLogMsg::PASSED), primary("C", CLogMsg::PASSED),
                                  primary("W", CLogMsg::PASSED)}));
}

TEST_F(EventChannelCheckerTest, RefusedListsAndQueues) {
  // This queue passes with the full list, so the first two rows are refused for their lists alone.
  const KivoEvent::anySeq good = queue({added(deviceObject.in())});
  const struct {
    const char* name;
    KivoEvent::anySeq events;
    std::list<std::string> ids;
    uint32_t status;
    std::vector<Verdict> verdicts;
  } rows[] = {
      {"a five-entry list",
       good,
       {"W", "P", "I", "N", "O"},
       Codes::kRequirementListShort,
       {primary("W", CLogMsg::FAILED)}},
      {"an empty list", good, {}, Codes::kRequirementListShort, {}},
      {"no events", queue({}), kAddedIds, Codes::kNoEvents, {primary("W", CLogMsg::FAILED)}},
      {"no event of the type",
       queue({removed(kProducer, "DCE:device")}),
       kAddedIds,
       Codes::kNoObjectAddedEvents,
       {primary("W", CLogMsg::FAILED)}},
  };
  // A refusal is charged to W when the list has it: five entries, one short of the six needed,
  // still give W as FAILED, while the empty list leaves no requirement to charge and gives no
  // verdict.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    capture.clear();
    EXPECT_EQ(checkAdded(row.events, row.ids), row.status);
    EXPECT_EQ(verdicts(), row.verdicts);
  }
}

TEST_F(EventChannelCheckerTest, RemovedEventsNeedFiveEntriesAndNoReference) {
  CResultsString results;
  // The added event is about the same device and comes first; the removed check has to pass over
  // it by its type.
  const KivoEvent::anySeq events =
      queue({added(deviceObject.in()), removed(kProducer, "DCE:device")});
  EXPECT_EQ(checker.validateObjectRemovedEventRecord(events, kProducer, "DCE:device", "Device1",
                                                     StandardEvent::DEVICE, kRemovedIds, results),
            0u);
  EXPECT_EQ(verdicts(),
            (std::vector<Verdict>{primary("P", CLogMsg::PASSED), primary("I", CLogMsg::PASSED),
                                  primary("N", CLogMsg::PASSED), primary("C", CLogMsg::PASSED),
                                  primary("W", CLogMsg::PASSED)}));
  capture.clear();
  // Four entries are one short of the five this check needs, although the same queue has just
  // passed.
  EXPECT_EQ(checker.validateObjectRemovedEventRecord(events, kProducer, "DCE:device", "Device1",
                                                     StandardEvent::DEVICE, {"W", "P", "I", "N"},
                                                     results),
            Codes::kRequirementListShort);
  EXPECT_EQ(verdicts(), (std::vector<Verdict>{primary("W", CLogMsg::FAILED)}));
}

TEST_F(EventChannelCheckerTest, ARemovedCheckAfterAnExactAddedCheckStartsAfresh) {
  // The added check's matching reference must not let the removed check pass over its queue.
  const KivoEvent::anySeq events = queue({added(deviceObject.in())});
  // Asserted, because the second half shows something only if this check really ended in an exact
  // match on the same checker object.
  ASSERT_EQ(checkAdded(events), 0u);
  capture.clear();
  CResultsString results;
  EXPECT_EQ(checker.validateObjectRemovedEventRecord(events, kProducer, "DCE:device", "Device1",
                                                     StandardEvent::DEVICE, kRemovedIds, results),
            Codes::kNoObjectRemovedEvents);
  EXPECT_EQ(verdicts(), (std::vector<Verdict>{primary("W", CLogMsg::FAILED)}));
  // A removal's failure is said as one.
  EXPECT_TRUE(sawLine(CLogMsg::ERR, "No Object Removed Events found"));
  EXPECT_FALSE(sawLine(CLogMsg::ERR, "No Object Added Events found"));
}

TEST_F(EventChannelCheckerTest, AProducerIdThatCannotBeReadChecksNothing) {
  // No domain manager here: the lookup's code and its line.
  const KivoEvent::anySeq events = queue({added(deviceObject.in()), removed(kProducer, "DCE:x")});
  CResultsString results;
  // These overloads take no producer id and have to look it up first, so both end there.
  const uint32_t addedStatus = checker.validateObjectAddedEventRecord(
      events, "DCE:device", "Device1", CORBA::Object_var(device.reference()), StandardEvent::DEVICE,
      kAddedIds, results);
  const uint32_t removedStatus = checker.validateObjectRemovedEventRecord(
      events, "DCE:x", "Device1", StandardEvent::DEVICE, kRemovedIds, results);
  EXPECT_NE(addedStatus, 0u);
  // Equal codes from an added and a removed check show that the status comes from the shared
  // lookup, not from the events.
  EXPECT_EQ(removedStatus, addedStatus);
  // The lookup reports its own requirements; none of the check's is judged.
  for (const Verdict& verdict : verdicts())
    EXPECT_EQ(std::find(kAddedIds.begin(), kAddedIds.end(), verdict.requirement), kAddedIds.end())
        << verdict.requirement;
  EXPECT_TRUE(
      sawLine(CLogMsg::ERR, "KIVO could not retrive the DomainManager's (ProducerId) DCE ID #."));
  EXPECT_FALSE(sawLine(CLogMsg::INF, "KIVO retrived the DomainManager's (ProducerId) DCE ID #."));
}

}  // namespace
