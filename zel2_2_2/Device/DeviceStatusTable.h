#pragma once
// The Device status family (module 0x6): the codes the Device wrapper and the Device tests return,
// with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class DeviceStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x60002;
  static constexpr uint32_t kNotInitialized = 0x60003;
  static constexpr uint32_t kInvalidState = 0x60004;
  static constexpr uint32_t kInvalidCapacity = 0x60005;
  static constexpr uint32_t kNotFound = 0x60006;
  static constexpr uint32_t kAdminStateTimeout = 0x60028;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
