#include "log/LogWriter.h"

#include "common/Faults.h"

namespace simradio {

LogWriter::LogWriter(std::shared_ptr<LogRecordStore> store, std::string producerId,
                     std::string producerName)
    : store_(std::move(store)),
      producerId_(std::move(producerId)),
      producerName_(std::move(producerName)) {}

void LogWriter::silenceUnder(uint16_t level, std::string fault) {
  silencers_.emplace_back(level, std::move(fault));
}

void LogWriter::unfilteredUnder(uint16_t level, std::string fault) {
  unfiltered_.emplace_back(level, std::move(fault));
}

bool LogWriter::filtered(uint16_t level) const {
  if (levels_.enabled(level) || Faults::on(fault::kLogLevelFilterIgnored)) return false;
  for (const auto& [unfiltered, fault] : unfiltered_)
    if (unfiltered == level && Faults::on(fault)) return false;
  return true;
}

void LogWriter::write(uint16_t level, const std::string& logData) {
  if (filtered(level)) return;
  for (const auto& [silenced, fault] : silencers_)
    if (silenced == level && Faults::on(fault)) return;
  store_->write(ProducerRecord{producerId_, producerName_, level, logData});
}

}  // namespace simradio
