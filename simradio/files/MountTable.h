#pragma once
// The FileManager's mounts in the order they were made, and the choice of the
// mount that owns a path: the longest mount point that is a prefix of the path
// on a '/' boundary. Not locked; its owner locks.
#include <optional>
#include <string>
#include <vector>

#include "CF.hh"

namespace simradio {

class MountTable {
 public:
  enum class Match {
    LongestOnBoundary,
    ShortestOnBoundary,
    LongestWithoutBoundary,  // as LongestOnBoundary, but "/data" also owns "/database/x"
  };

  struct Mount {
    std::string mountPoint;
    CF::FileSystem_var fs;
  };

  struct Route {
    std::string mountPoint;
    CF::FileSystem_var fs;
    std::string remainder;  // the path as the mounted file system sees it
  };

  void add(const std::string& mountPoint, CF::FileSystem_ptr fs);
  bool remove(const std::string& mountPoint);
  bool contains(const std::string& mountPoint) const;
  const std::vector<Mount>& mounts() const { return mounts_; }

  std::optional<Route> route(const std::string& path, Match match = Match::LongestOnBoundary) const;

  static bool covers(const std::string& mountPoint, const std::string& path);

 private:
  std::vector<Mount> mounts_;
};

}  // namespace simradio
