#include "log/LogWriter.h"

#include "common/Faults.h"

namespace simradio {

LogWriter::LogWriter(std::shared_ptr<LogRecordStore> store, std::string producerId,
                     std::string producerName)
    : store_(std::move(store)),
      producerId_(std::move(producerId)),
      producerName_(std::move(producerName)) {}

void LogWriter::write(uint16_t level, const std::string& logData) {
  if (!levels_.enabled(level) && !Faults::on("logLevelFilterIgnored")) return;
  store_->write(ProducerRecord{producerId_, producerName_, level, logData});
}

}  // namespace simradio
