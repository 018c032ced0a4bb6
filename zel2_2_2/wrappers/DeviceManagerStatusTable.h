/*
 * Gives names to 32-bit status values so that callers compare against a constant, not a literal.
 * The upper 16 bits hold the module and the lower 16 the number within it: 0x50061 is module 5,
 * number 0x61. The constants are compile-time values without text; the texts belong to the rows of
 * family, which is declared here and defined elsewhere, so a new code needs both a constant and a
 * row. No constant is 0, which the DomainManager wrapper returns for success.
 */
#pragma once
// The DeviceManager status family (module 0x5): the codes the DeviceManager wrapper and the
// DeviceManager tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

// Holds static members only, so it is used through its name and needs no object. A long name can
// be shortened with an alias, as DomainManagerInterface.cpp does with Codes for its own table.
class DeviceManagerStatusTable {
 public:
  static constexpr uint32_t kNilObject = 0x50002;
  static constexpr uint32_t kNotInitialized = 0x50003;
  static constexpr uint32_t kInvalidObjectReference = 0x50006;
  // findService returns this both when the name is not listed and when the list could not be read,
  // so the code alone does not prove that the service is absent.
  static constexpr uint32_t kServiceNotFound = 0x5000C;
  // Kept apart from kNilObject: here the fileSys call itself was answered, but with a nil
  // reference.
  static constexpr uint32_t kFileSysNil = 0x50011;
  static constexpr uint32_t kXmlUtilityFailed = 0x50036;
  static constexpr uint32_t kPiloUtilityFailed = 0x50037;
  // This and kTransient separate two ways a device manager can be gone: CORBA's OBJECT_NOT_EXIST,
  // where the object is known to be destroyed, and TRANSIENT, where the request was not delivered
  // and a later try may succeed.
  static constexpr uint32_t kObjectNotExist = 0x50050;
  static constexpr uint32_t kTransient = 0x50051;
  // Shares the value 0x5005D with kDcdNotAbsolute below. A received code cannot tell the two names
  // apart, and a switch with a case for each would not compile.
  static constexpr uint32_t kDcdPathWithoutSeparator = 0x5005D;

