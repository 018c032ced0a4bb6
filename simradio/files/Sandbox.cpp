/*
 * Turns path components into host paths under a canonical root and adds up the space used there.
 * The constructor fixes the root once; both queries look at the disk afresh on each call.
 */
#include "files/Sandbox.h"

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace simradio {

namespace fs = std::filesystem;

Sandbox::Sandbox(const std::string& root) {
  std::error_code error;
  fs::create_directories(root, error);
  // This call overwrites the error of the one above, so what decides is whether the root can be
  // resolved.
  const fs::path canonical = fs::canonical(root, error);
  if (error)
    throw std::runtime_error("cannot use \"" + root +
                             "\" as a file system root: " + error.message());
  root_ = canonical.string();
}

std::optional<std::string> Sandbox::hostPath(const std::vector<std::string>& components) const {
  std::string path = root_;
  bool checking = true;
  for (const std::string& component : components) {
    path += '/';
    path += component;
    if (!checking) continue;
    struct stat info {};
    // lstat describes a link itself; stat would describe its target, and the link test below would
    // never match.
    if (::lstat(path.c_str(), &info) != 0) {
      checking = false;  // nothing exists below a missing component
      continue;
    }
    if (S_ISLNK(info.st_mode)) return std::nullopt;
  }
  return path;
}

std::uint64_t Sandbox::bytesUsed() const {
  std::uint64_t total = 0;
  std::error_code error;
  fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::error_code entryError;
    // is_regular_file follows links, so the second test is what keeps a link to a file uncounted.
    if (it->is_regular_file(entryError) && !it->is_symlink(entryError)) {
      const auto size = it->file_size(entryError);
      if (!entryError) total += size;
    }
  }
  return total;
}

}  // namespace simradio
