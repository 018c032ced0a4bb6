#pragma once
// The CF::FileManager: a table of mounted file systems, each call handed to the
// file system of the longest mount point that owns its path, with the mount point
// taken off. A CF::FileException from a mounted file system reaches the caller
// unchanged. The lock guards the table only; it is never held across a call to a
// mounted file system, which may be a remote object calling back into us.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "CF.hh"
#include "files/MountTable.h"

namespace simradio {

class FileManager_i : public virtual POA_CF::FileManager {
 public:
  explicit FileManager_i(PortableServer::POA_ptr poa);

  void mount(const char* mountPoint, CF::FileSystem_ptr file_System) override;
  void unmount(const char* mountPoint) override;
  CF::FileManager::MountSequence* getMounts() override;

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
  // False when the name is to be dropped silently; raises InvalidFileName
  // for a name the FileManager refuses itself.
  bool accepted(const std::string& name, bool pattern) const;
  // otherClientAway: the path as the table routes it, without the other client's mount a fault
  // lists.
  std::optional<MountTable::Route> route(const std::string& path,
                                         bool otherClientAway = false) const;
  // Under the other-client-away faults the other client's mount is listed; whether this call
  // below /otherClient is the one that comes while the mount is away. A mkdir is only counted: the
  // faults place an exists after it.
  static bool otherClientListed();
  enum class Call { exists, create, mkdir, copy, remove, open };
  bool otherClientAwayNow(const std::string& path, Call call) const;
  MountTable::Route routeOrRefuse(const std::string& path, bool otherClientAway = false) const;
  std::vector<MountTable::Mount> mountsCopy() const;
  // Under its fault, the first two device managers' mounts with each other's file system.
  static void swapManagerMounts(std::vector<MountTable::Mount>& mounts);
  // The name as the FileManager takes it: under its fault, one without a leading '/' as the same
  // name below "/".
  static std::string taken(const char* name);

  PortableServer::POA_var poa_;
  mutable std::mutex mutex_;
  MountTable table_;
  // Where the faults list another client's mount that is not in the table.
  static constexpr const char* kOtherClientMountPoint = "/otherClient";
  // The mount whose file system stands in for the other client's own under the other-client-away
  // faults.
  static constexpr const char* kDataMountPoint = "/data";
  // The fault's switching under which /otherClient was last listed.
  std::atomic<unsigned long> otherClientListedAt_{0};
  // The switching of otherClientUnmountsAtStep under which a call below /otherClient came.
  mutable std::atomic<unsigned long> otherClientGoneAt_{0};
  // The calls below /otherClient under the other-client-away faults, since a fault was last
  // switched on.
  struct AwayCounts {
    unsigned long switching = 0;
    unsigned exists = 0;
    unsigned creates = 0;
    unsigned mkdirs = 0;
    unsigned copies = 0;
    unsigned removes = 0;
    unsigned opens = 0;
    unsigned queries = 0;
    // The exists since the first create, mkdir and copy.
    unsigned existsAfterCreate = 0;
    unsigned existsAfterMkdir = 0;
    unsigned existsAfterCopy = 0;
  };
  // The other client's mount as the away faults list it: the file system mounted at /data, seen
  // at /otherClient as well.
  static void addOtherClientView(std::vector<MountTable::Mount>& mounts);
  // Whether this query, under the other-client-away faults, comes while /otherClient is away.
  bool otherClientAwayAtQuery() const;
  // Under otherClientMountFlickers, whether the other client's mount is there now; a getMounts
  // (reading) mounts or unmounts it first, in turn, from the first since the fault was switched
  // on.
  bool otherClientFlickeringMounted(bool reading);
  std::atomic<unsigned long> flickerAt_{0};
  std::atomic<unsigned> flickerReads_{0};
  // Under otherClientSwapsMountFileSystem, the other client's mount whose file system a getMounts
  // (reading) swaps first, from the first mount's to the latest's and back; query sums the one
  // the last read left mounted.
  static constexpr const char* kSwappedMountPoint = "/elsewhere";
  void addSwappedMount(std::vector<MountTable::Mount>& mounts, bool reading);
  std::atomic<unsigned> swappedMountReads_{0};
  // Under the drop-latest-mount faults, the mount a client made last while one was on, until an
  // answer of getMounts lists it and it goes; under mutex_.
  std::string droppedOnceListed_;
  int listingsBeforeDrop_ = 1;
  // The list faults that bend the kinds and names of what a list found.
  static void listFaults(const std::string& pattern, CF::FileSystem::FileInformationSequence& found);
  mutable std::mutex awayMutex_;
  mutable AwayCounts away_;
  // managerExistsMissesEveryOther's calls by path, managerCreateRefusedBelowData's creates and the
  // copy faults' copies below /data, since a
  // fault was last switched on (the switching they are of), under mutex_: each run of a test meets
  // the fault as the first did.
  void countFaultCallsSinceSwitching();
  unsigned long faultCallsAt_ = 0;
  std::map<std::string, unsigned> existsCalls_;
  unsigned createsBelowData_ = 0;
  unsigned copiesBelowData_ = 0;
  unsigned copiesOntoFileBelowData_ = 0;
  unsigned opensBelowData_ = 0;
  // The faults that act after a refusal: the path below /data last refused under a fault (a
  // copy: its destination; an open: its file), until an exists of it meets its fault, and the file
  // an open was refused for.
  std::string refusedBelowData_;
  std::string openRefused_;
  // Takes mutex_: whether this call is the first of calls since a fault was switched on, which is
  // to be refused; its path, refused, is then noted for the faults that act after a refusal.
  bool refusesFirst(unsigned& calls, const std::string& refused);
  // Under the exists faults after a refusal: raises when the path is the one refused.
  void existsAfterRefusal(const std::string& path);
  // Under the faults that open another file after a refusal, for a file whose open was refused:
  // another plain file in its directory, or a copy of it made at the mount's root (to be removed
  // once open); none when there is no such file.
  struct OtherFile {
    std::string path;
    bool made = false;
  };
  std::optional<OtherFile> otherFileFor(const std::string& path, const MountTable::Route& target);
};

}  // namespace simradio
