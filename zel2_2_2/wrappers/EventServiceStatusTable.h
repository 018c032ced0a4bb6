#pragma once
// The EventService family (module 0x1E): the codes of the domain event checker and of the event
// service tests, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class EventServiceStatusTable {
 public:
  static constexpr uint32_t kNoPushConsumer = 0x1E0001;
  static constexpr uint32_t kIncorrectProducerId = 0x1E0004;
  static constexpr uint32_t kIncorrectSourceId = 0x1E0005;
  static constexpr uint32_t kIncorrectSourceName = 0x1E0006;
  static constexpr uint32_t kIncorrectSourceCategory = 0x1E0008;
  static constexpr uint32_t kNoEvents = 0x1E0009;
  static constexpr uint32_t kNoObjectAddedEvents = 0x1E000A;
  static constexpr uint32_t kNoObjectRemovedEvents = 0x1E000B;
  static constexpr uint32_t kSourceIorUndetermined = 0x1E0013;
  static constexpr uint32_t kExpectedSourceNil = 0x1E0014;
  static constexpr uint32_t kEventSourceNil = 0x1E0015;
  static constexpr uint32_t kRequirementListShort = 0x1E0016;
  // The station's own event on a domain channel.
  static constexpr uint32_t kChannelNotNamed = 0x1E0017;
  static constexpr uint32_t kProbeNotReceived = 0x1E0018;
  static constexpr uint32_t kOtherChannelProbeReceived = 0x1E0019;
  static constexpr uint32_t kProbeReceivedMoreThanOnce = 0x1E001C;
  // An event about the expected source came, not with every field as expected.
  static constexpr uint32_t kEventFieldMismatched = 0x1E001A;

  // The event service tests.
  static constexpr uint32_t kPseudoDeviceTestFailed = 0x1E000C;
  static constexpr uint32_t kRunTestValueMissing = 0x1E000F;
  static constexpr uint32_t kDisconnectNotCalled = 0x1E0010;
  static constexpr uint32_t kSecondDisconnectAccepted = 0x1E0011;
  static constexpr uint32_t kPushAfterDisconnectAccepted = 0x1E0012;
  static constexpr uint32_t kRunTestValueRepeated = 0x1E001B;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
