#pragma once
// The status family of the waveform resource tests (module 0x9, running numbers from 0x81): the
// Resource family's texts again with 0x80 added, then the resource tests' own rows.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ResourceTestStatusTable {
 public:
  static constexpr uint32_t kComponentFailed = 0x90095;
  static constexpr uint32_t kInvalidResourceCreated = 0x90098;
  static constexpr uint32_t kInvalidExceptionNumber = 0x90099;

  static const StatusFamily family;
};
