#pragma once
// How the radio's own servants (DomainManager, DeviceManagers) write log
// records: straight into the log's store, as a producer with its own id and
// name, filtered by its PRODUCER_LOG_LEVEL.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "log/LogRecordStore.h"
#include "log/ProducerLogLevel.h"

namespace simradio {

class LogWriter {
 public:
  LogWriter(std::shared_ptr<LogRecordStore> store, std::string producerId,
            std::string producerName);

  // Writes one record when level is in the producer's levels; the store then
  // applies the log's own state (locked, full action). Under the otherLogProducer
  // variation the Antenna's record of the same level and words goes just ahead.
  void write(uint16_t level, const std::string& logData);
  // While the named fault is on, records of that level are not written at all.
  void silenceUnder(uint16_t level, std::string fault);
  // While the named fault is on, records of that level are written whatever the levels hold.
  void unfilteredUnder(uint16_t level, std::string fault);
  // While the named fault is on, records carry an empty producerName.
  void namelessUnder(std::string fault);
  // While the named fault is on, records carry the producer's name as their producerId.
  void nameAsIdUnder(std::string fault);
  // While the named fault is on, records carry the producer's id in lower case.
  void lowerCaseIdUnder(std::string fault);

  // While one lives, nothing this thread writes through any LogWriter is stored: a servant
  // silences one operation, whatever its parts write.
  class Silence {
   public:
    Silence();
    ~Silence();
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
  };

  ProducerLogLevel& levels() { return levels_; }
  const std::string& producerId() const { return producerId_; }
  const std::string& producerName() const { return producerName_; }

 private:
  // Left out by the producer's levels.
  bool filtered(uint16_t level) const;

  std::shared_ptr<LogRecordStore> store_;
  std::string producerId_;
  std::string producerName_;
  ProducerLogLevel levels_;
  std::vector<std::pair<uint16_t, std::string>> silencers_;
  std::vector<std::pair<uint16_t, std::string>> unfiltered_;
  std::vector<std::string> nameless_;
  std::vector<std::string> nameAsId_;
  std::vector<std::string> lowerCaseId_;
};

}  // namespace simradio
