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
  static constexpr uint32_t kNullKivoFileSystem = 0x20005;
  static constexpr uint32_t kFileManagerNotFound = 0x20008;
  static constexpr uint32_t kMountNoFileManager = 0x20015;
  static constexpr uint32_t kMountUnexpectedException = 0x20016;
  static constexpr uint32_t kMountPointAlreadyExists = 0x20017;
  static constexpr uint32_t kMountInvalidFileName = 0x20018;
  static constexpr uint32_t kMountInvalidFileSystem = 0x2001A;
  static constexpr uint32_t kMountNotVerified = 0x2001D;
  static constexpr uint32_t kGetMountsEmpty = 0x20033;
  static constexpr uint32_t kGetMountsMissingMount = 0x20034;
  static constexpr uint32_t kGetMountsNoFileManager = 0x20038;
  static constexpr uint32_t kUnmountNoFileManager = 0x20050;
  static constexpr uint32_t kNonExistentMount = 0x20051;
  static constexpr uint32_t kUnmountFailed = 0x20052;
  static constexpr uint32_t kKivoFileSystemNotUnmounted = 0x20054;
  static constexpr uint32_t kNoFileSystemFound = 0x20065;
  static constexpr uint32_t kNoKivoFileSystem = 0x20066;
  static constexpr uint32_t kUnexpectedCounterValue = 0x2006D;
  static constexpr uint32_t kCreateNilFile = 0x200CC;
  static constexpr uint32_t kOpenNilFile = 0x200D0;
  static constexpr uint32_t kMkdirNotOnKivoFileSystem = 0x200E3;
  static constexpr uint32_t kOpenNotOnKivoFileSystem = 0x200E4;
  static constexpr uint32_t kWrongQueryProperties = 0x200E5;
  static constexpr uint32_t kMountedFileSystemQueryFailed = 0x200E6;
  static constexpr uint32_t kNoUnknownFileSystemProperties = 0x200E7;
  static constexpr uint32_t kCreateNotForwarded = 0x200E8;
  static constexpr uint32_t kMkdirNotForwarded = 0x200E9;
  static constexpr uint32_t kRemoveNotForwarded = 0x200EA;
  static constexpr uint32_t kExistsFailedForExistingFile = 0x2012D;
  static constexpr uint32_t kListExpectedFilesNotFound = 0x20130;
  static constexpr uint32_t kInvalidCharactersPassedOn = 0x20132;
  static constexpr uint32_t kAvailableSpaceNotSummed = 0x20135;
  static constexpr uint32_t kCopyUnsuccessful = 0x20139;
  static constexpr uint32_t kSizeNotSummed = 0x2013A;
  static constexpr uint32_t kListIncorrect = 0x2013B;
  // Another client's mounts came and went at every read of the mounts: no verdict on the totals.
  static constexpr uint32_t kMountsKeptChanging = 0x2013C;
  // The mount was no longer listed before its unmount: NonExistentMount is right, and says
  // nothing of unmount.
  static constexpr uint32_t kMountGoneBeforeUnmount = 0x2013D;
  // A name holding an invalid character, or not absolute, that the operation did not refuse.
  static constexpr uint32_t kCopyNoInvalidFileName = 0x2013E;
  static constexpr uint32_t kCreateNoInvalidFileName = 0x2013F;
  static constexpr uint32_t kExistsNoInvalidFileName = 0x20140;
  static constexpr uint32_t kListNoInvalidFileName = 0x20141;
  static constexpr uint32_t kMkdirNoInvalidFileName = 0x20142;
  static constexpr uint32_t kOpenNoInvalidFileName = 0x20143;
  static constexpr uint32_t kRemoveNoInvalidFileName = 0x20144;
  static constexpr uint32_t kRmdirNoInvalidFileName = 0x20145;
  static constexpr uint32_t kMountNoInvalidFileName = 0x20146;
  static constexpr uint32_t kGetMountsOtherFileSystem = 0x20147;
  // A total above the sums read around it, then totals within them: a mount neither read listed
  // may have come for the query, or the answer was wrong. No verdict on the totals.
  static constexpr uint32_t kTotalsUnsettled = 0x20148;
  // A mount table listing a mount point twice or a nil file system (FileManagerInterface::
  // tableAmiss), or leaving out a mount of the station's that a later read lists again.
  static constexpr uint32_t kGetMountsAmiss = 0x20149;
  // The root file system's own list of "/*", which the FileManager's is compared with, went
  // unanswered: no verdict on the FileManager's list.
  static constexpr uint32_t kRootListUnanswered = 0x2014A;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
