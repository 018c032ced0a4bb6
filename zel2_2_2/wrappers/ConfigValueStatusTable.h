#pragma once
// The configure-value status family (module 0x8000, the user-error module): the codes of the tests
// that configure and query an application's component properties. 0x8000008B has no row: the
// operator reads Core's answer for a code it does not hold.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ConfigValueStatusTable {
 public:
  static constexpr uint32_t kNoConfigurableValues = 0x80000081;
  static constexpr uint32_t kConfigureFailure = 0x80000083;
  static constexpr uint32_t kObjectUnavailable = 0x80000085;
  static constexpr uint32_t kNonCompliant = 0x80000088;
  static constexpr uint32_t kChangedByInvalidConfiguration = 0x80000089;
  static constexpr uint32_t kQueryRequirementFailed = 0x8000008A;
  static constexpr uint32_t kQueryRequirementUntested = 0x8000008B;
  static constexpr uint32_t kWriteonlyProperties = 0x8000008C;
  static constexpr uint32_t kFewerThanTwoProperties = 0x8000008D;
  static constexpr uint32_t kInvalidPropertiesNotReturned = 0x8000008E;
  static constexpr uint32_t kComponentsNotProcessed = 0x8000008F;
  static constexpr uint32_t kPartialPropertiesNotReturned = 0x80000091;

  static const StatusFamily family;
};
