#pragma once
// Other producers of a busy domain: a device manager of another node announcing a device added,
// then removed, and the device's administrative state changing, one event in turn on every domain
// channel, each under producer and source ids no object of the radio has.
#include <chrono>
#include <memory>
#include <vector>

#include "common/PeriodicWorker.h"
#include "events/EventPublisher.h"

namespace simradio {

class OtherEventProducer {
 public:
  static constexpr std::chrono::milliseconds kPeriod{300};
  static constexpr const char* kProducerId = "DCE:5f0c2b1e-9a47-4d3c-8e21-0a6b7c8d9e01";
  static constexpr const char* kSourceId = "DCE:5f0c2b1e-9a47-4d3c-8e21-0a6b7c8d9e02";
  static constexpr const char* kSourceName = "OtherNodeDevice";

  // Publishers that are null (a radio without event channels) are passed over.
  explicit OtherEventProducer(std::vector<std::shared_ptr<EventPublisher>> channels,
                              std::chrono::milliseconds period = kPeriod);

  // The event another node's device would send beside one of the radio's own: the same type and
  // category under this producer's ids, a state change the other way round. False for an event
  // of another type.
  static bool twinOf(const CORBA::Any& own, CORBA::Any& twin);

 private:
  void step(unsigned long n);

  const std::vector<std::shared_ptr<EventPublisher>> channels_;
  PeriodicWorker worker_;  // last: it starts once the channels are there, and stops first
};

}  // namespace simradio
