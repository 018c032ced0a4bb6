/*
 * Keeps the set of levels a producer may log and converts it to and from a CORBA Any. Readers and
 * writers share one mutex, and the conversions reach the list through levels and setLevels, so
 * they hold the lock only for the copy or the swap.
 */
#include "log/ProducerLogLevel.h"

#include <algorithm>

namespace simradio {

ProducerLogLevel::ProducerLogLevel()
    : ProducerLogLevel(std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}) {}

ProducerLogLevel::ProducerLogLevel(std::vector<uint16_t> levels) : levels_(std::move(levels)) {}

bool ProducerLogLevel::enabled(uint16_t level) const {
  std::lock_guard<std::mutex> guard(mutex_);
  // An empty list enables nothing, so every level is then off.
  return std::find(levels_.begin(), levels_.end(), level) != levels_.end();
}

std::vector<uint16_t> ProducerLogLevel::levels() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return levels_;
}

void ProducerLogLevel::setLevels(std::vector<uint16_t> levels) {
  std::lock_guard<std::mutex> guard(mutex_);
  levels_ = std::move(levels);
}

CORBA::Any ProducerLogLevel::toAny() const {
  const std::vector<uint16_t> current = levels();
  CosLwLog::LogLevelSequence seq;
  seq.length(static_cast<CORBA::ULong>(current.size()));
  for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = current[i];
  CORBA::Any any;
  any <<= seq;
  return any;
}

bool ProducerLogLevel::fromAny(const CORBA::Any& value) {
  // The Any keeps ownership of the extracted sequence, so the values are copied and the pointer is
  // not freed.
  const CosLwLog::LogLevelSequence* seq = nullptr;
  if (!(value >>= seq)) return false;
  std::vector<uint16_t> levels(seq->length());
  for (CORBA::ULong i = 0; i < seq->length(); ++i) levels[i] = (*seq)[i];
  setLevels(std::move(levels));
  return true;
}

}  // namespace simradio
