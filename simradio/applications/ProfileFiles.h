#pragma once
// The files of an application's profile, read through the domain's FileManager (or any CF
// FileSystem), with the path rules profiles use: a localfile name is relative to the directory of
// the file that names it, unless it is absolute.
#include <stdexcept>
#include <string>

#include "CF.hh"

namespace simradio {

class ProfileFiles {
 public:
  // The file does not exist on the file system.
  struct Missing : std::runtime_error {
    explicit Missing(const std::string& path) : std::runtime_error(path), path(path) {}
    std::string path;
  };
  // The file system refused or failed while the file was read.
  struct Unreadable : std::runtime_error {
    Unreadable(const std::string& path, const std::string& why)
        : std::runtime_error(path + ": " + why), path(path) {}
    std::string path;
  };

  explicit ProfileFiles(CF::FileSystem_ptr fileSystem);

  bool exists(const std::string& path) const;
  // The whole file; Missing or Unreadable otherwise.
  std::string read(const std::string& path) const;

  static std::string directoryOf(const std::string& path);
  // `name` relative to `directory`, "." and ".." steps resolved.
  static std::string resolve(const std::string& directory, const std::string& name);

 private:
  CF::FileSystem_var fileSystem_;
};

}  // namespace simradio
