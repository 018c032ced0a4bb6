#pragma once
// One record as the radio's log keeps it, free of CORBA types so that the
// radio's own servants can write through the store without a marshalled copy.
#include <cstdint>
#include <string>

namespace simradio {

struct ProducerRecord {
  std::string producerId;
  std::string producerName;
  uint16_t level = 0;
  std::string logData;
};

struct LogTimeValue {
  int32_t seconds = 0;
  int32_t nanoseconds = 0;
};

struct StoredLogRecord {
  uint64_t id = 0;
  LogTimeValue time;
  ProducerRecord info;
};

}  // namespace simradio
