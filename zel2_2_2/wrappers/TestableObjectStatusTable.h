#pragma once
// The TestableObject status family (module 0xF): the codes TestableObjectInterface returns.
#include <cstdint>

#include "Utils/StatusFamily.h"

class TestableObjectStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0xF0001;
  static constexpr uint32_t kNullParameter = 0xF0003;
  static constexpr uint32_t kUnknownTest = 0xF0004;
  static constexpr uint32_t kUnknownProperties = 0xF000D;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
