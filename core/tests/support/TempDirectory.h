#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// A directory of its own under the system's temp directory, removed with everything in it.
class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivo-core-XXXXXX").string();
    if (mkdtemp(&pattern[0])) m_path = pattern;
  }
  ~TempDirectory() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};
