/*
 * Converts log levels between a numbering from 1 and one from 0 by shifting them by one, with
 * clamping only towards the SCA side.
 */
#include "log/LogLevelMapping.h"

#include "common/Faults.h"

namespace simradio {

namespace {

constexpr uint16_t kFirstCosLevel = 1;
constexpr uint16_t kLastCosLevel = 25;

}  // namespace

::LogService::LogLevelType LogLevelMapping::toSca(uint16_t level) {
  if (level < kFirstCosLevel) return ::LogService::SECURITY_ALARM;
  if (level > kLastCosLevel) return ::LogService::PROGRAMMER_DEBUG16;
  const uint16_t shift = Faults::on(fault::kScaLogLevelNotMapped) ? 0 : kFirstCosLevel;
  const uint16_t value = static_cast<uint16_t>(level - shift);
  // Under the fault the shift is 0, so level 25 would stay 25, one past the last enumerator, 24;
  // it is held at 24.
  const uint16_t last = ::LogService::PROGRAMMER_DEBUG16;
  return static_cast<::LogService::LogLevelType>(value > last ? last : value);
}

uint16_t LogLevelMapping::fromSca(::LogService::LogLevelType level) {
  return static_cast<uint16_t>(level + kFirstCosLevel);
}

}  // namespace simradio
