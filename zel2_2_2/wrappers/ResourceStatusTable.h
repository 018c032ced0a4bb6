#pragma once
// The Resource status family (module 0x9, no heading row): the codes ResourceInterface returns, and
// the vocabulary of the resource tests and their support functions.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ResourceStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x90001;
  static constexpr uint32_t kNotInitialized = 0x90002;
  static constexpr uint32_t kStopError = 0x90003;
  static constexpr uint32_t kStartError = 0x90004;
  static constexpr uint32_t kObjectNotExist = 0x90010;
  static constexpr uint32_t kTransient = 0x90011;
  static constexpr uint32_t kNoResource = 0x90006;
  static constexpr uint32_t kTestValuesWrong = 0x90009;
  static constexpr uint32_t kValueWrong = 0x9000A;
  static constexpr uint32_t kConfigureQueryMismatch = 0x9000B;
  static constexpr uint32_t kTestValueUnreadable = 0x9000D;
  static constexpr uint32_t kNotAResource = 0x90014;
  static constexpr uint32_t kGetPortNil = 0x90015;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
