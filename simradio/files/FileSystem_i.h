#pragma once
// A CF::FileSystem over a sandbox directory of the host, following SCA rules
// rather than the host's: SCA names, 1024-character paths counted on the path
// this file system sees, open files that can be removed, a capacity that no
// write or copy passes (SIZE and AVAILABLE_SPACE answer against it), sorted
// listings.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "CF.hh"
#include "files/Sandbox.h"

namespace simradio {

class FileSpace;
class OpenFiles;

class FileSystem_i : public virtual POA_CF::FileSystem {
 public:
  static constexpr std::size_t kMaxPathLength = 1024;

  // Files are activated in `poa`; they are closed and ended with the file
  // system, or by closeAllFiles.
  FileSystem_i(PortableServer::POA_ptr poa, const std::string& rootDirectory,
               CORBA::ULongLong capacity);
  ~FileSystem_i() override;

  void closeAllFiles();
  const std::string& rootDirectory() const { return sandbox_.root(); }

  void remove(const char* fileName) override;
  void copy(const char* sourceFileName, const char* destinationFileName) override;
  CORBA::Boolean exists(const char* fileName) override;
  CF::FileSystem::FileInformationSequence* list(const char* pattern) override;
  CF::File_ptr create(const char* fileName) override;
  CF::File_ptr open(const char* fileName, CORBA::Boolean read_Only) override;
  void mkdir(const char* directoryName) override;
  void rmdir(const char* directoryName) override;
  void query(CF::Properties& fileSystemProperties) override;

  PortableServer::POA_ptr _default_POA() override;
  // Every call a client makes passes here first.
  CORBA::Boolean _dispatch(omniCallHandle& handle) override;

 private:
  // The components of `name` under the name rules; raises InvalidFileName. making: the call makes
  // what it names (create, mkdir, copy).
  std::vector<std::string> components(const std::string& name, bool pattern,
                                      bool making = false) const;
  // The host path of `name`; raises FileException where a link would be followed.
  std::string hostPath(const std::vector<std::string>& components, const std::string& name) const;

  // Under its fault, what an aborted run of a file test left, made once each time the fault is
  // switched on, before the first call that names a file.
  void plantLeftoverOfAbortedRun() const;
  // Under its faults, a removal takes effect `late` after remove returned: the file goes once a
  // call that names a file comes after that, and only while its name still leads to the same file.
  void removeLate(const std::string& hostPath,
                  std::chrono::steady_clock::duration late = std::chrono::seconds(1));
  void removeWhatIsDue() const;
  // The octets another writer of the disk holds under its faults, by the AVAILABLE_SPACE answers
  // given since the fault was switched on: all but the third, or every other one.
  CORBA::ULongLong otherWritersOctets();

  PortableServer::POA_var poa_;
  Sandbox sandbox_;
  std::shared_ptr<FileSpace> space_;
  std::shared_ptr<OpenFiles> openFiles_;
  mutable std::atomic<unsigned long> leftoverPlantedAt_{0};
  std::atomic<unsigned long> spaceAnswersSince_{0};
  std::atomic<unsigned> spaceAnswers_{0};
  struct LateRemoval {
    std::string hostPath;
    dev_t device;
    ino_t inode;
    std::chrono::steady_clock::time_point due;
  };
  // The host paths remove and rmdir took away, for the faults that still answer them there.
  std::mutex removedFilesMutex_;
  std::set<std::string> removedFiles_;
  std::set<std::string> removedDirectories_;
  mutable std::mutex lateRemovalsMutex_;
  mutable std::vector<LateRemoval> lateRemovals_;
  // The File a new descriptor is opened as: activated, registered, its reference.
  CF::File_ptr opened(int descriptor, const std::string& fileName, const std::string& hostPath,
                      bool readOnly, CORBA::ULong pointer);
};

}  // namespace simradio
