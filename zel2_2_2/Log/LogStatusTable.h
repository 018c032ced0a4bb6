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
  static constexpr uint32_t kOffDuty = 0x30006;
  static constexpr uint32_t kLastRecordIdFailed = 0x30009;
  static constexpr uint32_t kWriteRecordFailed = 0x3000A;
  static constexpr uint32_t kNoMatchingLogRecord = 0x30021;
  static constexpr uint32_t kNoLogRecordProduced = 0x30022;
  static constexpr uint32_t kEmptyProducerName = 0x30023;
  static constexpr uint32_t kWrongProducerName = 0x30024;
  static constexpr uint32_t kRecordTimeNotCurrent = 0x30025;
  static constexpr uint32_t kLogServiceNotPresent = 0x3003E;
  static constexpr uint32_t kTestSetUpFailed = 0x3003F;
  static constexpr uint32_t kFirstRecordIdFailed = 0x30046;
  static constexpr uint32_t kRetrieveRecordsFailed = 0x30047;
  static constexpr uint32_t kLogAdminNotReady = 0x3004E;
  static constexpr uint32_t kLogProducerNotReady = 0x3004F;
  static constexpr uint32_t kLogConsumerNotReady = 0x30050;
  static constexpr uint32_t kNotALog = 0x30051;
  static constexpr uint32_t kNoLogAdmin = 0x30052;
  static constexpr uint32_t kNoLogProducer = 0x30053;
  static constexpr uint32_t kNoLogConsumer = 0x30054;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
