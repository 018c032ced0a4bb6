// The station's event consumer: what the radio's channel delivers comes back in order, a caller
// waiting for an event gets it as soon as it came, and pushes that race the owner's reads, clears
// and removals are neither lost nor doubled.
#include <COS/CosEventChannelAdmin.hh>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <thread>

#include "idl/KivoEvent_PushConsumer_i.h"
#include "ServantTestSupport.h"
#include "idl/StationServant.h"
#include "WaitScale.h"

namespace servanttest {
namespace {

CORBA::Any event(int thread, int number) {
  CORBA::Any any;
  any <<= ("kivo-event " + std::to_string(thread) + " " + std::to_string(number)).c_str();
  return any;
}

// The station's own events of a copy, as {thread, number}, in the copy's order.
std::vector<std::pair<int, int>> ours(const KivoEvent::anySeq& events) {
  std::vector<std::pair<int, int>> found;
  for (CORBA::ULong i = 0; i < events.length(); ++i) {
    const char* text = nullptr;
    int thread, number;
    if ((events[i] >>= text) && std::sscanf(text, "kivo-event %d %d", &thread, &number) == 2)
      found.emplace_back(thread, number);
  }
  return found;
}

// Per thread, the numbers present must run without gap or repeat; with `complete` they must also
// run to the last one pushed. Returns how many each thread is missing at its front.
std::vector<int> frontsMissing(const KivoEvent::anySeq& events, int threads, int perThread,
                               bool complete) {
  std::vector<int> first(threads, -1), next(threads, -1);
  for (const auto& [thread, number] : ours(events)) {
    if (next[thread] == -1)
      first[thread] = number;
    else
      EXPECT_EQ(next[thread], number) << "thread " << thread;
    next[thread] = number + 1;
  }
  std::vector<int> missing;
  for (int t = 0; t < threads; ++t) {
    if (complete && next[t] != -1) {
      EXPECT_EQ(perThread, next[t]) << "thread " << t;
    }
    missing.push_back(first[t] == -1 ? (complete ? perThread : 0) : first[t]);
  }
  return missing;
}

class EventConsumerTest : public RadioSuite {
 protected:
  void SetUp() override {
    RadioSuite::SetUp();
    consumer_ = station::activate(new KivoEvent_PushConsumer_i());
  }
  void TearDown() override {
    consumer_.deactivate();
    RadioSuite::TearDown();
  }
  station::Active<KivoEvent_PushConsumer_i> consumer_;
};

TEST_F(EventConsumerTest, TheRadiosChannelDeliversEveryEventInOrder) {
  CF::DomainManager_var domain = domainManager();
  KivoEvent::PushConsumer_var reference = consumer_.reference<KivoEvent::PushConsumer>();
  domain->registerWithEventChannel(reference, "KivoConsumerTest", "ODM_Channel");

  CosNaming::Name name;
  name.length(2);
  name[0].id = CORBA::string_dup(harness().radio().domain().c_str());
  name[1].id = CORBA::string_dup("ODM_Channel");
  CORBA::Object_var object = NameServiceResolve(name);
  CosEventChannelAdmin::EventChannel_var channel =
      CosEventChannelAdmin::EventChannel::_narrow(object);
  CosEventChannelAdmin::SupplierAdmin_var admin = channel->for_suppliers();
  CosEventChannelAdmin::ProxyPushConsumer_var proxy = admin->obtain_push_consumer();
  proxy->connect_push_supplier(CosEventComm::PushSupplier::_nil());
  const int count = 50;
  for (int i = 0; i < count; ++i) proxy->push(event(0, i));
  proxy->disconnect_push_consumer();

  // The channel delivers on its own time: ask again until all arrived.
  std::vector<std::pair<int, int>> received;
  for (int attempt = 0; attempt < 100 && received.size() < count; ++attempt) {
    KivoEvent::anySeq_var events = reference->getEvents();
    received = ours(events.in());
  }
  ASSERT_EQ(static_cast<size_t>(count), received.size());
  for (int i = 0; i < count; ++i) EXPECT_EQ(std::make_pair(0, i), received[i]);
  // Reading leaves the store as it was.
  KivoEvent::anySeq_var again = reference->getEvents();
  EXPECT_EQ(received, ours(again.in()));

  domain->unregisterFromEventChannel("KivoConsumerTest", "ODM_Channel");
}

TEST_F(EventConsumerTest, TheStoreKeepsArrivalOrderThroughClearsAndRemovals) {
  consumer_->setDelay(0);
  consumer_->removeEvent(0);
  KivoEvent::anySeq_var events = consumer_->getEvents();
  EXPECT_EQ(0u, events->length());

  for (int i = 0; i < 4; ++i) consumer_->push(event(0, i));
  consumer_->removeEvent(0);
  consumer_->removeEvent(1);
  consumer_->removeEvent(2);
  events = consumer_->getEvents();
  EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 1}, {0, 3}}), ours(events.in()));

  consumer_->clearEvents();
  consumer_->push(event(0, 7));
  events = consumer_->getEvents();
  EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 7}}), ours(events.in()));

  KivoEvent::PushConsumer_var reference = consumer_.reference<KivoEvent::PushConsumer>();
  reference->disconnect_push_consumer();
  reference->disconnect_push_consumer();
  EXPECT_EQ(2u, consumer_->disconnectCount());
  reference->push(event(0, 8));
  events = consumer_->getEvents();
  EXPECT_EQ(2u, ours(events.in()).size());
}

