/*
 * Keeps the copies of files loaded into a device on disk, with a count of loads for each name. A
 * first load goes through store and later ones through addLoad; unload counts down until the entry
 * leaves files_, its copy either deleted or handed over to kept_. The public methods hold mutex_
 * for their whole body, and clear, which the destructor also runs, deletes the copies of both
 * maps.
 */
#include "devices/LoadedFiles.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace simradio {

namespace {

std::string baseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only characters that cannot lead out of the load directory.
std::string safeName(const std::string& name) {
  // "a b:c.bin" becomes "a_b_c.bin". A name of dots alone passes unchanged, but store puts a
  // number and a dash before it, so it cannot name a parent directory.
  std::string out;
  for (char c : name)
    out +=
        (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-') ? c : '_';
  return out;
}

}  // namespace

LoadedFiles::LoadedFiles(std::string directory) : directory_(std::move(directory)) {
  fs::create_directories(directory_);
}

LoadedFiles::~LoadedFiles() { clear(); }

// The caller must hold mutex_. It is not recursive, so unload and localPath have to call this and
// not find.
std::optional<std::string> LoadedFiles::findLocked(const std::string& name) const {
  if (files_.count(name)) return name;
  return std::nullopt;
}

std::optional<std::string> LoadedFiles::find(const std::string& name) const {
  std::lock_guard<std::mutex> guard(mutex_);
  return findLocked(name);
}

bool LoadedFiles::addLoad(const std::string& name) {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = files_.find(name);
  if (it == files_.end()) return false;
  ++it->second.count;
  return true;
}

void LoadedFiles::store(const std::string& name, const std::vector<std::uint8_t>& content) {
  std::lock_guard<std::mutex> guard(mutex_);
  // Loading "/a/x.bin" and then "/b/x.bin" as the first two files gives "1-x.bin" and "2-x.bin".
  const std::string path =
      (fs::path(directory_) / (std::to_string(next_++) + "-" + safeName(baseName(name)))).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(content.data()),
            static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffer, so the test below also catches a write that fails only now, as on
  // a full disk. The partial copy is then removed and no entry is made.
  out.close();
  if (!out) {
    std::error_code ignored;
    fs::remove(path, ignored);
    throw std::runtime_error("cannot write the loaded copy " + path);
  }
  files_[name] = Entry{path, 1};
}

LoadedFiles::Unload LoadedFiles::unload(const std::string& name, bool keepCopy) {
  std::lock_guard<std::mutex> guard(mutex_);
  auto key = findLocked(name);
  if (!key) return Unload::NotLoaded;
  auto it = files_.find(*key);
  if (--it->second.count > 0) return Unload::StillLoaded;
  if (keepCopy) {
    kept_[it->first] = it->second;
  } else {
    std::error_code ignored;
    fs::remove(it->second.localPath, ignored);
  }
  files_.erase(it);
  return Unload::Removed;
}

std::optional<std::string> LoadedFiles::localPath(const std::string& name) const {
  std::lock_guard<std::mutex> guard(mutex_);
  // A current load comes before a kept copy of the same name.
  if (auto key = findLocked(name)) return files_.at(*key).localPath;
  auto kept = kept_.find(name);
  if (kept != kept_.end()) return kept->second.localPath;
  return std::nullopt;
}

std::vector<std::string> LoadedFiles::names() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> out;
  for (const auto& [key, entry] : files_) out.push_back(key + "x" + std::to_string(entry.count));
  return out;
}

void LoadedFiles::clear() {
  std::lock_guard<std::mutex> guard(mutex_);
  for (const auto* files : {&files_, &kept_})
    for (const auto& [key, entry] : *files) {
      std::error_code ignored;
      fs::remove(entry.localPath, ignored);
    }
  files_.clear();
  kept_.clear();
}

}  // namespace simradio