  // The DeviceManager tests.
  static constexpr uint32_t kIdentifierNotFound = 0x5000A;
  static constexpr uint32_t kLabelMismatch = 0x5000D;
  static constexpr uint32_t kLabelFailed = 0x5000E;
  static constexpr uint32_t kFileSysNotDcd = 0x5000F;
  static constexpr uint32_t kMountPointInvalid = 0x50010;
  static constexpr uint32_t kFileSystemNamesNotMounted = 0x50012;
  static constexpr uint32_t kProfileFailed = 0x50014;
  static constexpr uint32_t kRegisteredDevicesFailed = 0x50015;
  static constexpr uint32_t kRegisteredDevicesEmpty = 0x50016;
  static constexpr uint32_t kRegisteredServicesFailed = 0x50017;
  static constexpr uint32_t kRegisteredServicesEmpty = 0x50018;
  static constexpr uint32_t kManagerIorInvalid = 0x5001A;
  static constexpr uint32_t kManagerIorMissing = 0x5001B;
  static constexpr uint32_t kCompositeIorInvalid = 0x5001C;
  static constexpr uint32_t kCompositeIorMissing = 0x5001D;
  static constexpr uint32_t kProfileNameInvalid = 0x5001E;
  static constexpr uint32_t kProfileNameMissing = 0x5001F;
  static constexpr uint32_t kDeviceIdInvalid = 0x50020;
  static constexpr uint32_t kDeviceIdMissing = 0x50021;
  static constexpr uint32_t kDeviceLabelInvalid = 0x50022;
  static constexpr uint32_t kDeviceLabelMissing = 0x50023;
  static constexpr uint32_t kExecParamValueMissing = 0x50024;
  static constexpr uint32_t kExecParamValueWrong = 0x50025;
  static constexpr uint32_t kExecParamMissing = 0x50026;
  static constexpr uint32_t kInitializeCounterWrong = 0x50027;
  static constexpr uint32_t kConfigureCounterWrong = 0x50028;
  static constexpr uint32_t kConfigureCharWrong = 0x50029;
  static constexpr uint32_t kRegisterDeviceFailed = 0x5002B;
  static constexpr uint32_t kTestAborted = 0x5002C;
  static constexpr uint32_t kInvalidObjectReferenceNotThrown = 0x5002D;
  static constexpr uint32_t kImplementationIdFailed = 0x5002E;
  static constexpr uint32_t kImplementationIdWrong = 0x5002F;
  static constexpr uint32_t kRegisterServiceFailed = 0x50030;
  static constexpr uint32_t kServiceNotRegistered = 0x50031;
  static constexpr uint32_t kUnregisterServiceFailed = 0x50032;
  static constexpr uint32_t kServiceNotRemoved = 0x50033;
  static constexpr uint32_t kUnknownPropertiesNotThrown = 0x50038;
  static constexpr uint32_t kGetPortFailed = 0x50039;
  static constexpr uint32_t kNarrowNil = 0x5003A;
  static constexpr uint32_t kEventChannelError = 0x5003B;
  static constexpr uint32_t kPropertiesExtractionFailed = 0x5003E;
  static constexpr uint32_t kNotRemovedFromCorba = 0x5003F;
  static constexpr uint32_t kNoStringMessages = 0x50040;
  static constexpr uint32_t kNoReleaseObject = 0x50041;
  static constexpr uint32_t kShutdownNotEnabled = 0x50042;
  static constexpr uint32_t kShutdownDidNotWait = 0x50043;
  static constexpr uint32_t kServiceNameInvalid = 0x50044;
  static constexpr uint32_t kServiceNameMissing = 0x50045;
  static constexpr uint32_t kStackSizeWrong = 0x50046;
  static constexpr uint32_t kPriorityWrong = 0x50047;
  static constexpr uint32_t kShutdownStatusWrong = 0x50048;
  static constexpr uint32_t kPseudoNarrowFailed = 0x50049;
  static constexpr uint32_t kPseudoEstablishFailed = 0x5004A;
  static constexpr uint32_t kPseudoConfigureFailed = 0x5004B;
  static constexpr uint32_t kPseudoResolveFailed = 0x5004C;
  static constexpr uint32_t kEventFieldsInvalid = 0x5004D;
  static constexpr uint32_t kReleaseStatusUnverified = 0x5004E;
  static constexpr uint32_t kIdentifierMismatch = 0x5004F;
  static constexpr uint32_t kDevicesNotDcd = 0x50054;
  static constexpr uint32_t kServicesNotDcd = 0x50055;
  static constexpr uint32_t kDeviceNotRemoved = 0x50056;
  static constexpr uint32_t kNotRemovedFromDomain = 0x50057;
  static constexpr uint32_t kLogRecordForDisabledLevel = 0x50058;
  static constexpr uint32_t kSpdRefNotFound = 0x50059;
  static constexpr uint32_t kInstantiationEntryInvalid = 0x5005A;
  static constexpr uint32_t kImplementationIdEmpty = 0x5005B;
  static constexpr uint32_t kImplementationIdNotInSpd = 0x5005C;
  // The same number as kDcdPathWithoutSeparator, so a change to either name's value splits a code
  // that is shared now.
  static constexpr uint32_t kDcdNotAbsolute = 0x5005D;
  static constexpr uint32_t kNoCorbaObject = 0x5005F;
  // Stands among the test codes, but the wrapper returns it too: locateDcd answers it when no DCD
  // is found below the domain's mount points.
  static constexpr uint32_t kDcdNotFound = 0x50061;
  static constexpr uint32_t kDeadDeviceListed = 0x50062;
  static constexpr uint32_t kDeviceListedTwice = 0x50063;
  static constexpr uint32_t kServiceListedUnderOtherName = 0x50064;
  static constexpr uint32_t kUnregisterDeviceFailed = 0x50065;
  static constexpr uint32_t kProfileNamesOtherDcd = 0x50066;
  static constexpr uint32_t kServiceObjectListedTwice = 0x50067;
  static constexpr uint32_t kServiceRegisteredUnderOtherName = 0x50068;
  static constexpr uint32_t kServiceEntryUnsound = 0x50069;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
