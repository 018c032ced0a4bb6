/*
 * Turns a level and a text into a producer record and hands it to the shared store, unless the
 * thread is silenced, the level is filtered out or a fault suppresses it. The fault lists hold
 * names that are looked up again at each write, so switching a fault takes effect on the next
 * record. The registering calls append to these lists without a lock, so registration must be
 * finished before other threads write.
 */
#include "log/LogWriter.h"

#include <cctype>

#include "common/Faults.h"
#include "common/Variations.h"
#include "log/BusyProducer.h"

namespace simradio {

namespace {

// A counter rather than a flag, so that guards can nest: with two alive the count is 2, and ending
// the inner one leaves 1, which still silences the thread.
thread_local int silences = 0;

}  // namespace

LogWriter::Silence::Silence() { ++silences; }

LogWriter::Silence::~Silence() { --silences; }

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

void LogWriter::namelessUnder(std::string fault) { nameless_.push_back(std::move(fault)); }

void LogWriter::nameAsIdUnder(std::string fault) { nameAsId_.push_back(std::move(fault)); }

void LogWriter::lowerCaseIdUnder(std::string fault) { lowerCaseId_.push_back(std::move(fault)); }

// A true result means the record is dropped. An enabled level returns before the per-level faults
// are looked at, since those can only let more through.
bool LogWriter::filtered(uint16_t level) const {
  if (levels_.enabled(level) || Faults::on(fault::kLogLevelFilterIgnored)) return false;
  for (const auto& [unfiltered, fault] : unfiltered_)
    if (unfiltered == level && Faults::on(fault)) return false;
  return true;
}

void LogWriter::write(uint16_t level, const std::string& logData) {
  if (silences > 0 || filtered(level)) return;
  for (const auto& [silenced, fault] : silencers_)
    if (silenced == level && Faults::on(fault)) return;
  // The id is replaced before it is lowered, so with both kinds of fault on the record carries the
  // producer's name in lower case. These are copies; the members keep their values for later
  // writes.
  std::string id = producerId_;
  for (const auto& fault : nameAsId_)
    if (Faults::on(fault)) id = producerName_;
  for (const auto& fault : lowerCaseId_)
    if (Faults::on(fault))
      for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string name = producerName_;
  for (const auto& fault : nameless_)
    if (Faults::on(fault)) name.clear();
  // A busy radio's other producer writes the same words at the same level just ahead, so that a
  // search that does not look at the producer takes its record.
  if (Variations::on(variation::kOtherLogProducer) && producerId_ != BusyProducer::kAntennaId)
    store_->write(ProducerRecord{BusyProducer::kAntennaId, BusyProducer::kAntennaName, level,
                                 logData});
  store_->write(ProducerRecord{id, name, level, logData});
}

}  // namespace simradio
