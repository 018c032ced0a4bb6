#pragma once
// A directory of its own for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivo-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
  }
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
    return File(name);
  }
  // The station's DTDs, which the parser looks for beside the file it reads.
  void AddDtds() const {
    for (const char* dtd : {"testtree.dtd", "geninfo.dtd"})
      std::filesystem::copy_file(std::string(KIVO_SOURCE_DIR) + "/XML/" + dtd, File(dtd));
  }

 private:
  std::string m_path;
};
