#pragma once
// The station's one event consumer: keeps every event pushed to it, in arrival order, for its
// owner to read back. The radio pushes on the ORB's threads while the owner reads, empties or
// shortens the store on its own thread; one mutex keeps each event either in a copy handed out or
// still in the store.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "KivoEvent.hh"
#include "LiveServants.h"

class KivoEvent_PushConsumer_i : public POA_KivoEvent::PushConsumer {
 public:
  KivoEvent_PushConsumer_i() = default;

  void push(const CORBA::Any& event) override;
  void disconnect_push_consumer() override;
  // Waits the delay first: an event the radio sent just before the call may still be on its way.
  // Every wait here runs from the station's last call that may have had the radio send an event
  // (RadioCalls), not from the call of the wait.
  KivoEvent::anySeq* getEvents() override;

  // The events as soon as more than `count` are stored; when none more comes, what is stored once
  // the delay passed, but never sooner than kLeastArrivalWait: a short test delay decides that no
  // event came only after a loaded machine had time to deliver one.
  KivoEvent::anySeq* eventsBeyond(std::size_t count);
  // getEvents for a test that waits for an event: the events as soon as what is stored holds all
  // the test waits for (`complete`), looking again at short intervals; otherwise what is stored
  // once the whole delay passed, and never sooner than kLeastArrivalWait, as for eventsBeyond.
  KivoEvent::anySeq* eventsOnceSeen(
      const std::function<bool(const std::vector<CORBA::Any>&)>& complete);
  static constexpr std::chrono::milliseconds kLeastArrivalWait{500};
  // Whether what is stored now holds what `seen` looks for, for a wait of the caller's length.
  bool holds(const std::function<bool(const std::vector<CORBA::Any>&)>& seen);

  // Not before the whole delay of the last wait that ended early: an event still on its way from
  // the calls it waited for would come after the clear and be taken for the next step's, where
  // the whole wait would have let it arrive first and be cleared with the rest.
  void clearEvents();
  // What is left of the last wait's whole delay: a check after a wait that ended early may look
  // again for what the radio still shows late, but no longer than the whole wait would have let it.
  std::chrono::steady_clock::duration wholeWaitLeft();
  // The event at this place of the store, as the last copy handed out numbered it (events only
  // ever join at the end); does nothing beyond the store's end.
  void removeEvent(std::size_t index);
  void setDelay(uint32_t seconds);
  uint32_t disconnectCount();

 private:
  KivoEvent::anySeq* copyOfStore();  // the caller holds mutex_
  uint32_t delaySeconds();
  // The longest a wait lasts: what is left of the delay since the last call that may have had the
  // radio send, never less than kLeastArrivalWait.
  std::chrono::steady_clock::duration arrivalWait();

  std::mutex mutex_;
  std::condition_variable pushed_;
  uint32_t disconnectCount_ = 0;
  std::vector<CORBA::Any> storedEvents_;
  uint32_t delaySeconds_ = 10;
  LiveServants::Mark mark_;
  // When the last wait would have ended, had it waited its whole delay.
  std::chrono::steady_clock::time_point wholeWaitEnd_{};
};
