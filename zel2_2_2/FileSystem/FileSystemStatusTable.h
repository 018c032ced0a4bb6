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
  static constexpr uint32_t kRemoveFailed = 0x110009;
  static constexpr uint32_t kExistsFailed = 0x11000F;
  static constexpr uint32_t kOpenReturnedNoFile = 0x11001D;
  static constexpr uint32_t kRmdirFailed = 0x110025;
  static constexpr uint32_t kFileForTestMissing = 0x11002E;
  static constexpr uint32_t kFilePointerNotZero = 0x110039;
  static constexpr uint32_t kCannotUnmount = 0x11003A;
  static constexpr uint32_t kUnknownFileType = 0x11003B;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
