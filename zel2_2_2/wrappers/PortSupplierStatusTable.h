#pragma once
// The PortSupplier status family (module 0x13): the codes PortSupplierInterface returns.
#include <cstdint>

#include "Utils/StatusFamily.h"

class PortSupplierStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x130001;
  static constexpr uint32_t kNullParameter = 0x130003;
  static constexpr uint32_t kUnknownPort = 0x130004;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
