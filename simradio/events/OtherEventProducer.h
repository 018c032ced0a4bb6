#pragma once
// Another producer on the domain's outgoing channel, as a domain with other activity has one: while
// its switch is on it announces a device of its own added and removed again, about every 0.3 s,
// under its own producer id. Nothing it announces is the domain's.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "events/EventPublisher.h"

namespace simradio {

class OtherEventProducer {
 public:
  static constexpr std::chrono::milliseconds kPeriod{300};
  static constexpr const char* kProducerId = "DCE:5e1f0a7c-3b2d-4c9e-9f81-0d6a2b7c4e10";
  static constexpr const char* kSourceId = "DCE:5e1f0a7c-3b2d-4c9e-9f81-0d6a2b7c4e11";
  static constexpr const char* kSourceName = "OtherDevice";

  explicit OtherEventProducer(std::shared_ptr<EventPublisher> outgoing);
  // Stops the announcing; nothing is pushed after it returns.
  ~OtherEventProducer();
  OtherEventProducer(const OtherEventProducer&) = delete;
  OtherEventProducer& operator=(const OtherEventProducer&) = delete;

 private:
  void announce();
  void run();

  std::shared_ptr<EventPublisher> outgoing_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace simradio
