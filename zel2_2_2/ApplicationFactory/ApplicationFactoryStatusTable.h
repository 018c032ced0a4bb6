#pragma once
// The ApplicationFactory status family (module 0x7): the codes ApplicationFactoryInterface returns,
// and the verdict codes of the factory tests.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ApplicationFactoryStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x70001;
  static constexpr uint32_t kNilObject = 0x70002;
  static constexpr uint32_t kCreateApplicationRequestError = 0x70003;
  static constexpr uint32_t kCreateApplicationError = 0x70004;
  static constexpr uint32_t kInvalidInitConfiguration = 0x7003B;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
