#pragma once
// The files loaded into one device: each name given to `load` with its copy in
// the device's load directory and a count of loads not yet unloaded. A file is
// executed and unloaded by the name it was loaded by, and by no other. Every
// copy gets a file name of its own, so two loaded paths with the same last
// component never share one.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace simradio {

class LoadedFiles {
 public:
  enum class Unload { NotLoaded, StillLoaded, Removed };

  explicit LoadedFiles(std::string directory);
  ~LoadedFiles();

  // The name itself when it is loaded; nothing otherwise.
  std::optional<std::string> find(const std::string& name) const;
  // One more load of a file already loaded; false when it is not.
  bool addLoad(const std::string& name);
  // The first load: writes the copy. Throws std::runtime_error when it cannot.
  void store(const std::string& name, const std::vector<std::uint8_t>& content);
  // keepCopy: the last unload forgets the load but keeps the copy, which localPath still finds.
  Unload unload(const std::string& name, bool keepCopy = false);
  std::optional<std::string> localPath(const std::string& name) const;
  // Each loaded file with its count of loads, "<name>x<count>", for the radio's holdings.
  std::vector<std::string> names() const;
  // Removes every copy; the load directory stays.
  void clear();

 private:
  struct Entry {
    std::string localPath;
    unsigned count = 0;
  };
  std::optional<std::string> findLocked(const std::string& name) const;

  const std::string directory_;
  mutable std::mutex mutex_;
  std::map<std::string, Entry> files_;
  std::map<std::string, Entry> kept_;  // unloaded, their copies kept
  unsigned long next_ = 1;
};

}  // namespace simradio
