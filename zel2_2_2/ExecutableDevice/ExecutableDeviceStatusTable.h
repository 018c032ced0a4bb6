#pragma once
// The ExecutableDevice status family (module 0x15): the codes the ExecutableDevice wrapper and the
// ExecutableDevice tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ExecutableDeviceStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x150002;
  static constexpr uint32_t kNotInitialized = 0x150003;
  static constexpr uint32_t kInvalidState = 0x150004;
  static constexpr uint32_t kInvalidProcess = 0x150005;
  static constexpr uint32_t kInvalidFunction = 0x150006;
  static constexpr uint32_t kInvalidParameters = 0x150007;
  static constexpr uint32_t kInvalidOptions = 0x150008;
  static constexpr uint32_t kInvalidFileName = 0x150009;
  static constexpr uint32_t kExecuteFail = 0x15000A;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
