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

  // The events another node's device would send beside one of the radio's own, in the order they
  // go ahead of it: the same type and category under this producer's ids; of a state change two,
  // the other way round and then the very same change, so that a wait blind to the producer meets
  // an event with the awaited states before the radio's own. Empty for an event of another type.
  static std::vector<CORBA::Any> twinsOf(const CORBA::Any& own);

 private:
  void step(unsigned long n);

  const std::vector<std::shared_ptr<EventPublisher>> channels_;
  PeriodicWorker worker_;  // last: it starts once the channels are there, and stops first
};

}  // namespace simradio
