#include "KivoEvent_PushConsumer_i.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "CResultsString.h"
#include "Utils/Wait.h"
#include "WaitScale.h"

void KivoEvent_PushConsumer_i::push(const CORBA::Any& event) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    storedEvents_.push_back(event);
  }
  pushed_.notify_all();
}

void KivoEvent_PushConsumer_i::disconnect_push_consumer() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++disconnectCount_;
}

KivoEvent::anySeq* KivoEvent_PushConsumer_i::getEvents() {
  uint32_t delay;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    delay = delaySeconds_;
  }
  {
    CResultsString results;
    results << CLogMsg::DBG << "Returning Events. Delaying " << delay
            << " seconds in case an event was sent.\n";
  }
  std::this_thread::sleep_for(scaledWait(std::chrono::seconds(delay)));

  std::lock_guard<std::mutex> lock(mutex_);
  return copyOfStore();
}

KivoEvent::anySeq* KivoEvent_PushConsumer_i::eventsOnceSeen(
    const std::function<bool(const std::vector<CORBA::Any>&)>& complete) {
  uint32_t delay;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    delay = delaySeconds_;
  }
  {
    CResultsString results;
    results << CLogMsg::DBG << "Returning Events. Delaying up to " << delay
            << " seconds in case an event was sent.\n";
  }
  const std::chrono::milliseconds whole = std::chrono::seconds(delay);
  Wait::untilWithin(std::max(scaledWait(whole), std::min(kLeastArrivalWait, whole)),
                    [&] { return holds(complete); });
  std::lock_guard<std::mutex> lock(mutex_);
  return copyOfStore();
}

bool KivoEvent_PushConsumer_i::holds(
    const std::function<bool(const std::vector<CORBA::Any>&)>& seen) {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen(storedEvents_);
}

KivoEvent::anySeq* KivoEvent_PushConsumer_i::eventsBeyond(std::size_t count) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto wait =
      std::max(scaledWait(std::chrono::seconds(delaySeconds_)),
               std::min(kLeastArrivalWait, std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::seconds(delaySeconds_))));
  pushed_.wait_for(lock, wait, [&] { return storedEvents_.size() > count; });
  return copyOfStore();
}

KivoEvent::anySeq* KivoEvent_PushConsumer_i::copyOfStore() {
  auto* events = new KivoEvent::anySeq(static_cast<CORBA::ULong>(storedEvents_.size()));
  events->length(static_cast<CORBA::ULong>(storedEvents_.size()));
  for (CORBA::ULong i = 0; i < events->length(); ++i) (*events)[i] = storedEvents_[i];
  return events;
}

void KivoEvent_PushConsumer_i::clearEvents() {
  std::lock_guard<std::mutex> lock(mutex_);
  storedEvents_.clear();
}

void KivoEvent_PushConsumer_i::removeFirstEvent() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!storedEvents_.empty()) storedEvents_.erase(storedEvents_.begin());
}

void KivoEvent_PushConsumer_i::setDelay(uint32_t seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  delaySeconds_ = seconds;
}

uint32_t KivoEvent_PushConsumer_i::disconnectCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return disconnectCount_;
}
