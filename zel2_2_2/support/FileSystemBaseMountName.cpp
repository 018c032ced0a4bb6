// FileSystemBase::checkMountName: a file made through the FileManager under a mount point is found
// by the file system mounted there under the path without the mount point, and not with it.
#include "Core.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileManagerInterface.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "HeldSecondaryVerdicts.h"
#include "Utils/TestTrace.h"

uint32_t FileSystemBase::checkMountName(FileManagerInterface& fileManager, int& verdict,
                                        VerdictBasis& basis, CResultsString& results) {
  ZelUtils::traceEntering("FileSystemBase::checkMountName", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Getting list of mounted FileSystems." << endl;
  CF::FileManager::MountSequence_var mounts;
  const CommunicationWatch listing;
  uint32_t code = fileManager.getMounts(mounts.out(), results);
  if (code != 0) {
    results << CLogMsg::ERR << "Unable to get mounts for FileManager." << endl;
  } else if (mounts->length() == 0) {
    results << CLogMsg::INF << "FileManager has no mounted FileSystems to test." << endl;
  } else {
    // Every mount that can be tested is, until one does not pass. The root and an unnamed mount
    // hand paths on unchanged, and a file system of the station's own is not the radio's.
    for (CORBA::ULong i = 0; i < mounts->length() && code == 0; ++i) {
      const std::string mountPoint =
          FileManagerInterface::absoluteMountPoint(mounts[i].mountPoint.in(), &results);
      if (mountPoint.empty() || mountPoint == "/" ||
          isStationFileSystem(mounts[i].fs.in(), mountPoint, &results))
        continue;
      const int before = verdict;
      const VerdictBasis basisBefore = basis;
      const std::vector<std::string> levelsMissing =
          levelsMissingBelow(mounts.in(), mountPoint, results);
      // Sent once the mount is seen still there after its check.
      HeldSecondaryVerdicts checkVerdicts;
      bool cameBack = false;
      std::string heldAt;
      code = checkMountName(fileManager, mountPoint, mounts[i].fs.in(), verdict, basis, cameBack,
                            results, &mounts.in(), &heldAt);
      // The file is where the FileManager put it, in a file system getMounts lists at another
      // mount point: getMounts' pairing is wrong, and where the FileManager routed is not told.
      if (!heldAt.empty() && verdict == CLogMsg::FAILED) {
        results << CLogMsg::ERR << "getMounts() listed " << mountPoint
                << " with a FileSystem that does not hold the file made through the FileManager "
                   "below it, while the FileSystem it lists at "
                << heldAt << " holds that file without the mount point: getMounts() named another "
                   "file system for the mount point. No verdict on the mount name.\n";
        CallJudgement::report(results, "OE0580",
                              CallJudgement::Verdict::Failed.restsOn(listing),
                              CLogMsg::SECONDARY_REQUIREMENT);
        verdict = CLogMsg::UNTESTED;
        basis = basisBefore;
        break;
      }
      // A mount that went away meanwhile (another client's) says nothing of the FileManager: the
      // calls through it may have reached the file system that owns the path now. A check that
      // passed asked the mounted file system itself where the file was.
      if (cameBack || !stillMounted(fileManager, mountPoint, mounts[i].fs.in(),
                                    UnreadMounts::listed, results, &levelsMissing)) {
        checkVerdicts.drop();
        removeMadeWhileGone(mounts.in(), mountPoint, levelsMissing, results);
        if (verdict != CLogMsg::PASSED) {
          results << CLogMsg::WRN << "Passing over " << mountPoint
                  << ": the FileManager no longer lists it.\n";
          verdict = before;
          basis = basisBefore;
          code = 0;
          continue;
        }
      }
      if (verdict != CLogMsg::PASSED) break;
    }
    // A FileManager that hands the mount point on had its file systems make the mount point's
    // levels below their roots, for every path the test gave it.
    if (verdict == CLogMsg::FAILED) removeMountPointLevels(mounts.in(), results);
  }
  ZelUtils::traceExiting("FileSystemBase::checkMountName", __FILE__, __LINE__, results);
  return code;
}

uint32_t FileSystemBase::checkMountName(FileManagerInterface& fileManager,
                                        const std::string& mountPoint, CF::FileSystem_ptr mounted,
                                        int& verdict, VerdictBasis& basis, bool& cameBack,
                                        CResultsString& results,
                                        const CF::FileManager::MountSequence* mounts,
                                        std::string* heldAt) {
  const std::string directory = mountPoint + FileUtility::kTestDirectory;
  const std::string throughManager = directory + FileUtility::kTestFileName;
  const std::string onFileSystem =
      std::string(FileUtility::kTestDirectory) + FileUtility::kTestFileName;
  FileInterface file;
  bool open = false;
  bool created = false;
  results << CLogMsg::INF << "Checking that the mount name is removed by the FileSystem "
          << "with mountPoint \"" << mountPoint << "\"." << endl;

  FileUtility::clearLeftovers(fileManager, {directory}, results);
  uint32_t code = 0;
  bool makeFile = true;
  bool madeDirectory = false;
  bool found = false;
  // A look that failed is judged by its own verdict; the steps go on as if nothing were there.
  if (fileUtility.lookForDirectory(fileManager, directory, found, results, true) != 0 || !found) {
    // A directory that could not be made, or that is not there after mkdir returned, leaves the
    // file unmade: its create would judge mkdir's answer, not its own.
    code = fileUtility.makeVerifiedDirectory(fileManager, directory, madeDirectory, results);
  } else if (fileUtility.lookFor(fileManager, throughManager, found, results, true) == 0) {
    makeFile = !found;
  }
  // The check judges the create through the FileManager and the looks on the mounted file system.
  const CommunicationWatch checked;
  bool createUnanswered = false;
  if (code == 0 && makeFile) {
    // The FileManager's own refusal of a file in a directory the mount holds, and the file made
    // when asked again: the mount went and came back meanwhile, and the check goes on with the file.
    const FileUtility::MountAwayWatch away(
        fileUtility, fileManager, mountPoint,
        [&](const std::string& name, FileUtility::Miss miss, const std::function<bool()>& again,
            CResultsString& lines) {
          cameBack = cameBackFor(fileManager, mountPoint, mounted, name, miss, again, lines);
          return cameBack;
        });
    const CommunicationWatch creating;
    code = fileUtility.createFile(fileManager, file, throughManager, created, open, results, true);
    createUnanswered = creating.unanswered();
  }

  FileSystemInterface fileSystem;
  if (code == 0)
    code = fileSystem.initializeInterface(CF::FileSystem::_duplicate(mounted), results);
  const CommunicationWatch watch;
  if (code != 0) {
    verdict = CLogMsg::UNTESTED;
  } else if ((code = fileUtility.verifyFileRemoved(fileSystem, throughManager, results, false)) !=
             0) {
    // Found under the path with the mount point: the mount point was handed on.
    verdict = watch.unanswered() ? CLogMsg::UNTESTED : CLogMsg::FAILED;
  } else {
    code = fileUtility.verifyFileExists(fileSystem, onFileSystem, results, false);
    verdict = code == 0            ? CLogMsg::PASSED
              : watch.unanswered() ? CLogMsg::UNTESTED
                                   : CLogMsg::FAILED;
    if (verdict == CLogMsg::FAILED && mounts != nullptr && heldAt != nullptr)
      *heldAt = listedHolder(*mounts, mounted, onFileSystem);
  }
  basis.add(checked.calls());

  if (open) fileUtility.closeFile(fileManager, file, open, results, true);
  results << CLogMsg::INF << "Cleaning up files and directories that were created for this test"
          << endl;
  // By the names the test made them with, whatever exists says of them. A file the radio would
  // not remove keeps the directory, and so may a create left unanswered, which may still make its
  // file: the directory's rmdir judges nothing then.
  const bool fileGone = removeMade(fileManager, throughManager, created, false, true, results);
  removeMade(fileManager, directory, madeDirectory, true, fileGone && !createUnanswered, results);
  return code;
}

std::string FileSystemBase::listedHolder(const CF::FileManager::MountSequence& mounts,
                                         CF::FileSystem_ptr mounted, const std::string& path) {
  for (CORBA::ULong i = 0; i < mounts.length(); ++i) {
    if (CORBA::is_nil(mounts[i].fs.in()) || mounts[i].fs->_is_equivalent(mounted)) continue;
    try {
      if (mounts[i].fs->exists(path.c_str()))
        return FileManagerInterface::absoluteMountPoint(mounts[i].mountPoint.in());
    } catch (const CORBA::Exception&) {
      // A file system that does not answer holds nothing the station can tell.
    }
  }
  return {};
}

bool FileSystemBase::removeMade(FileManagerInterface& fileManager, const std::string& path,
                                bool& made, bool directory, bool report, CResultsString& results) {
  if (!made) return true;
  results << CLogMsg::INF << "Remove " << path << ".\n";
  const uint32_t code = directory
                            ? fileUtility.removeDirectory(fileManager, path, made, results, report)
                            : fileUtility.removeFile(fileManager, path, made, results, report);
  if (code == 0 || FileUtility::removeTree(fileManager, path)) {
    made = false;
    results << CLogMsg::INF << path << " is removed.\n";
    return code == 0;
  }
  results << CLogMsg::WRN << "Kivo was unable to remove " << path << " from the OE.\n"
          << "To avoid unexpected behaviors on subsequent tests, "
          << "please try to remove it manually.\n";
  return false;
}

void FileSystemBase::removeMountPointLevels(const CF::FileManager::MountSequence& mounts,
                                            CResultsString& results) {
  for (CORBA::ULong i = 0; i < mounts.length(); ++i) {
    const std::string mountPoint = FileManagerInterface::absoluteMountPoint(mounts[i].mountPoint.in());
    if (mountPoint.empty() || mountPoint == "/" ||
        isStationFileSystem(mounts[i].fs.in(), mountPoint, &results))
      continue;
    FileSystemInterface fileSystem;
    if (fileSystem.initializeInterface(CF::FileSystem::_duplicate(mounts[i].fs.in()), results) != 0)
      continue;
    for (std::string level = mountPoint; level.size() > 1; level.erase(level.rfind('/')))
      if (FileUtility::removeEmptyDirectory(fileSystem, level, results))
        results << CLogMsg::INF << "Removed " << level << " from the file system mounted at "
                << mountPoint << ", made there through the mount point handed on.\n";
  }
}
