#pragma once
// The Port status family (module 0x10): the codes PortInterface returns, and the verdict codes of
// the port tests.
#include <cstdint>

#include "Utils/StatusFamily.h"

class PortStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x100001;
  static constexpr uint32_t kInvalidPort = 0x100002;
  static constexpr uint32_t kOccupiedPort = 0x100003;
  static constexpr uint32_t kNotInitialized = 0x100004;
  // An exception raised as asked whose errorCode names another reason.
  static constexpr uint32_t kWrongErrorCode = 0x100009;
  // The verdict codes of the connect-port tests.
  static constexpr uint32_t kPortObjectNil = 0x10000A;
  static constexpr uint32_t kNarrowToPortFailed = 0x10000B;
  static constexpr uint32_t kOccupiedPortNotRaised = 0x10000C;
  static constexpr uint32_t kInvalidPortNotRaised = 0x10000D;
  static constexpr uint32_t kConnectionIdNotInSad = 0x10000E;
  static constexpr uint32_t kConnectionIdInSad = 0x10000F;
  static constexpr uint32_t kOccupiedPortTooEarly = 0x100010;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
