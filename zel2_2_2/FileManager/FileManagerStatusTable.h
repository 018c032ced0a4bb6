#pragma once
// The FileManager status family (module 0x02): the codes the FileManager wrapper and the
// FileManager tests return, with their texts. Its running numbers have gaps; a code in a gap has
// no text.
#include <cstdint>

#include "Utils/StatusFamily.h"

class FileManagerStatusTable {
 public:
  static constexpr uint32_t kUnmountEmptyMountPoint = 0x20003;
  static constexpr uint32_t kNilFileManager = 0x20004;
  static constexpr uint32_t kMountNoFileManager = 0x20015;
  static constexpr uint32_t kMountPointAlreadyExists = 0x20017;
  static constexpr uint32_t kMountInvalidFileName = 0x20018;
  static constexpr uint32_t kMountInvalidFileSystem = 0x2001A;
  static constexpr uint32_t kGetMountsNoFileManager = 0x20038;
  static constexpr uint32_t kUnmountNoFileManager = 0x20050;
  static constexpr uint32_t kNonExistentMount = 0x20051;
  static constexpr uint32_t kNoFileSystemFound = 0x20065;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
