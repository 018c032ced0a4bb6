#pragma once
// The ResourceFactory status family (module 0x8): the codes ResourceFactoryInterface and
// PwResourceFactoryInterface return, and the vocabulary of the resource-factory tests.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ResourceFactoryStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x80001;
  static constexpr uint32_t kInvalidParameters = 0x80003;
  static constexpr uint32_t kInvalidResourceId = 0x80004;
  static constexpr uint32_t kShutdownFailure = 0x80005;
  static constexpr uint32_t kCreateResourceFailure = 0x80006;
  static constexpr uint32_t kAllocationFailed = 0x80007;
  static constexpr uint32_t kNoResourceCreated = 0x80008;
  static constexpr uint32_t kInvalidIdentifier = 0x8000C;
  static constexpr uint32_t kNoValidResourceFactory = 0x8000D;
  static constexpr uint32_t kNoResourceFactory = 0x80010;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
