#pragma once
// The directory of the station's host into which a pseudo device loads files. It is a directory
// the device made itself, under the installation directory and named after the device's label;
// the device puts a file of its own there for each name it loads, and deletes only those.
#include <string>

class CResultsString;

class DeviceLoadDirectory {
 public:
  struct CreateError {
    std::string message;
  };

  DeviceLoadDirectory() = default;
  // Raises CreateError with the text for the creator's exception. A label with "/" or ".." is
  // refused; an empty one takes the default label's name.
  DeviceLoadDirectory(const std::string& label, CResultsString& results);

  bool exists() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // A path for the next loaded copy of `lastComponent`, never one in use.
  std::string newFilePath(const std::string& lastComponent);
  // Removes the directory, which holds only what remains of the device's own files; what cannot
  // be removed is told at WRN.
  void remove(CResultsString& results) const;

 private:
  std::string path_;
  unsigned long nextFile_ = 1;
};
