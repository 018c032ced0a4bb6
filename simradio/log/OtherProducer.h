#pragma once
// A producer of the radio that the station knows nothing of, as a working radio has many: while its
// fault is on it writes a numbered record into the log every period, straight into the store as
// the radio's own servants do, so the log's state (locked, full action) applies to it too.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "log/LogRecordStore.h"

namespace simradio {

class OtherProducer {
 public:
  OtherProducer(std::shared_ptr<LogRecordStore> store, std::string fault,
                std::chrono::milliseconds period);
  // Stops the writing thread and waits for it.
  ~OtherProducer();
  OtherProducer(const OtherProducer&) = delete;
  OtherProducer& operator=(const OtherProducer&) = delete;

  static constexpr const char* kProducerId = "DCE:0b7e4a91-3c55-4f0e-8d21-6a9f0c3e7b14";
  static constexpr const char* kProducerName = "SimRadio Other Producer";

 private:
  void run();

  std::shared_ptr<LogRecordStore> store_;
  const std::string fault_;
  const std::chrono::milliseconds period_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace simradio
