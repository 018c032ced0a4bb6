// FileSystemBase's looks at the FileManager's mounts: whether a mount is still listed, and what a
// step below a mount another client took away meanwhile made on the file system owning the path.
#include <iterator>

#include "Core.h"
#include "support/FileUtility.h"
#include "wrappers/FileManagerInterface.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"

namespace {

// The file system owning the path of mountPoint without the mount, and its own mount point; nil
// when none does.
CF::FileSystem_ptr ownerOf(const CF::FileManager::MountSequence& mounts,
                           const std::string& mountPoint, std::string& owner) {
  owner.clear();
  CF::FileSystem_ptr ownerFileSystem = CF::FileSystem::_nil();
  for (CORBA::ULong i = 0; i < mounts.length(); ++i) {
    const std::string other = FileManagerInterface::absoluteMountPoint(mounts[i].mountPoint.in());
    if (other.empty() || other == mountPoint || other.size() < owner.size()) continue;
    if (other == "/" || mountPoint.compare(0, other.size() + 1, other + "/") == 0) {
      owner = other;
      ownerFileSystem = mounts[i].fs.in();
    }
  }
  return ownerFileSystem;
}

// A path below owner as the file system mounted there names it.
std::string below(const std::string& owner, const std::string& path) {
  return path.substr(owner == "/" ? 0 : owner.size());
}

}  // namespace

bool FileSystemBase::stillMounted(FileManagerInterface& fileManager, const std::string& mountPoint,
                                  CF::FileSystem_ptr mounted, UnreadMounts unread,
                                  CResultsString& results,
                                  const std::vector<std::string>* levelsMissing) {
  CF::FileManager::MountSequence_var mounts;
  if (fileManager.getMounts(mounts.out(), results) == 0)
    return FileManagerInterface::lists(mounts.in(), mountPoint, mounted) &&
           (levelsMissing == nullptr ||
            levelsMissingBelow(mounts.in(), mountPoint, results).size() >= levelsMissing->size());
  if (unread == UnreadMounts::listed) {
    results << CLogMsg::WRN << "Whether the FileManager still lists " << mountPoint
            << " is not known, as its getMounts() did not return: it is taken as listed.\n";
    return true;
  }
  // Taken as gone, the way it was asked to go; what may be left is the operator's to know.
  results << CLogMsg::WRN
          << "The FileManager's mounts could not be read (its getMounts() did not return): "
          << mountPoint << " may be left mounted.\n";
  return false;
}

std::vector<std::string> FileSystemBase::levelsMissingBelow(
    const CF::FileManager::MountSequence& mounts, const std::string& mountPoint,
    CResultsString& results) {
  std::string owner;
  CF::FileSystem_ptr ownerFileSystem = ownerOf(mounts, mountPoint, owner);
  std::vector<std::string> missing;
  if (CORBA::is_nil(ownerFileSystem)) return missing;
  const std::size_t ownerLength = owner == "/" ? 0 : owner.size();
  for (std::string level = mountPoint; level.size() > ownerLength + 1;
       level.erase(level.rfind('/'))) {
    try {
      if (ownerFileSystem->exists(below(owner, level).c_str())) break;
    } catch (const CORBA::Exception& raised) {
      results << CLogMsg::WRN << "Whether the file system mounted at " << owner << " holds "
              << level << " is not known (exists met " << raised._name()
              << "): it is taken as held.\n";
      break;
    }
    missing.push_back(level);
  }
  return missing;
}

bool FileSystemBase::wentAndCameBack(FileManagerInterface& fileManager,
                                     const std::string& mountPoint, CF::FileSystem_ptr mounted,
                                     const std::string& directory, CResultsString& results) {
  if (CORBA::is_nil(mounted) || mountPoint == "/" ||
      directory.compare(0, mountPoint.size() + 1, mountPoint + "/") != 0)
    return false;
  try {
    if (!mounted->exists(directory.substr(mountPoint.size()).c_str())) return false;
  } catch (const CORBA::Exception& raised) {
    // An unanswered look leaves the check without a verdict; a refused one gives no sign.
    CommunicationWatch::note(raised);
    results << CLogMsg::WRN << "Whether the file system mounted at " << mountPoint << " holds "
            << directory << " is not known (exists met " << raised._name() << ").\n";
    return false;
  }
  bool found = false;
  return fileManager.exists(directory, found, results) == 0 && found;
}

