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
  static constexpr uint32_t kUnexpectedException = 0x30008;
  static constexpr uint32_t kLastRecordIdFailed = 0x30009;
  static constexpr uint32_t kWriteRecordFailed = 0x3000A;
  static constexpr uint32_t kRetrieveByIdFailed = 0x3000B;
  static constexpr uint32_t kNumRecordsFailed = 0x3000C;
  static constexpr uint32_t kCurrentSizeFailed = 0x3000D;
  static constexpr uint32_t kMaxSizeFailed = 0x3000E;
  static constexpr uint32_t kSetFullActionFailed = 0x3000F;
  static constexpr uint32_t kClearLogFailed = 0x30010;
  static constexpr uint32_t kAvailabilityStatusFailed = 0x30011;
  static constexpr uint32_t kSetAdministrativeStateFailed = 0x30012;
  static constexpr uint32_t kGetAdministrativeStateFailed = 0x30013;
  static constexpr uint32_t kOperationalStateFailed = 0x30014;
  static constexpr uint32_t kSetMaxSizeFailed = 0x30015;
  static constexpr uint32_t kGetFullActionFailed = 0x30016;
  static constexpr uint32_t kRecordIdFromTimeFailed = 0x30017;
  static constexpr uint32_t kDestructiveTestNotEnabled = 0x30018;
  static constexpr uint32_t kOperationalStateDisabled = 0x3001F;
  static constexpr uint32_t kAdministrativeStateNotSet = 0x30020;
  static constexpr uint32_t kNoMatchingLogRecord = 0x30021;
  static constexpr uint32_t kNoLogRecordProduced = 0x30022;
  static constexpr uint32_t kEmptyProducerName = 0x30023;
  static constexpr uint32_t kWrongProducerName = 0x30024;
  static constexpr uint32_t kRecordTimeNotCurrent = 0x30025;
  static constexpr uint32_t kMaxSizeNotSet = 0x30028;
  static constexpr uint32_t kLogFullNotSet = 0x30031;
  static constexpr uint32_t kNoRecordsCounted = 0x3003B;
  static constexpr uint32_t kRecordsAfterClear = 0x3003C;
  static constexpr uint32_t kLogFullWhenEmpty = 0x3003D;
  static constexpr uint32_t kLogServiceNotPresent = 0x3003E;
  static constexpr uint32_t kTestSetUpFailed = 0x3003F;
  static constexpr uint32_t kRetrieveByProducerFailed = 0x30040;
  static constexpr uint32_t kRetrieveByProducerWrong = 0x30041;
  static constexpr uint32_t kWriteRecordsIncorrect = 0x30042;
  static constexpr uint32_t kRecordIdsNotUnique = 0x30043;
  static constexpr uint32_t kHaltNotAsExpected = 0x30044;
  static constexpr uint32_t kWrapNotAsExpected = 0x30045;
  static constexpr uint32_t kFirstRecordIdFailed = 0x30046;
  static constexpr uint32_t kRetrieveRecordsFailed = 0x30047;
  static constexpr uint32_t kRecordsOutOfOrder = 0x30048;
  static constexpr uint32_t kWriteRecordIncorrect = 0x30049;
  static constexpr uint32_t kFullInWrap = 0x3004A;
  static constexpr uint32_t kDisabledLogWrote = 0x3004B;
  static constexpr uint32_t kRetrieveByLevelFailed = 0x3004C;
  static constexpr uint32_t kRetrieveByLevelWrong = 0x3004D;
  static constexpr uint32_t kLogAdminNotReady = 0x3004E;
  static constexpr uint32_t kLogProducerNotReady = 0x3004F;
  static constexpr uint32_t kLogConsumerNotReady = 0x30050;
  static constexpr uint32_t kNotALog = 0x30051;
  static constexpr uint32_t kNoLogAdmin = 0x30052;
  static constexpr uint32_t kNoLogProducer = 0x30053;
  static constexpr uint32_t kNoLogConsumer = 0x30054;
  static constexpr uint32_t kLockedLogStored = 0x30055;
  static constexpr uint32_t kUnlockedRecordMissing = 0x30056;
  static constexpr uint32_t kClearChangedMaxSize = 0x30057;
  static constexpr uint32_t kNextRecordIdNotBorneOut = 0x30058;
  // A record of the test's own producer read back with log data the test never wrote: whether
  // the log holds what was written cannot be seen.
  static constexpr uint32_t kRecordReadOtherwise = 0x30059;
  // A record of the station's own, written to the log, is not read back as written: another
  // producer's records cannot be told by the log's retrieval.
  static constexpr uint32_t kRetrievalAltersRecords = 0x3005A;
  // The producer's record of an enabled level is in the log, under a producerId other than the
  // producer's identifier.
  static constexpr uint32_t kRecordUnderOtherProducerId = 0x3005B;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
