#pragma once
// The host directory behind one of the radio's file systems. Every path the file
// system sees maps below it; a symbolic link on the way is never followed, so a
// link planted in the directory cannot lead a caller out of it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace simradio {

class Sandbox {
 public:
  // Creates the directory (and its parents) when it is missing.
  explicit Sandbox(const std::string& root);

  const std::string& root() const { return root_; }

  // The host path of `components` (already checked: no "." or ".."), or nothing
  // when an existing component on the way is a symbolic link.
  std::optional<std::string> hostPath(const std::vector<std::string>& components) const;

  // Octets held by the regular files below the root.
  std::uint64_t bytesUsed() const;

 private:
  std::string root_;
};

}  // namespace simradio
