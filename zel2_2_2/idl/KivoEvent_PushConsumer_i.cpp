/*
 * Stores pushed events under one mutex and hands out copies of the store after a wait. Each of the
 * three reading calls takes its longest wait from arrivalWait; the two that may return early also
 * record in wholeWaitEnd_ when the full wait would have ended. clearEvents and wholeWaitLeft later
 * work from that time, so an early return does not shorten the period in which late events are
 * expected.
 */
#include "KivoEvent_PushConsumer_i.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "CResultsString.h"
#include "RadioCalls.h"
#include "Utils/Wait.h"
#include "WaitScale.h"

void KivoEvent_PushConsumer_i::push(const CORBA::Any& event) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    storedEvents_.push_back(event);
  }
  // Notified after the lock is released, so a woken eventsBeyond need not block again on mutex_.
  pushed_.notify_all();
}

void KivoEvent_PushConsumer_i::disconnect_push_consumer() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++disconnectCount_;
}

uint32_t KivoEvent_PushConsumer_i::delaySeconds() {
  std::lock_guard<std::mutex> lock(mutex_);
  return delaySeconds_;
}

std::chrono::steady_clock::duration KivoEvent_PushConsumer_i::arrivalWait() {
  // delaySeconds takes mutex_ itself, so callers work out the wait before they lock. The floor is
  // the smaller of 500 ms and the unscaled delay: a delay of 1 s gives a floor of 500 ms, a delay
  // of 0 gives none.
  const std::chrono::milliseconds whole = std::chrono::seconds(delaySeconds());
  // The least wait counts from here: the machine's own delivery, not the radio's.
  return std::max<std::chrono::steady_clock::duration>(RadioCalls::leftOf(scaledWait(whole)),
                                                       std::min(kLeastArrivalWait, whole));
}

KivoEvent::anySeq* KivoEvent_PushConsumer_i::getEvents() {
  const uint32_t delay = delaySeconds();
  {
    CResultsString results;
    results << CLogMsg::DBG << "Returning Events. Delaying " << delay
            << " seconds in case an event was sent.\n";
  }
  std::this_thread::sleep_for(arrivalWait());

  std::lock_guard<std::mutex> lock(mutex_);
  return copyOfStore();
}

KivoEvent::anySeq* KivoEvent_PushConsumer_i::eventsOnceSeen(
    const std::function<bool(const std::vector<CORBA::Any>&)>& complete) {
  {
    CResultsString results;
    results << CLogMsg::DBG << "Returning Events. Delaying up to " << delaySeconds()
            << " seconds in case an event was sent.\n";
  }
  const auto wait = arrivalWait();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  Wait::untilWithin(wait, [&] { return holds(complete); });
  std::lock_guard<std::mutex> lock(mutex_);
  // Only ever moves later: if an earlier wait would have ended at 10 s and this one at 4 s, 10 s
  // stays.
  wholeWaitEnd_ = std::max(wholeWaitEnd_, deadline);
  return copyOfStore();
}

bool KivoEvent_PushConsumer_i::holds(
    const std::function<bool(const std::vector<CORBA::Any>&)>& seen) {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen(storedEvents_);
}

KivoEvent::anySeq* KivoEvent_PushConsumer_i::eventsBeyond(std::size_t count) {
  const auto wait = arrivalWait();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  std::unique_lock<std::mutex> lock(mutex_);
  pushed_.wait_for(lock, wait, [&] { return storedEvents_.size() > count; });
  wholeWaitEnd_ = std::max(wholeWaitEnd_, deadline);
  return copyOfStore();
}

KivoEvent::anySeq* KivoEvent_PushConsumer_i::copyOfStore() {
  // The constructor argument only reserves room; length() then creates the elements to assign. The
  // caller owns the returned sequence.
  auto* events = new KivoEvent::anySeq(static_cast<CORBA::ULong>(storedEvents_.size()));
  events->length(static_cast<CORBA::ULong>(storedEvents_.size()));
  for (CORBA::ULong i = 0; i < events->length(); ++i) (*events)[i] = storedEvents_[i];
  return events;
}

std::chrono::steady_clock::duration KivoEvent_PushConsumer_i::wholeWaitLeft() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::max<std::chrono::steady_clock::duration>(
      std::chrono::steady_clock::duration::zero(),
      wholeWaitEnd_ - std::chrono::steady_clock::now());
}

void KivoEvent_PushConsumer_i::clearEvents() {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto until = wholeWaitEnd_;
  lock.unlock();
  // Slept without the lock, so that push can still add late events, which the clear below then
  // removes. A time already past returns at once.
  std::this_thread::sleep_until(until);
  lock.lock();
  storedEvents_.clear();
}

void KivoEvent_PushConsumer_i::removeEvent(std::size_t index) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (index < storedEvents_.size()) storedEvents_.erase(storedEvents_.begin() + index);
}

void KivoEvent_PushConsumer_i::setDelay(uint32_t seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  delaySeconds_ = seconds;
}

uint32_t KivoEvent_PushConsumer_i::disconnectCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return disconnectCount_;
}
