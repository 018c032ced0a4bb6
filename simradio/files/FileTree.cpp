/*
 * Walks a host directory and reports how it differs from an earlier walk. markStart keeps one walk
 * in start_, and holdings compares a fresh one against it; until markStart has run, everything
 * found counts as new. Both walk before taking the mutex, which guards start_ alone.
 */
#include "files/FileTree.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace simradio {

FileTree::FileTree(std::string hostRoot, std::string shownAs)
    : hostRoot_(std::move(hostRoot)), shownAs_(std::move(shownAs)) {}

std::set<std::string> FileTree::entries() const {
  std::set<std::string> found;
  std::error_code error;
  fs::recursive_directory_iterator it(hostRoot_, fs::directory_options::skip_permission_denied,
                                      error);
  // A file removed while the tree is walked ends the walk early; what was seen stands.
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    // Under a root \"/r\", the directory \"/r/a\" becomes \"/a/\" and the file \"/r/b\" becomes
    // \"/b\". Since the slash is part of the entry, a file replaced by a directory of the same
    // name is reported twice, as new and as removed.
    const std::string path = "/" + it->path().lexically_relative(hostRoot_).generic_string();
    std::error_code notThere;
    found.insert(it->is_directory(notThere) ? path + "/" : path);
  }
  return found;
}

void FileTree::markStart() {
  std::set<std::string> now = entries();
  std::lock_guard<std::mutex> guard(mutex_);
  start_ = std::move(now);
}

std::vector<std::string> FileTree::holdings() const {
  const std::set<std::string> now = entries();
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> out;
  auto shown = [this](const std::string& path) {
    return shownAs_ + (path.back() == '/' ? path.substr(0, path.size() - 1) : path);
  };
  for (const auto& path : now)
    if (start_.count(path) == 0)
      out.push_back((path.back() == '/' ? "directory=" : "file=") + shown(path));
  for (const auto& path : start_)
    if (now.count(path) == 0) out.push_back("removed=" + shown(path));
  return out;
}

}  // namespace simradio
