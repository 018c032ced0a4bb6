#pragma once
// The station's DTDs, which the parser looks for beside the file it reads.
#include <filesystem>
#include <string>

#include "TempDirectory.h"

inline void addStationDtds(const TempDirectory& directory) {
  for (const char* dtd : {"testtree.dtd", "geninfo.dtd"})
    std::filesystem::copy_file(std::string(KIVO_SOURCE_DIR) + "/XML/" + dtd, directory.file(dtd));
}
