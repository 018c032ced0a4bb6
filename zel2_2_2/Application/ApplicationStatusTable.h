#pragma once
// The Application status family (module 0xC): the codes ApplicationInterface returns, and the
// verdict codes of the Application tests.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ApplicationStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0xC0001;
  static constexpr uint32_t kInvalidParameter = 0xC0003;
  static constexpr uint32_t kPwResourceFactoryNotFound = 0xC0029;
  static constexpr uint32_t kPwResourceFactoryNotInitialized = 0xC002A;
  static constexpr uint32_t kComponentNotFound = 0xC0039;
  static constexpr uint32_t kResourceFactoryNotFound = 0xC0043;
  static constexpr uint32_t kResourceFactoryNotInitialized = 0xC0044;
  static constexpr uint32_t kNoApplications = 0xC0041;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