void FileSystemBase::cameBackWarning(const std::string& name, const std::string& held,
                                     FileUtility::Miss miss, const std::string& mountPoint,
                                     CResultsString& results) {
  // What the FileManager did first and then, by what it was asked (FileUtility::Miss's order). The
  // line names the call: a single wrong answer of it reads the same as the mount's going.
  static const char* const kWords[][2] = {{"answered exists() false for", "found it"},
                                          {"answered exists() false for", "found it"},
                                          {"refused to create", "created it"},
                                          {"refused mkdir() of", "made it"},
                                          {"refused to remove", "removed it"},
                                          {"refused to open", "opened it"},
                                          {"refused to copy", "copied it"}};
  static_assert(std::size(kWords) == static_cast<std::size_t>(FileUtility::Miss::copyRefused) + 1,
                "a pair of words for every miss");
  const char* const* words = kWords[static_cast<int>(miss)];
  results << CLogMsg::WRN << "The FileManager " << words[0] << " \"" << name << "\"";
  if (held != name) results << " in \"" << held << "\"";
  results << ", which the file system mounted at " << mountPoint << " holds, and then " << words[1]
          << ": the mount went and came back meanwhile (another client's doing).\n";
}

bool FileSystemBase::cameBackFor(FileManagerInterface& fileManager, const std::string& mountPoint,
                                 CF::FileSystem_ptr mounted, const std::string& name,
                                 FileUtility::Miss miss, const std::function<bool()>& again,
                                 CResultsString& results) {
  using Miss = FileUtility::Miss;
  // What the mounted file system is asked about: what was missed or refused itself, or the
  // directory the refused call made its file or directory in.
  std::string held = name;
  bool cameBack = false;
  switch (miss) {
    case Miss::file:
    case Miss::directory:
      cameBack = wentAndCameBack(fileManager, mountPoint, mounted, name, results);
      break;
    case Miss::removeRefused:
    case Miss::openRefused:
    case Miss::copyRefused:
      cameBack = wentAndCameBack(fileManager, mountPoint, mounted, name, results) && again();
      break;
    case Miss::mkdirRefused:
      // Refused for a directory that is there: a look before it missed the directory. It is
      // made again once removed, which a FileManager that makes a directory and then refuses
      // the mkdir does not.
      if (wentAndCameBack(fileManager, mountPoint, mounted, name, results)) {
        cameBack = FileUtility::removeEmptyDirectory(fileManager, name, results) && again();
        break;
      }
      [[fallthrough]];
    case Miss::createRefused:
      held = name.substr(0, name.rfind('/'));
      cameBack = wentAndCameBack(fileManager, mountPoint, mounted, held, results) && again();
      break;
  }
  if (cameBack) cameBackWarning(name, held, miss, mountPoint, results);
  return cameBack;
}

void FileSystemBase::removeMadeWhileGone(const CF::FileManager::MountSequence& mounts,
                                         const std::string& mountPoint,
                                         const std::vector<std::string>& levelsMissing,
                                         CResultsString& results) {
  std::string owner;
  CF::FileSystem_ptr ownerFileSystem = ownerOf(mounts, mountPoint, owner);
  if (levelsMissing.empty() || CORBA::is_nil(ownerFileSystem)) return;
  const std::string& highest = levelsMissing.back();
  FileSystemInterface fileSystem;
  if (fileSystem.initializeInterface(CF::FileSystem::_duplicate(ownerFileSystem), results) != 0)
    return;
  bool found = false;
  if (fileSystem.exists(below(owner, highest), found, results) == 0 && !found) return;
  if (FileUtility::removeTree(fileSystem, below(owner, highest)))
    results << CLogMsg::INF << "Removed " << highest << " from the file system mounted at "
            << owner << ", made there while the mount had gone.\n";
  else
    results << CLogMsg::WRN << highest << " may be left on the file system mounted at " << owner
            << ", made there while the mount had gone.\n";
}