// The delay is the operator's ten seconds times the harness's wait scale, and the copy is taken
// after it: an event pushed while getEvents waits is in the answer.
TEST_F(EventConsumerTest, GetEventsWaitsItsScaledDelayBeforeItCopies) {
  consumer_->setDelay(100);
  harness().messages().clear();
  std::thread late([&] {
    const std::string line = "Returning Events. Delaying 100 seconds in case an event was sent.";
    for (int wait = 0; wait < 5000; ++wait) {
      bool seen = false;
      for (const auto& l : harness().messages().lines())
        seen = seen || (l.level == CLogMsg::DBG && l.text.find(line) == 0);
      if (seen) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    consumer_->push(event(0, 1));
  });
  KivoEvent::anySeq_var events = consumer_->getEvents();
  late.join();
  EXPECT_EQ(1u, ours(events.in()).size());
}

// A caller that expects an event gets the store as soon as it came, however long the delay: a day
// here, which a wait that ignored the arrival would not survive.
TEST_F(EventConsumerTest, EventsBeyondAnswersAsSoonAsTheEventCame) {
  consumer_->setDelay(24 * 3600);
  consumer_->push(event(0, 1));
  KivoEvent::anySeq_var events = consumer_->eventsBeyond(0);
  EXPECT_EQ(1u, ours(events.in()).size()) << "one stored already";

  std::thread late([&] { consumer_->push(event(0, 2)); });
  events = consumer_->eventsBeyond(1);
  late.join();
  EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 1}, {0, 2}}), ours(events.in()));

  // None more comes: the store as it is once the wait ended.
  consumer_->setDelay(0);
  events = consumer_->eventsBeyond(2);
  EXPECT_EQ(2u, ours(events.in()).size());
}

// A wait that ended as soon as its event came leaves the rest of its delay to the next clear: an
// event the same calls send later inside the delay (a repeat, here) arrives before the clear and
// goes with it, as after the whole wait, instead of being taken for the next step's.
TEST_F(EventConsumerTest, AClearAfterAWaitThatEndedEarlyWaitsOutTheRestOfItsDelay) {
  if (waitScale() == 0) GTEST_SKIP() << "no delay to wait out at wait scale 0";
  consumer_->setDelay(static_cast<uint32_t>(std::ceil(2 / waitScale())));
  consumer_->push(event(0, 1));
  KivoEvent::anySeq_var events = consumer_->eventsBeyond(0);
  ASSERT_EQ(1u, ours(events.in()).size());
  std::thread repeat([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    consumer_->push(event(0, 2));
  });
  consumer_->clearEvents();
  repeat.join();
  consumer_->setDelay(0);
  events = consumer_->getEvents();
  EXPECT_TRUE(ours(events.in()).empty());
}

TEST_F(EventConsumerTest, ThousandsOfRacingPushesAreNeitherLostNorDoubled) {
  consumer_->setDelay(0);
  KivoEvent::PushConsumer_var reference = consumer_.reference<KivoEvent::PushConsumer>();
  const int threads = 4, perThread = 2500;

  // First against reads and removals from the front: what is left is, per thread, everything
  // after exactly the events removed.
  std::atomic<int> running{threads};
  std::vector<std::thread> pushers;
  for (int t = 0; t < threads; ++t)
    pushers.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) reference->push(event(t, i));
      --running;
    });
  int removed = 0;
  while (running > 0) {
    KivoEvent::anySeq_var copy = consumer_->getEvents();
    frontsMissing(copy.in(), threads, perThread, false);
    // Only this thread shrinks the store, so a copy that held events means the removal removes.
    if (copy->length() > 0) {
      consumer_->removeEvent(0);
      ++removed;
    }
  }
  for (auto& pusher : pushers) pusher.join();
  KivoEvent::anySeq_var left = consumer_->getEvents();
  const std::vector<int> missing = frontsMissing(left.in(), threads, perThread, true);
  EXPECT_EQ(removed, std::accumulate(missing.begin(), missing.end(), 0));
  EXPECT_EQ(static_cast<size_t>(threads * perThread - removed), ours(left.in()).size());

  // Then against clears: whatever a clear left behind arrived after it, in order.
  consumer_->clearEvents();
  pushers.clear();
  running = threads;
  for (int t = 0; t < threads; ++t)
    pushers.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) reference->push(event(t, i));
      --running;
    });
  while (running > 0) consumer_->clearEvents();
  for (auto& pusher : pushers) pusher.join();
  left = consumer_->getEvents();
  frontsMissing(left.in(), threads, perThread, true);
}

}  // namespace
}  // namespace servanttest
