#pragma once
// Faults that show as a profile the radio serves unlike the one on its disk: a file opened for
// reading is then a copy of it with one text replaced, kept in the temporary directory under a
// name of the radio's process and removed when the process ends.
#include <string>

namespace simradio {

struct FaultyProfile {
  int descriptor = -1;  // read-only; -1 when no fault that is on changes the file
  std::string hostPath;
};

FaultyProfile openFaultyProfile(const std::string& hostPath);

}  // namespace simradio
