#pragma once
// How the radio's own servants (DomainManager, DeviceManagers) write log
// records: straight into the log's store, as a producer with its own id and
// name, filtered by its PRODUCER_LOG_LEVEL.
#include <cstdint>
#include <memory>
#include <string>

#include "log/LogRecordStore.h"
#include "log/ProducerLogLevel.h"

namespace simradio {

class LogWriter {
 public:
  LogWriter(std::shared_ptr<LogRecordStore> store, std::string producerId,
            std::string producerName);

  // Writes one record when level is in the producer's levels; the store then
  // applies the log's own state (locked, full action).
  void write(uint16_t level, const std::string& logData);

  ProducerLogLevel& levels() { return levels_; }
  const std::string& producerId() const { return producerId_; }
  const std::string& producerName() const { return producerName_; }

 private:
  std::shared_ptr<LogRecordStore> store_;
  std::string producerId_;
  std::string producerName_;
  ProducerLogLevel levels_;
};

}  // namespace simradio
