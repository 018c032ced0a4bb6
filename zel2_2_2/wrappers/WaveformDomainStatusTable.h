#pragma once
// The waveform-domain status family (module 0x8000, the user-error module): the codes of the
// executable identifier test and of the component selection it stands on.
#include <cstdint>

#include "Utils/StatusFamily.h"

class WaveformDomainStatusTable {
 public:
  static constexpr uint32_t kUserIdsInvalid = 0x80000203;
  static constexpr uint32_t kNoSadComponentIds = 0x80000204;
  static constexpr uint32_t kUserIdsNotMatched = 0x80000205;
  static constexpr uint32_t kNotAResource = 0x8000020D;
  static constexpr uint32_t kNotExecutable = 0x80000210;
  static constexpr uint32_t kIdentifierEmpty = 0x80000211;
  static constexpr uint32_t kIdentifierNotFound = 0x80000212;
  static constexpr uint32_t kNoCodeType = 0x80000214;

  static const StatusFamily family;
};
