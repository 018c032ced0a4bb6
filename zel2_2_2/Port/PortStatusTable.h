#pragma once
// The Port status family (module 0x10): the codes PortInterface returns, and the verdict codes of
// the port tests.
#include <cstdint>

#include "Utils/StatusFamily.h"

class PortStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x100001;
  static constexpr uint32_t kInvalidPort = 0x100002;
  static constexpr uint32_t kOccupiedPort = 0x100003;
  static constexpr uint32_t kNotInitialized = 0x100004;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
