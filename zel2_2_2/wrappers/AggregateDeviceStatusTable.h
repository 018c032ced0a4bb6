#pragma once
// The AggregateDevice status family (module 0x14): the codes the AggregateDevice wrapper and the
// Device tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class AggregateDeviceStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x140002;
  static constexpr uint32_t kNotInitialized = 0x140003;
  static constexpr uint32_t kObjectNotExist = 0x14000E;
  static constexpr uint32_t kTransient = 0x14000F;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
