#pragma once
// The pseudo-mode status family (module 0x1F): the verdicts of driving a test component deployed
// on the radio into a failure mode and reading its counters. It has no heading row.
#include <cstdint>

#include "Utils/StatusFamily.h"

class PseudoModeStatusTable {
 public:
  static constexpr uint32_t kCountersQueryFailed = 0x1F0001;
  static constexpr uint32_t kConfigureFailed = 0x1F0003;
  static constexpr uint32_t kExtractionFailed = 0x1F0004;
  static constexpr uint32_t kCounterMissing = 0x1F0005;
  static constexpr uint32_t kPropertiesLength = 0x1F0006;
  static constexpr uint32_t kCallLost = 0x1F0007;
  static constexpr uint32_t kExceptionLost = 0x1F0008;
  static constexpr uint32_t kInternalError = 0x1F0009;
  static constexpr uint32_t kWrongErrorNumber = 0x1F000A;
  static constexpr uint32_t kWrongMessage = 0x1F000B;
  static constexpr uint32_t kParametersLost = 0x1F000C;
  static constexpr uint32_t kResultLost = 0x1F000D;
  static constexpr uint32_t kInvalidComponent = 0x1F000E;
  static constexpr uint32_t kInvalidMode = 0x1F000F;
  static constexpr uint32_t kMissedIdlRequirement = 0x1F0010;

  static const StatusFamily family;
};
