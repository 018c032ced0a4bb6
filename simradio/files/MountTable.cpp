/*
 * Holds the mounted file systems in a list and picks the one that serves a path. route() scans the
 * list once, keeps the best owner by length of mount point, and returns its reference with the
 * rest of the path.
 */
#include "files/MountTable.h"

#include <algorithm>

namespace simradio {

void MountTable::add(const std::string& mountPoint, CF::FileSystem_ptr fs) {
  mounts_.push_back({mountPoint, CF::FileSystem::_duplicate(fs)});
}

bool MountTable::remove(const std::string& mountPoint) {
  auto it = std::find_if(mounts_.begin(), mounts_.end(),
                         [&](const Mount& m) { return m.mountPoint == mountPoint; });
  if (it == mounts_.end()) return false;
  mounts_.erase(it);
  return true;
}

bool MountTable::contains(const std::string& mountPoint) const {
  return std::any_of(mounts_.begin(), mounts_.end(),
                     [&](const Mount& m) { return m.mountPoint == mountPoint; });
}

bool MountTable::covers(const std::string& mountPoint, const std::string& path) {
  // The root needs its own case: in "/x" the character after the prefix is 'x', not '/', so the
  // boundary test below would refuse it.
  if (mountPoint == "/") return !path.empty() && path[0] == '/';
  if (path.compare(0, mountPoint.size(), mountPoint) != 0) return false;
  return path.size() == mountPoint.size() || path[mountPoint.size()] == '/';
}

std::optional<MountTable::Route> MountTable::route(const std::string& path, Match match) const {
  const Mount* chosen = nullptr;
  for (const Mount& m : mounts_) {
    const bool owns = match == Match::LongestWithoutBoundary
                          ? path.compare(0, m.mountPoint.size(), m.mountPoint) == 0
                          : covers(m.mountPoint, path);
    if (!owns) continue;
    // Both comparisons are strict, so of two equal lengths the earlier mount stays.
    const bool better = !chosen || (match == Match::ShortestOnBoundary
                                        ? m.mountPoint.size() < chosen->mountPoint.size()
                                        : m.mountPoint.size() > chosen->mountPoint.size());
    if (better) chosen = &m;
  }
  if (!chosen) return std::nullopt;
  // With "/" and "/data" mounted, "/data/x" reaches "/data" as "/x", or under ShortestOnBoundary
  // reaches "/" unchanged; "/data" itself leaves nothing and becomes "/".
  std::string remainder = chosen->mountPoint == "/" ? path : path.substr(chosen->mountPoint.size());
  if (remainder.empty()) remainder = "/";
  return Route{chosen->mountPoint, chosen->fs, remainder};
}

}  // namespace simradio
