#pragma once
// A producer's PRODUCER_LOG_LEVEL property: the levels it sends to the log.
// Thread-safe, since configure and query arrive on ORB threads while the
// producer writes from others.
#include <cstdint>
#include <mutex>
#include <vector>

#include "CosLwLog.hh"

namespace simradio {

class ProducerLogLevel {
 public:
  static constexpr const char* kPropertyId = "PRODUCER_LOG_LEVEL";

  // Every level from SECURITY_ALARM to STATISTIC_REPORT.
  ProducerLogLevel();
  explicit ProducerLogLevel(std::vector<uint16_t> levels);

  bool enabled(uint16_t level) const;
  std::vector<uint16_t> levels() const;
  void setLevels(std::vector<uint16_t> levels);

  // The property value travels as a CosLwLog::LogLevelSequence; fromAny
  // refuses (returns false, changes nothing) any other type.
  CORBA::Any toAny() const;
  bool fromAny(const CORBA::Any& value);

 private:
  mutable std::mutex mutex_;
  std::vector<uint16_t> levels_;
};

}  // namespace simradio
