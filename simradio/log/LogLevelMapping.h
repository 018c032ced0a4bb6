#pragma once
// Levels cross between the two log faces: CosLwLog numbers its levels from
// SECURITY_ALARM = 1, the SCA LogLevelType enumeration from SECURITY_ALARM = 0,
// in the same order up to PROGRAMMER_DEBUG16.
#include <cstdint>

#include "LogService.hh"

namespace simradio {

class LogLevelMapping {
 public:
  // A CosLwLog level outside 1..25 has no SCA name; it is shown as the nearest
  // end of the range, because an enumeration value past the last one cannot
  // be marshalled and would fail the whole reply that carries the record.
  static ::LogService::LogLevelType toSca(uint16_t level);
  static uint16_t fromSca(::LogService::LogLevelType level);
};

}  // namespace simradio
