#pragma once
// The real side of the station's file system: where a file-system name lands on the host, and
// the host operations behind the CF::FileSystem calls. A name never reaches outside the root,
// neither by ".." nor through a symbolic link, and the station's own entries (its XML files,
// logs, reports, settings, help and plug-ins) cannot be changed through it.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CF.hh"

class CResultsString;

class HostFileSystem {
 public:
  struct VolumeFigures {
    uint64_t size = 0;
    uint64_t available = 0;
  };

  // root: an existing absolute directory in its normal form. trace: the switch of the standard
  // output trace, owned by the caller and read at each line.
  HostFileSystem(std::string root, const std::atomic<bool>& trace);

  const std::string& root() const { return root_; }
  // For a name that passed the name rules. Raises CF::InvalidFileName.
  std::string toHostPath(const std::string& name) const;
  // Raises CF::FileException (CF_EACCES) for the root itself and the station's own entries.
  void checkWritable(const std::string& hostPath) const;

  bool exists(const std::string& hostPath) const;
  void remove(const std::string& hostPath) const;
  void copy(const std::string& source, const std::string& destination) const;
  CF::FileSystem::FileInformationSequence* list(const std::string& pattern) const;
  // The stream is read-write and new; the file must not exist (an exclusive create).
  FILE* create(const std::string& hostPath) const;
  // Read-only, or opened for appending: every write goes to the end and the stream cannot be read.
  FILE* open(const std::string& hostPath, bool readOnly) const;
  void mkdir(const std::string& hostPath) const;
  // With remove false the tree is checked and reported but nothing is removed.
  void rmdir(const std::string& hostPath, bool remove, CResultsString& results) const;
  VolumeFigures volumeFigures() const;

 private:
  void trace(const std::string& line) const;
  // The path with every symbolic link of its existing part resolved; empty when that cannot be
  // done.
  std::string resolved(const std::string& hostPath) const;
  bool insideRoot(const std::string& resolvedPath) const;
  void copyHostFile(const std::string& source, const std::string& destination) const;
  void copyFoldersRecursively(const std::string& source, const std::string& destination) const;
  void recursiveMkdir(const std::string& path) const;
  bool recursiveRmdir(const std::string& directory, std::vector<std::string>& found) const;
  CF::FileSystem::FileInformationType fileInformation(const std::string& directory,
                                                      const std::string& name) const;

  const std::string root_;
  const std::atomic<bool>& trace_;
};
