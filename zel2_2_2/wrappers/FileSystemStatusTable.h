#pragma once
// The FileSystem status family (module 0x11): the codes the FileSystem wrappers and the file
// tests return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class FileSystemStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x110001;
  static constexpr uint32_t kInvalidParameters = 0x110002;
  static constexpr uint32_t kInvalidFileName = 0x110003;
  static constexpr uint32_t kFileException = 0x110004;
  static constexpr uint32_t kUnknownFileSystemProperties = 0x110005;
  static constexpr uint32_t kNoFileSystemForTest = 0x110007;
  static constexpr uint32_t kListMissingInformation = 0x110008;
  static constexpr uint32_t kRemoveFailed = 0x110009;
  static constexpr uint32_t kRemoveNoInvalidFileName = 0x11000A;
  static constexpr uint32_t kCopyFailed = 0x11000B;
  static constexpr uint32_t kCopyNoFileException = 0x11000D;
  static constexpr uint32_t kCopyNoInvalidFileName = 0x11000E;
  static constexpr uint32_t kExistsFailed = 0x11000F;
  static constexpr uint32_t kExistsWrongAnswer = 0x110010;
  static constexpr uint32_t kExistsNoInvalidFileName = 0x110011;
  static constexpr uint32_t kListNoMatch = 0x110012;
  static constexpr uint32_t kListNoInvalidFileName = 0x110015;
  static constexpr uint32_t kCreateFailed = 0x110016;
  static constexpr uint32_t kCreateReturnedNoFile = 0x110017;
  static constexpr uint32_t kCreateAcceptedName = 0x110018;
  static constexpr uint32_t kCreateNoFileException = 0x110019;
  static constexpr uint32_t kInvalidFileNameNotRaised = 0x11001A;
  static constexpr uint32_t kOpenFailed = 0x11001B;
  static constexpr uint32_t kOpenNotReadWrite = 0x11001C;
  static constexpr uint32_t kOpenReturnedNoFile = 0x11001D;
  static constexpr uint32_t kOpenAcceptedName = 0x11001E;
  static constexpr uint32_t kOpenNoFileException = 0x11001F;
  static constexpr uint32_t kOpenNoInvalidFileName = 0x110020;
  static constexpr uint32_t kMkdirFailed = 0x110021;
  static constexpr uint32_t kMkdirNoFileException = 0x110022;
  static constexpr uint32_t kMkdirNoInvalidFileName = 0x110024;
  static constexpr uint32_t kRmdirFailed = 0x110025;
  static constexpr uint32_t kRmdirNoInvalidFileName = 0x110026;
  static constexpr uint32_t kRmdirNoFileException = 0x110027;
  static constexpr uint32_t kQueryFailed = 0x110028;
  static constexpr uint32_t kQueryNoUnknownProperties = 0x11002A;
  static constexpr uint32_t kDirectoryStillExists = 0x11002B;
  static constexpr uint32_t kDirectoryMissing = 0x11002C;
  static constexpr uint32_t kFileStillExists = 0x11002D;
  static constexpr uint32_t kFileForTestMissing = 0x11002E;
  static constexpr uint32_t kFileInterfaceFailed = 0x11002F;
  static constexpr uint32_t kPathLength1024Unsupported = 0x110031;
  static constexpr uint32_t kInvalidFileNameErrorNumberNotSet = 0x110033;
  static constexpr uint32_t kFileExceptionErrorNumberNotSet = 0x110035;
  static constexpr uint32_t kInvalidFileNameNotBuilt = 0x110037;
  static constexpr uint32_t kFilePointerNotZero = 0x110039;
  static constexpr uint32_t kCannotUnmount = 0x11003A;
  static constexpr uint32_t kUnknownFileType = 0x11003B;
  static constexpr uint32_t kPathLongerThan1024 = 0x11003D;
  static constexpr uint32_t kRemovedNonEmptyDirectory = 0x11003E;
  // remove or rmdir returned, and exists would not tell whether the target went: no verdict.
  static constexpr uint32_t kRemovalUnconfirmed = 0x11003F;
  // The available space moved with other writers of the disk beyond the readings around each
  // figure, at every write: whether a write lowers it is not judged.
  static constexpr uint32_t kAvailableSpaceKeptMoving = 0x110040;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
