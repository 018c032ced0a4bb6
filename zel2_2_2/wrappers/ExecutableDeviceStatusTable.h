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
  static constexpr uint32_t kNoExceptionRaised = 0x15000B;
  static constexpr uint32_t kRunningAfterTerminate = 0x15000D;
  static constexpr uint32_t kProcessIdMismatch = 0x15000E;
  static constexpr uint32_t kModuleRequirementsFailed = 0x15000F;
  static constexpr uint32_t kModuleNotStarted = 0x150010;
  static constexpr uint32_t kModulePropertyNotExtracted = 0x150013;
  static constexpr uint32_t kModulePropertiesUnexpected = 0x150014;
  static constexpr uint32_t kErrorNumberInvalid = 0x150015;
  static constexpr uint32_t kModuleNotTerminated = 0x150016;
  static constexpr uint32_t kInvalidParmsIncorrect = 0x150017;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
