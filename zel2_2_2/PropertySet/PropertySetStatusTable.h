#pragma once
// The PropertySet status family (module 0xB): the codes the PropertySet wrapper and its
// configure and query procedures return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class PropertySetStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0xB0001;
  static constexpr uint32_t kNullParameter = 0xB0003;
  static constexpr uint32_t kPartialConfiguration = 0xB0004;
  static constexpr uint32_t kInvalidConfiguration = 0xB0005;
  static constexpr uint32_t kUnknownProperties = 0xB0006;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
