#pragma once
// The Log family (module 0x3): the codes the log-service wrappers, the log test base and the log
// tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class LogStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x30001;
  static constexpr uint32_t kNilObject = 0x30002;
  static constexpr uint32_t kInvalidParam = 0x30003;
  static constexpr uint32_t kObjectNotExist = 0x30004;
  static constexpr uint32_t kTransient = 0x30005;
  static constexpr uint32_t kNoMatchingLogRecord = 0x30021;
  static constexpr uint32_t kNoLogRecordProduced = 0x30022;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
