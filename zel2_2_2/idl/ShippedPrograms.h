#pragma once
// Whether a loaded file is one of the component programs the station ships: the pseudo devices
// run nothing else, whatever the radio loads onto them.
#include <string>

class ShippedPrograms {
 public:
  // Reads the open file from its start; true when its SHA-256 is that of a shipped program.
  static bool holds(int fd);
  // The SHA-256 of the file's bytes in small hexadecimal digits; empty when it cannot be read.
  static std::string sha256(int fd);
};
