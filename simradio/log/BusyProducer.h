#pragma once
// Another producer of a working radio: one of its own devices writing a record to the domain's log
// about every half second, at the levels a station searches for and in words a careless search
// would take for its own (a device registered, an application installed). Its records carry its
// own producer id and name only, and pass through the log's state like any producer's.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "log/LogRecordStore.h"

namespace simradio {

class BusyProducer {
 public:
  static constexpr std::chrono::milliseconds kPeriod{500};
  // The busy radio's other log writer: its Antenna, as BasicDevMgr's DCD places it.
  static constexpr const char* kAntennaId = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2101";
  static constexpr const char* kAntennaName = "Antenna";

  // everyLevel: the records go round every CosLwLog level (1 to 25) rather than those a station
  // searches for.
  BusyProducer(std::shared_ptr<LogRecordStore> store, std::string producerId,
               std::string producerName, std::chrono::milliseconds period = kPeriod,
               bool everyLevel = false);
  // Stops the writing; no record is written after it returns.
  ~BusyProducer();
  BusyProducer(const BusyProducer&) = delete;
  BusyProducer& operator=(const BusyProducer&) = delete;

 private:
  // The record written n-th, from the first on: the levels and texts go round.
  ProducerRecord record(unsigned long n) const;
  void run();

  std::shared_ptr<LogRecordStore> store_;
  const std::string producerId_;
  const std::string producerName_;
  const std::chrono::milliseconds period_;
  const bool everyLevel_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace simradio
