#pragma once
// The LoadableDevice status family (module 0x16): the codes the LoadableDevice wrapper and the
// LoadableDevice tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class LoadableDeviceStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x160002;
  static constexpr uint32_t kNotInitialized = 0x160003;
  static constexpr uint32_t kInvalidState = 0x160004;
  static constexpr uint32_t kInvalidFileName = 0x160005;
  static constexpr uint32_t kInvalidLoadKind = 0x160006;
  static constexpr uint32_t kLoadFail = 0x160007;
  static constexpr uint32_t kTestFileExists = 0x16000A;
  static constexpr uint32_t kAdminStateNotChanged = 0x16000B;
  static constexpr uint32_t kLoadTypePropertyNotFound = 0x16000C;
  static constexpr uint32_t kLoadTypesNotExtracted = 0x16000D;
  static constexpr uint32_t kNoSupportedLoadType = 0x16000E;
  static constexpr uint32_t kUnloadBeyondLoadsAccepted = 0x16000F;
  static constexpr uint32_t kModuleNotUnloaded = 0x160012;
  static constexpr uint32_t kLoadAndExecuteNameBound = 0x160013;
  static constexpr uint32_t kNoLoadTypeProperty = 0x160014;
  static constexpr uint32_t kExecutedAfterUnload = 0x160015;
  static constexpr uint32_t kLoadFailWithoutMessage = 0x160016;
  static constexpr uint32_t kErrorNumberInvalid = 0x160017;
  static constexpr uint32_t kEveryLoadTypeSupported = 0x160018;
  static constexpr uint32_t kInvalidFileNameErrorNumberInvalid = 0x160019;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
