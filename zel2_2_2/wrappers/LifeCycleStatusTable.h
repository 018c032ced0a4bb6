#pragma once
// The LifeCycle status family (module 0xA): the codes LifeCycleInterface returns, and the rows the
// life-cycle tests give as verdicts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class LifeCycleStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0xA0001;
  static constexpr uint32_t kNilObject = 0xA0003;
  static constexpr uint32_t kInitializeError = 0xA0004;
  static constexpr uint32_t kReleaseError = 0xA0005;
  static constexpr uint32_t kUntested = 0xA0006;
  static constexpr uint32_t kNotEnabled = 0xA0007;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
