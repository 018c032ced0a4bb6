#pragma once
// The DomainManager status family (module 0x4): the codes the DomainManager wrapper and the
// DomainManager tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class DomainManagerStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x40001;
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
  static constexpr uint32_t kFactoryNotRemoved = 0x40036;
  static constexpr uint32_t kDeviceNotFound = 0x4004D;
  static constexpr uint32_t kNoCorbaObject = 0x40054;
  static constexpr uint32_t kFileDoesNotExist = 0x40073;
  static constexpr uint32_t kNoTestDeviceManager = 0x40074;
  static constexpr uint32_t kNoKivoFileSystem = 0x40075;
  static constexpr uint32_t kNamedDomainManagerNotFound = 0x40079;
  // No row: the registration of the test device manager met a lookup it did not expect.
  static constexpr uint32_t kTestDeviceManagerLookupFailed = 0x4007C;
  static constexpr uint32_t kServiceNotFound = 0x4007E;
  static constexpr uint32_t kNoExecutableFileName = 0x400AB;
  static constexpr uint32_t kNameComponentWithKind = 0x400B6;
  static constexpr uint32_t kEmptyContextName = 0x400BD;
  static constexpr uint32_t kNamingListFailed = 0x400BE;
  static constexpr uint32_t kFileMgrNil = 0x4000F;
  static constexpr uint32_t kFileSystemNotMounted = 0x40011;
  static constexpr uint32_t kAnyExtractionFailed = 0x4008F;
  static constexpr uint32_t kDeviceManagersMemberNotDeviceManager = 0x4009A;
  static constexpr uint32_t kApplicationsMemberNotApplication = 0x4009B;
  static constexpr uint32_t kApplicationFactoriesMemberNotFactory = 0x4009C;
  static constexpr uint32_t kIdentifierEmpty = 0x400AE;
  static constexpr uint32_t kIdentifierMismatch = 0x400AF;
  static constexpr uint32_t kLogRecordForDisabledLevel = 0x400B4;
  static constexpr uint32_t kNamingIdNotDmdName = 0x400BA;
  // The tests return this one without a text of its own.
  static constexpr uint32_t kOtherFileSystemAtMountPoint = 0x40010;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
