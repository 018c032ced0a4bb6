/*
 * Gives DomainManager outcomes fixed 32-bit numbers and declares the one family object that pairs
 * such numbers with display texts. The constants are compile-time values usable without an object,
 * for instance as case labels, while family is defined in a source file, so a text can change
 * without recompiling the users of the codes. The upper sixteen bits hold the module and the lower
 * sixteen the code within it: 0x4004B is module 0x4, code 0x4B. Constants stand roughly by
 * subject, not by value, so search for a number before taking it for a new code.
 */
#pragma once
// The DomainManager status family (module 0x4): the codes the DomainManager wrapper and the
// DomainManager tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

// Holds static members only, so there is no state and no reason to create an object; the class
// serves as a scope for the names. That scope matters because status tables reuse names:
// kNoPushConsumer exists here and in EventServiceStatusTable, so code that handles both families
// must qualify it.
class DomainManagerStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x40001;
  // The step from 0x40001 to 0x40003 is not a free number: 0x40002 is kTestProcessingError,
  // declared with the test codes further down. The same holds for other jumps in this list.
  static constexpr uint32_t kDeviceManagerNotRegistered = 0x40003;
  static constexpr uint32_t kNotFound = 0x40004;
  static constexpr uint32_t kInvalidFileName = 0x40005;
  static constexpr uint32_t kInvalidProfile = 0x40006;
  static constexpr uint32_t kInvalidIdentifier = 0x40007;
  static constexpr uint32_t kRegisterError = 0x40008;
  static constexpr uint32_t kUnregisterError = 0x40009;
  static constexpr uint32_t kApplicationInstallationError = 0x4000A;
  static constexpr uint32_t kInvalidEventChannelName = 0x4000B;
  static constexpr uint32_t kAlreadyConnected = 0x4000C;
  static constexpr uint32_t kNotConnected = 0x4000D;
  static constexpr uint32_t kApplicationUninstallationError = 0x4000E;
  static constexpr uint32_t kInvalidObjectReference = 0x40013;
  static constexpr uint32_t kApplicationAlreadyInstalled = 0x40031;
  static constexpr uint32_t kDeviceManagerNotFound = 0x4004A;
  static constexpr uint32_t kApplicationNotFound = 0x4004B;
  static constexpr uint32_t kApplicationFactoryNotFound = 0x4004C;
  // Its value 0x36 lies below those of its neighbours 0x4C and 0x4D, so declaration order says
  // nothing about numeric order. Compare with the named constants; a range check derived from the
  // first and last line of a group would take in the wrong codes.
  static constexpr uint32_t kFactoryNotRemoved = 0x40036;
  static constexpr uint32_t kDeviceNotFound = 0x4004D;
  static constexpr uint32_t kNoCorbaObject = 0x40054;
  static constexpr uint32_t kFileDoesNotExist = 0x40073;
  static constexpr uint32_t kNoTestDeviceManager = 0x40074;
  static constexpr uint32_t kNoKivoFileSystem = 0x40075;
  static constexpr uint32_t kNamedDomainManagerNotFound = 0x40079;
  static constexpr uint32_t kUninstalledFactoryListed = 0x4007B;
  // The registration of the test device manager could not read the domain's deviceManagers.
  static constexpr uint32_t kTestDeviceManagerLookupFailed = 0x4007C;
  static constexpr uint32_t kServiceNotFound = 0x4007E;
  static constexpr uint32_t kNoExecutableFileName = 0x400AB;
  static constexpr uint32_t kNameComponentWithKind = 0x400B6;
  static constexpr uint32_t kEmptyContextName = 0x400BD;
  static constexpr uint32_t kNamingListFailed = 0x400BE;
  // The numbering drops back to the low codes here. 0x4000F and 0x40011 enclose 0x40010, which is
  // kOtherFileSystemAtMountPoint, declared a little further down.
  static constexpr uint32_t kFileMgrNil = 0x4000F;
  static constexpr uint32_t kFileSystemNotMounted = 0x40011;
  static constexpr uint32_t kAnyExtractionFailed = 0x4008F;
  // This code and the next two keep one number for each of three lists: device managers,
  // applications and application factories. The ListedTwice codes 0x400CE to 0x400D0 follow the
  // same order of lists, so a result tells both which list was wrong and whether it held a foreign
  // member or a repeated one.
  static constexpr uint32_t kDeviceManagersMemberNotDeviceManager = 0x4009A;
  static constexpr uint32_t kApplicationsMemberNotApplication = 0x4009B;
  static constexpr uint32_t kApplicationFactoriesMemberNotFactory = 0x4009C;
  static constexpr uint32_t kIdentifierEmpty = 0x400AE;
  static constexpr uint32_t kIdentifierMismatch = 0x400AF;
  static constexpr uint32_t kLogRecordForDisabledLevel = 0x400B4;
  // A level the PRODUCER_LOG_LEVEL test enabled, and no record of it found.
  static constexpr uint32_t kEnabledLevelRecordNotFound = 0x400CD;
  static constexpr uint32_t kNamingIdNotDmdName = 0x400BA;
  // Another object than the device manager's own file system at its mount point.
  static constexpr uint32_t kOtherFileSystemAtMountPoint = 0x40010;

  // The DomainManager tests of registration refusals, event channels and restored factories.
  static constexpr uint32_t kTestProcessingError = 0x40002;
  // From here many codes come in pairs for a call that is expected to be refused: Accepted when
  // the call went through, OtherException when it was refused with a different exception than the
  // expected one. The second is usually the first plus one, as with 0x40014 and 0x40015, but that
  // is a habit of the numbering and not a rule to compute with.
  static constexpr uint32_t kNilDeviceManagerAccepted = 0x40014;
  static constexpr uint32_t kNilDeviceManagerOtherException = 0x40015;
  static constexpr uint32_t kNilDeviceAccepted = 0x40016;
  static constexpr uint32_t kNilDeviceOtherException = 0x40017;
  static constexpr uint32_t kNilManagerUnregisterAccepted = 0x4002A;
  static constexpr uint32_t kNilManagerUnregisterOtherException = 0x4002B;
  static constexpr uint32_t kNilDeviceUnregisterAccepted = 0x4002C;
  static constexpr uint32_t kNilDeviceUnregisterOtherException = 0x4002D;
  static constexpr uint32_t kCouldNotRegisterDevice = 0x40037;
  static constexpr uint32_t kNoFileSystemForInstall = 0x40040;
  static constexpr uint32_t kNoPushConsumer = 0x40050;
  static constexpr uint32_t kNoTestDevice = 0x40053;
  static constexpr uint32_t kNilParentDeviceAccepted = 0x40056;
  static constexpr uint32_t kNilParentDeviceOtherException = 0x40057;
  // An exception to the plus-one habit: the partner of 0x40059 is kNilParentServiceOtherException
  // at 0x400C8, not 0x4005A.
  static constexpr uint32_t kNilParentServiceAccepted = 0x40059;
  static constexpr uint32_t kNilServiceUnregisterAccepted = 0x4005B;
  static constexpr uint32_t kNilServiceUnregisterOtherException = 0x4005C;
  // The missing-file pairs run SPD, PRF, SCD, DTD from 0x4005D to 0x40064, two numbers for each
  // kind of file.
  static constexpr uint32_t kMissingSpdAccepted = 0x4005D;
  static constexpr uint32_t kMissingSpdOtherException = 0x4005E;
  static constexpr uint32_t kMissingPrfAccepted = 0x4005F;
  static constexpr uint32_t kMissingPrfOtherException = 0x40060;
  static constexpr uint32_t kMissingScdAccepted = 0x40061;
  static constexpr uint32_t kMissingScdOtherException = 0x40062;
  static constexpr uint32_t kMissingDtdAccepted = 0x40063;
  static constexpr uint32_t kMissingDtdOtherException = 0x40064;
  // The invalid-file pairs run SPD, SCD, PRF, so SCD and PRF are swapped against the missing-file
  // pairs above, and DTD has no pair here. An offset between the two groups therefore does not map
  // one kind of file to the same kind: 0x4005F is a missing PRF, but ten higher, 0x40069, is an
  // invalid SCD.
  static constexpr uint32_t kInvalidSpdAccepted = 0x40067;
  static constexpr uint32_t kInvalidSpdOtherException = 0x40068;
  static constexpr uint32_t kInvalidScdAccepted = 0x40069;
  static constexpr uint32_t kInvalidScdOtherException = 0x4006A;
  static constexpr uint32_t kInvalidPrfAccepted = 0x4006B;
  static constexpr uint32_t kInvalidPrfOtherException = 0x4006C;
  // Forms a pair with the next code although its name ends in Uninstalled: here the unwanted
  // success is an uninstallation that went through for an unknown identifier.
  static constexpr uint32_t kUnknownIdentifierUninstalled = 0x4006F;
  static constexpr uint32_t kUnknownIdentifierOtherException = 0x40070;
  static constexpr uint32_t kEventAfterUnregistration = 0x40080;
  static constexpr uint32_t kNoTestService = 0x40083;
  static constexpr uint32_t kNoServiceApplication = 0x4008C;
  static constexpr uint32_t kNoEventReceived = 0x4008D;
  static constexpr uint32_t kServiceConnectionWrong = 0x4008E;
  static constexpr uint32_t kEmptyExceptionMessage = 0x40094;
  static constexpr uint32_t kDeviceChannelNotDisconnected = 0x40097;
  static constexpr uint32_t kMissingCodeAccepted = 0x4009D;
  static constexpr uint32_t kMissingCodeOtherException = 0x4009E;
  static constexpr uint32_t kNoAllocationAccepted = 0x4009F;
  static constexpr uint32_t kNoAllocationOtherException = 0x400A0;
  static constexpr uint32_t kUnknownChannelAccepted = 0x400A1;
  static constexpr uint32_t kUnknownChannelOtherException = 0x400A2;
  static constexpr uint32_t kSecondConnectionAccepted = 0x400A3;
  static constexpr uint32_t kSecondConnectionOtherException = 0x400A4;
  // The opposite condition to kDeviceChannelNotDisconnected, 0x40097. The names differ by three
  // letters, so check which one a test means before returning it.
  static constexpr uint32_t kDeviceChannelNotConnected = 0x400A5;
  static constexpr uint32_t kFrameworkNotRestarted = 0x400A6;
  static constexpr uint32_t kSetupNotRun = 0x400A7;
  static constexpr uint32_t kInvalidManagerProfileAccepted = 0x400A9;
  static constexpr uint32_t kInvalidManagerProfileOtherException = 0x400AA;
  static constexpr uint32_t kUnregisteredManagerAccepted = 0x400AC;
  static constexpr uint32_t kUnregisteredManagerOtherException = 0x400AD;
  static constexpr uint32_t kServiceNotDisconnected = 0x400BC;
  // The registerService and non-path installation cases, whose texts in the rows above name a
  // Device or a missing SAD file.
  static constexpr uint32_t kNilServiceAccepted = 0x400C6;
  static constexpr uint32_t kNilServiceOtherException = 0x400C7;
  static constexpr uint32_t kNilParentServiceOtherException = 0x400C8;
  static constexpr uint32_t kUnregisteredManagerServiceAccepted = 0x400C9;
  static constexpr uint32_t kUnregisteredManagerServiceOtherException = 0x400CA;
  static constexpr uint32_t kNonPathAccepted = 0x400CB;
  static constexpr uint32_t kNonPathOtherException = 0x400CC;
  static constexpr uint32_t kDeviceManagerListedTwice = 0x400CE;
  static constexpr uint32_t kApplicationListedTwice = 0x400CF;
  static constexpr uint32_t kApplicationFactoryListedTwice = 0x400D0;
  // No rows: the tests return these without a text of their own.
  static constexpr uint32_t kFactoriesNotRestored = 0x4008B;
  // Close in name to kServiceNotDisconnected, 0x400BC, but a separate number. This one belongs to
  // the group without a row, so swapping the two changes both the code reported and whether a text
  // of its own exists for it.
  static constexpr uint32_t kServiceStillConnected = 0x40090;
  static constexpr uint32_t kUnregisteredDeviceUsed = 0x40091;
  static constexpr uint32_t kComponentLeftOnDevice = 0x4007D;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
