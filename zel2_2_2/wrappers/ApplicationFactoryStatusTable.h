#pragma once
// The ApplicationFactory status family (module 0x7): the codes ApplicationFactoryInterface returns,
// and the verdict codes of the factory tests.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ApplicationFactoryStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x70001;
  static constexpr uint32_t kNilObject = 0x70002;
  static constexpr uint32_t kCreateApplicationRequestError = 0x70003;
  static constexpr uint32_t kCreateApplicationError = 0x70004;
  static constexpr uint32_t kInvalidInitConfiguration = 0x7003B;
  // The verdict codes of the ApplicationFactory tests.
  static constexpr uint32_t kCreateIncomplete = 0x70006;
  static constexpr uint32_t kAlreadyCreated = 0x70007;
  static constexpr uint32_t kUnexpectedQueryItem = 0x70008;
  static constexpr uint32_t kNotEnoughCapacity = 0x70009;
  static constexpr uint32_t kNotInDomain = 0x7000A;
  static constexpr uint32_t kBadAssignmentAccepted = 0x7000B;
  static constexpr uint32_t kBadAssignmentOtherException = 0x7000C;
  static constexpr uint32_t kInvalidConfigurationAccepted = 0x7000D;
  static constexpr uint32_t kInvalidConfigurationOtherException = 0x7000E;
  static constexpr uint32_t kNameMismatch = 0x7000F;
  static constexpr uint32_t kProfileMismatch = 0x70010;
  static constexpr uint32_t kIdentifierMismatch = 0x70030;
  static constexpr uint32_t kInvalidPropertyWrong = 0x70033;
  static constexpr uint32_t kNoInvalidProperty = 0x70034;
  static constexpr uint32_t kTooManyInvalidProperties = 0x70035;
  static constexpr uint32_t kOtherDevice = 0x70037;
  static constexpr uint32_t kControllerNotPlaced = 0x70038;
  static constexpr uint32_t kDisabledDeviceUsed = 0x70039;
  static constexpr uint32_t kAssignmentIgnored = 0x7003A;
  static constexpr uint32_t kListedMoreThanOnce = 0x7003D;
  static constexpr uint32_t kOtherApplicationListed = 0x7003E;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
