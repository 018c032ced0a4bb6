#pragma once
// The check the Application profile and ApplicationFactory softwareProfile tests share once the
// attribute is known to be a profile element: the SAD it names and every file the SAD references
// exist in the domain's FileManager and follow their DTDs.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"

namespace sad_profile {

// The validation walk (OE0588 by the validator); requirement PASSED when it holds, FAILED when a
// file is missing (0x40073), no verdict for any other outcome. The walk's code.
uint32_t checkFiles(const std::string& sadFileName, CF::FileSystem_ptr fileSystem,
                    const char* requirement, CResultsString& results);

}  // namespace sad_profile
