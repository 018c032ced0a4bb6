/*
 * Reads a FileManager's mount list around an unmount or a failed step, to tell a mount lost from
 * outside from a refusal that must be judged. The judgements share one read, which sets its result
 * only when getMounts() answers; each caller therefore chooses by its initial value what an
 * unreadable list means. listedBeforeUnmount has to run before the unmount, as goneAtUnmount
 * decides on its answer.
 */
#include "support/MountLook.h"

#include "CLogMsg.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileManagerInterface.h"

namespace MountLook {

namespace {

// Whether the mounts could be read; listed says whether they hold mountPoint.
bool read(FileManagerInterface& fileManager, const std::string& mountPoint, bool& listed,
          CResultsString& results) {
  CF::FileManager::MountSequence_var mounts;
  if (fileManager.getMounts(mounts.out(), results) != 0) return false;
  listed = FileManagerInterface::lists(mounts.in(), mountPoint, CF::FileSystem::_nil());
  return true;
}

}  // namespace

bool listedBeforeUnmount(FileManagerInterface& fileManager, const std::string& mountPoint,
                         CResultsString& results) {
  // Stands when the list cannot be read, so that the unmount after it is judged as one of an
  // existing mount.
  bool listed = true;
  if (!read(fileManager, mountPoint, listed, results))
    results << CLogMsg::WRN << "Whether the FileManager still lists " << mountPoint
            << " is not known, as its getMounts() did not return: it is taken as listed.\n";
  return listed;
}

bool goneAtUnmount(FileManagerInterface& fileManager, const std::string& mountPoint,
                   bool listedBefore, const char* requirement, CResultsString& results) {
  if (!listedBefore) {
    results << CLogMsg::INF << mountPoint
            << " was gone before its unmount: the FileManager no longer listed it, taken away by "
               "the FileManager itself or by another client, and NonExistentMount is right. "
            << requirement << " is not judged.\n";
    return true;
  }
  // The opposite default to listedBeforeUnmount: an unreadable list leaves it false, so the
  // refusal gets no verdict here.
  bool listed = false;
  if (!read(fileManager, mountPoint, listed, results)) {
    // Taken as gone, the way it was asked to go; what may be left is the operator's to know.
    results << CLogMsg::WRN
            << "The FileManager's mounts could not be read (its getMounts() did not return): "
            << mountPoint << " may be left mounted.\n";
  }
  if (listed) return false;
  results << CLogMsg::WRN << mountPoint
          << " was listed right before its unmount, which raised NonExistentMount, and is listed "
             "no more: gone between the two calls, or by the unmount that refused. "
          << requirement << " is not judged.\n";
  return true;
}

bool goneBeforeStep(FileManagerInterface& fileManager, const std::string& mountPoint,
                    const char* requirement, CResultsString& results) {
  bool listed = true;
  // An unreadable list and a mount still listed end alike: the step's failure is not explained by
  // a lost mount.
  if (!read(fileManager, mountPoint, listed, results) || listed) return false;
  results << CLogMsg::WRN << "The FileManager no longer lists the station's mount at "
          << mountPoint << ", taken away by the FileManager itself or by another client: "
          << "what lay below it could not be read. " << requirement << " is not judged.\n";
  return true;
}

bool goneBeforeStep(DomainManagerInterface& domainManager, const std::string& mountPoint,
                    const char* requirement, CResultsString& results) {
  CF::FileManager_var reference;
  FileManagerInterface fileManager;
  // The wrapper is initialised only after fileMgr() filled the reference; the overload above then
  // does the judging with it.
  if (domainManager.fileMgr(reference, results) != 0 ||
      fileManager.initializeInterface(reference.in(), results) != 0)
    return false;
  return goneBeforeStep(fileManager, mountPoint, requirement, results);
}

}  // namespace MountLook
