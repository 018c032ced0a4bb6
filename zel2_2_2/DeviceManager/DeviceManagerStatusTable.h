#pragma once
// The DeviceManager status family (module 0x5): the codes the DeviceManager wrapper and the
// DeviceManager tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class DeviceManagerStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x50002;
  static constexpr uint32_t kNotInitialized = 0x50003;
  static constexpr uint32_t kInvalidObjectReference = 0x50006;
  static constexpr uint32_t kServiceNotFound = 0x5000C;
  static constexpr uint32_t kFileSysNil = 0x50011;
  static constexpr uint32_t kXmlUtilityFailed = 0x50036;
  static constexpr uint32_t kPiloUtilityFailed = 0x50037;
  static constexpr uint32_t kObjectNotExist = 0x50050;
  static constexpr uint32_t kTransient = 0x50051;
  static constexpr uint32_t kDcdPathWithoutSeparator = 0x5005D;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
