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

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
