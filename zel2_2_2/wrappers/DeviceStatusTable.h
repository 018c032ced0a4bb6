/*
 * Supplies the named status values of the Device module, built like those of the DeviceManager
 * module: the upper 16 bits are the module, the lower 16 the number, so 0x60047 is module 6,
 * number 0x47. The constants can be used without the table's source file, while their texts come
 * from the rows of family, which is defined elsewhere. Adding a constant does not add a text; the
 * row has to be added as well.
 */
#pragma once
// The Device status family (module 0x6): the codes the Device wrapper and the Device tests return,
// with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

// A holder of static members with no state of its own. The module part keeps its values from
// colliding with those of DeviceManagerStatusTable, so codes of both can travel through one
// uint32_t.
class DeviceStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x60002;
  static constexpr uint32_t kNotInitialized = 0x60003;
  static constexpr uint32_t kInvalidState = 0x60004;
  static constexpr uint32_t kInvalidCapacity = 0x60005;
  // DeviceManagerInterface::findDevice also returns this when no registered device has the
  // identifier, so a caller of that wrapper has to expect codes of module 6 next to those of
  // module 5.
  static constexpr uint32_t kNotFound = 0x60006;
  // The low part does not carry over between modules: kTestAborted is 0x60007 here but 0x5002C in
  // the DeviceManager table. Use the constant of the right table and never derive one from the
  // other by adding 0x10000.
  static constexpr uint32_t kTestAborted = 0x60007;
  static constexpr uint32_t kXmlUtilityFailed = 0x60008;
  static constexpr uint32_t kPiloUtilityFailed = 0x60009;
  // The values are not contiguous: 0x6000A, for one, has no constant here. Do not loop over the
  // range or work out a count from the last value; the rows of family are what can be walked.
  static constexpr uint32_t kUsageStateReadFailed = 0x6000B;
  static constexpr uint32_t kUsageStateIncorrect = 0x6000C;
  static constexpr uint32_t kOperationalStateReadFailed = 0x6000D;
  static constexpr uint32_t kOperationalStateIncorrect = 0x6000E;
  static constexpr uint32_t kLabelReadFailed = 0x6000F;
  static constexpr uint32_t kLabelIncorrect = 0x60010;
  static constexpr uint32_t kCompositeDeviceReadFailed = 0x60011;
  static constexpr uint32_t kCompositeDeviceIncorrect = 0x60012;
  static constexpr uint32_t kAdminStateInvalid = 0x60013;
  static constexpr uint32_t kStateChangeEventTimeout = 0x60014;
  static constexpr uint32_t kEventRegistrationFailed = 0x60015;
  static constexpr uint32_t kSoftwareProfileReadFailed = 0x60017;
  static constexpr uint32_t kAggregateNotInitialized = 0x6001A;
  static constexpr uint32_t kAggregateDevicesUnreadable = 0x6001B;
  static constexpr uint32_t kStateChangeNotReflected = 0x6001E;
  static constexpr uint32_t kEventSourceIdMismatch = 0x60020;
  static constexpr uint32_t kEventCategoryMismatch = 0x60021;
  static constexpr uint32_t kCompositeNarrowFailed = 0x60022;
  static constexpr uint32_t kPortNotAnObject = 0x60023;
  static constexpr uint32_t kInvalidPropertyNotReturned = 0x60024;
  static constexpr uint32_t kStopFailed = 0x60025;
  static constexpr uint32_t kAdminStateTimeout = 0x60028;
  static constexpr uint32_t kNoKivoFileSystem = 0x60029;
  static constexpr uint32_t kPortNotCfPort = 0x6002B;
  static constexpr uint32_t kNoPropertyFile = 0x6002C;
  static constexpr uint32_t kNoDescriptorFile = 0x6002D;
  static constexpr uint32_t kUsableAfterRelease = 0x6002E;
  static constexpr uint32_t kRegisteredAfterRelease = 0x6002F;
  static constexpr uint32_t kNoShuttingDownEvent = 0x60030;
  static constexpr uint32_t kAdminStateNotSet = 0x60031;
  static constexpr uint32_t kShuttingDownNotIgnored = 0x60032;
  static constexpr uint32_t kAggregateUsableAfterRelease = 0x60033;
  static constexpr uint32_t kInAggregateAfterRelease = 0x60034;
  static constexpr uint32_t kSpdPathWithoutSeparator = 0x60035;
  static constexpr uint32_t kSpdMissing = 0x60036;
  static constexpr uint32_t kPrfMissing = 0x60037;
  static constexpr uint32_t kNoPrfReference = 0x60038;
  static constexpr uint32_t kScdMissing = 0x60039;
  static constexpr uint32_t kNoScdReference = 0x6003A;
  static constexpr uint32_t kDpdMissing = 0x6003B;
  static constexpr uint32_t kNoDpdReference = 0x6003C;
  static constexpr uint32_t kCompositeDeviceNil = 0x6003F;
  static constexpr uint32_t kNotAProfileElement = 0x60040;
  static constexpr uint32_t kChildNotLocked = 0x60042;
  static constexpr uint32_t kNoTestElements = 0x60043;
  static constexpr uint32_t kInvalidCapacityWithoutMessage = 0x60044;
  static constexpr uint32_t kDeviceDisabled = 0x60045;
  static constexpr uint32_t kSpdNotDevices = 0x60046;
  static constexpr uint32_t kPlacedAnswersOtherIdentifier = 0x60047;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
