/*
 * Creates a uniquely named directory, writes files into it and deletes the whole tree on
 * destruction. The path is set only once the directory exists.
 */
#include "TempDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

TempDirectory::TempDirectory(const std::string& prefix) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) throw std::runtime_error("no temporary directory: " + error.message());
  const std::string pattern = (base / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated copy
  // of the pattern.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data()))
    throw std::runtime_error("cannot create " + pattern + ": " + std::strerror(errno));
  m_path = buffer.data();
}

TempDirectory::~TempDirectory() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::string TempDirectory::file(const std::string& name) const { return m_path + "/" + name; }

std::string TempDirectory::write(const std::string& name, const std::string& text) const {
  const std::string path = file(name);
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Buffered text may fail to reach the disk only at the flush, so the stream is closed before its
  // state is checked.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}
