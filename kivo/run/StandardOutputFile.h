#pragma once
// The station's own servants write their traces to standard output (every read of a file the
// radio makes, whole profiles), which would bury a headless run's lines. While an object lives,
// the process's standard output goes to a file, and Lines() writes to what standard output was.
#include <ext/stdio_filebuf.h>

#include <iostream>
#include <memory>
#include <ostream>
#include <string>

class StandardOutputFile {
 public:
  // When the file cannot be opened, standard output stays where it was and Lines() is std::cout.
  explicit StandardOutputFile(const std::string& path);
  ~StandardOutputFile();
  StandardOutputFile(const StandardOutputFile&) = delete;
  StandardOutputFile& operator=(const StandardOutputFile&) = delete;

  std::ostream& Lines() { return lines_ ? *lines_ : std::cout; }

 private:
  int saved_ = -1;
  std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer_;
  std::unique_ptr<std::ostream> lines_;
};
