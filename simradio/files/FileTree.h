#pragma once
// What the files and directories of one of the radio's file systems are now against what they were
// at its start, for the radio's holdings: a file or directory a client left, or one of the
// radio's own that a client removed.
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace simradio {

class FileTree {
 public:
  // shownAs: the path the file system's root has for an operator ("/data", "" for the root).
  FileTree(std::string hostRoot, std::string shownAs);

  // What the file system holds now is its start.
  void markStart();
  // "file=<path>" and "directory=<path>" for each one there now but not at the start,
  // "removed=<path>" for each one there at the start but not now.
  std::vector<std::string> holdings() const;

 private:
  // Every path below the root, a directory's ending in '/'.
  std::set<std::string> entries() const;

  const std::string hostRoot_;
  const std::string shownAs_;
  mutable std::mutex mutex_;
  std::set<std::string> start_;
};

}  // namespace simradio
