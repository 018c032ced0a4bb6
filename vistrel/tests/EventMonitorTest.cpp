// The browser's event monitor: every push kept, in order, while the user-interface thread copies
// the list (run under ThreadSanitizer too), and the text of each kind of event.
#include <gtest/gtest.h>
#include <StandardEvent.hh>

#include <atomic>
#include <thread>

#include "EventMonitors.h"
#include "LoopbackOrb.h"
#include "Vyr_EventMonitor_i.h"

namespace {

class EventMonitorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { poa_ = LoopbackOrb::instance().rootPoa(); }

  // Takes plain numbers to keep the table of events short. The category decides the wording: 0
  // reads as Administrative State, 1 as Operational State and 2 as Usage State.
  static CORBA::Any stateChange(CORBA::ULong category, CORBA::ULong from, CORBA::ULong to,
                                const char* producer) {
    StandardEvent::StateChangeEventType event;
    event.producerId = producer;
    event.sourceId = "source";
    event.stateChangeCategory = StandardEvent::StateChangeCategoryType(category);
    event.stateChangeFrom = StandardEvent::StateChangeType(from);
    event.stateChangeTo = StandardEvent::StateChangeType(to);
    CORBA::Any any;
    // Inserting by reference copies the event, so the Any stays valid after the local struct is
    // gone.
    any <<= event;
    return any;
  }

  static inline PortableServer::POA_ptr poa_;
};

TEST_F(EventMonitorTest, KeepsEveryPushInOrderWhileTheListIsCopied) {
  PortableServer::Servant_var<Vyr_EventMonitor_i> monitor = new Vyr_EventMonitor_i;
  PortableServer::ObjectId_var id = poa_->activate_object(monitor.in());
  CORBA::Object_var object = poa_->id_to_reference(id.in());
  Vyr::EventMonitor_var reference = Vyr::EventMonitor::_narrow(object.in());
  // The monitor must answer to the standard push consumer interface as well as to its own.
  EXPECT_TRUE(reference->_is_a("IDL:omg.org/CosEventComm/PushConsumer:1.0"));
  EXPECT_TRUE(reference->_is_a("IDL:Vyr/EventMonitor:1.0"));

  constexpr int kThreads = 4, kEach = 250;
  std::atomic<bool> done{false};
  std::vector<std::thread> pushers;
  for (int t = 0; t < kThreads; ++t)
    pushers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        CORBA::Any event;
        // Every event has a unique number: pusher 2's fifth is 2 * 250 + 4 = 504, from which the
        // check below recovers 504 / 250 = 2 and 504 % 250 = 4.
        event <<= CORBA::Long(t * kEach + i);
        reference->push(event);
      }
    });
  // Plain variables are enough: only the reader touches them while it runs, and copies is read
  // here after the join.
  size_t copies = 0, last = 0;
  std::thread reader([&] {
    // The do loop takes at least one copy even if the pushers finish first, which the check on
    // copies relies on.
    do {
      Vyr::anySequence_var events = monitor->GetEvents();
      EXPECT_GE(events->length(), last);  // the list only grows
      last = events->length();
      ++copies;
    } while (!done);
  });
  for (auto& pusher : pushers) pusher.join();
  // Set only after all pushers have ended, so the reader keeps copying for as long as events
  // arrive.
  done = true;
  reader.join();
  Vyr::anySequence_var events = monitor->GetEvents();
  ASSERT_EQ(events->length(), CORBA::ULong(kThreads * kEach));
  // The number each pusher's next event must carry. Pushers may interleave freely, but with the
  // total checked above, a lost, repeated or reordered event breaks one of these counts.
  std::vector<int> next(kThreads, 0);
  for (CORBA::ULong i = 0; i < events->length(); ++i) {
    CORBA::Long value = -1;
    ASSERT_TRUE(events[i] >>= value);
    const int thread = value / kEach;
    EXPECT_EQ(value % kEach, next[thread]++) << "each pusher's events keep their order";
  }
  EXPECT_GT(copies, 0u);
  poa_->deactivate_object(id.in());
}

TEST_F(EventMonitorTest, EachKnownEventReadsAsOneLine) {
  StandardEvent::DomainManagementObjectAddedEventType added;
  added.producerId = "dm";
  added.sourceId = "dev1";
  added.sourceName = "Antenna";
  added.sourceCategory = StandardEvent::DEVICE;
  StandardEvent::DomainManagementObjectRemovedEventType removed;
  removed.producerId = "dm";
  removed.sourceId = "app1";
  removed.sourceName = "Waveform";
  removed.sourceCategory = StandardEvent::SERVICE;
  CORBA::Any addedAny, removedAny, other;
  addedAny <<= added;
  removedAny <<= removed;
  // An event of no known type, for which the expected text is empty.
  other <<= "a plain string";
  struct Row {
    CORBA::Any event;
    const char* text;
  };
  // The state numbers run through one enumeration for all categories: 1 and 2 are administrative
  // states, 3 and 4 operational, 5 and 7 usage.
  const Row rows[] = {
      {stateChange(0, 1, 2, "p"),
       "State Change Event; Category: Administrative State, From: Unlocked; To: ShuttingDown; "
       "Producer Id: p; Source Id: source"},
      {stateChange(2, 5, 7, "p"),
       "State Change Event; Category: Usage State, From: Idle; To: Busy; Producer Id: p; Source "
       "Id: source"},
      {stateChange(1, 4, 3, "p"),
       "State Change Event; Category: Operational State, From: Disabled; To: Enabled; Producer "
       "Id: p; Source Id: source"},
      {addedAny,
       "Added Object Event; Category: Device, Name: Antenna; Producer Id: dm; Source Id: dev1"},
      {removedAny,
       "Removed Object Event; Category: Service, Name: Waveform; Producer Id: dm; Source Id: app1"},
      {other, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(EventMonitors::EventText(row.event), row.text);
}

}  // namespace
