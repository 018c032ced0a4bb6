#pragma once
// A directory of its own under the system's temporary directory, removed with everything in it.
#include <string>

class TempDirectory {
 public:
  // Throws std::runtime_error when the directory cannot be made: a test never works on an empty or
  // stale path.
  explicit TempDirectory(const std::string& prefix = "kivo-test");
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& path() const { return m_path; }
  // The path of a name inside the directory.
  std::string file(const std::string& name) const;
  // Writes the text (bytes as given) to the named file and returns its path; throws when it cannot.
  std::string write(const std::string& name, const std::string& text) const;

 private:
  std::string m_path;
};
