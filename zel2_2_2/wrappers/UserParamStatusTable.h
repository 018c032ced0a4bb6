#pragma once
// The user-parameter status family (module 0x8000, the user-error module): the codes with which a
// waveform test refuses the parameters the operator gave it.
#include <cstdint>

#include "Utils/StatusFamily.h"

class UserParamStatusTable {
 public:
  static constexpr uint32_t kNoApplicationName = 0x80000401;
  static constexpr uint32_t kRequiredParameterBlank = 0x80000402;
  static constexpr uint32_t kUnexpectedParameters = 0x80000403;
  static constexpr uint32_t kBadPortName = 0x80000404;
  static constexpr uint32_t kInvalidParamChoice = 0x80000405;
  static constexpr uint32_t kSomeOptionalParameters = 0x80000406;

  static const StatusFamily family;
};
