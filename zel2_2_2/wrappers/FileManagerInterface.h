#pragma once
// Wrapper of the domain's CF::FileManager. A FileManager is a FileSystem: the FileSystemInterface
// base is initialised on the same object, so a test calls list, exists, mkdir, ... on the wrapper
// and the FileManager hands each call to the file system mounted under the path. Its own
// operations work whenever a FileManager reference is held, whatever the initialised flag says,
// and it can find the domain's FileManager by itself and hand over the file system mounted at a
// mount point as an initialised FileSystemInterface.
#include <cstdint>
#include <functional>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/CommunicationWatch.h"
#include "wrappers/FileSystemInterface.h"

class FileManagerInterface : public FileSystemInterface {
 public:
  FileManagerInterface();
  // Initialise at once; the caller keeps its reference. Without results the lines go to the log
  // through results of the wrapper's own, and a nil reference writes nothing.
  FileManagerInterface(CF::FileManager_ptr fileManager, CResultsString& results);
  explicit FileManagerInterface(CF::FileManager_ptr fileManager);

  // The caller keeps its reference; the wrapper holds its own duplicate. 0, 0x20004 for a nil
  // reference, or the FileSystem part's code.
  uint32_t initializeInterface(CF::FileManager_ptr fileManager, CResultsString& results);
  // Finds the domain's FileManager through the DomainManager and initialises with it; the read of
  // the fileMgr attribute is reported as secondary requirement SCA210.
  uint32_t initializeInterface(CResultsString& results);
  // Also drops the FileManager reference; the FileSystem part keeps its own.
  void uninitialize(CResultsString& results);
  bool isInitialized() const;
  // A duplicate of the held reference (nil when none is held); the caller releases it.
  CF::FileManager_ptr getFileManager() const;
  using FileSystemInterface::getFileSystem;

  // The mount table; the caller owns it.
  uint32_t getMounts(CF::FileManager::MountSequence_out mounts, CResultsString& results);
  // Takes the file system reference over; a nil one is passed on for the FileManager to refuse.
  uint32_t mount(CF::FileSystem_var fileSystem, const std::string& mountPoint,
                 CResultsString& results);
  // The worker form: the error number and message of an InvalidFileName, CF_NOTSET and "" after
  // any other answer of the FileManager.
  uint32_t mount(CF::FileSystem_var fileSystem, const std::string& mountPoint,
                 CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t unmount(const std::string& mountPoint, CResultsString& results);

  // A mount point as getMounts listed it, in the absolute form the paths below it take: a
  // FileManager that lists one without its leading '/' (which fails the getMounts test alone)
  // still holds the mount at the absolute name. With results, a WRN line says so.
  static std::string absoluteMountPoint(const char* listed, CResultsString* results = nullptr);
  // Whether a mount point getMounts listed is this one: the same name, or the same without its
  // leading '/' (with results, a WRN line says so).
  static bool isMountPoint(const char* listed, const std::string& mountPoint,
                           CResultsString* results = nullptr);

  // Whether the table lists a mount point twice or a nil file system, which no FileManager may,
  // whoever mounted what: an ERR line names the entry.
  static bool tableAmiss(const CF::FileManager::MountSequence& mounts, CResultsString& results);

  // Whether the mounts hold a mount at mountPoint (isMountPoint), and, when mounted is given, of
  // that file system: another client may unmount what it mounted, or mount another in its place.
  // A file system that cannot say whether it is the same is taken as the same.
  static bool lists(const CF::FileManager::MountSequence& mounts, const std::string& mountPoint,
                    CF::FileSystem_ptr mounted = CF::FileSystem::_nil());

  // Whether a mount's mount point is this one (isMountPoint); getMounts is reported as secondary
  // requirement OE0580.
  bool isMounted(const std::string& mountPoint, CResultsString& results);
  // Initialises fileSystem with the file system mounted at mountPoint (isMountPoint): 0, or the
  // code with
  // which fileSystem refused it; 0x20065 (and fileSystem uninitialised) when nothing is mounted
  // there. getMounts is reported as secondary requirement OE0580.
  uint32_t getFileSystem(const std::string& mountPoint, FileSystemInterface& fileSystem,
                         CResultsString& results);
  // The same, with the mount table getMounts answered handed to judge (with the watch of that
  // call) before the file system is taken: a caller that knows what the table must hold judges it.
  using MountTableJudge = std::function<void(const CF::FileManager::MountSequence& mounts,
                                             const CommunicationWatch& read)>;
  uint32_t getFileSystem(const std::string& mountPoint, FileSystemInterface& fileSystem,
                         const MountTableJudge& judge, CResultsString& results);

 private:
  uint32_t take(CF::FileManager_ptr fileManager, CLogMsg::ELevel successLevel,
                CResultsString& results);
  // getMounts with its outcome reported as OE0580; a table listing a mount point twice or a nil
  // file system (tableAmiss) fails it.
  uint32_t getMountsReported(CF::FileManager::MountSequence_var& mounts, CResultsString& results);

  CF::FileManager_var fileManager_;
  bool initialized_ = false;
};
