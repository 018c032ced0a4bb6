#pragma once
// Reads a profile file whole through a file system of the radio (a FileManager is one).
#include <cstdint>
#include <string>

#include <CF.hh>

#include "CResultsString.h"

class ProfileFileReader {
 public:
  // 0 and the file's bytes, or 0x1C001A with an INF line saying what failed; `contents` is
  // written only after a complete read. The file is closed on every path that opened it.
  static uint32_t read(CF::FileSystem_ptr fileSystem, const std::string& name,
                       std::string& contents, CResultsString& results);
};
