#pragma once
// The checks the Application profile and ApplicationFactory softwareProfile tests share: the
// attribute's form, and, for a profile element, that the SAD it names and every file the SAD
// references exist in the domain's FileManager and follow their DTDs.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"

namespace sad_profile {

// A profile element naming a SAD that exists (its name in sadFileName), or complete XML; anything
// else fails requirement, which states the form, with the validator's code.
uint32_t checkForm(const std::string& profile, CF::FileSystem_ptr fileSystem,
                   const char* requirement, bool& isProfileElement, std::string& sadFileName,
                   CResultsString& results);

// The validation walk (OE0588 by the validator); requirement PASSED when it holds, FAILED when a
// file is missing (0x40073), no verdict for any other outcome. The walk's code.
uint32_t checkFiles(const std::string& sadFileName, CF::FileSystem_ptr fileSystem,
                    const char* requirement, CResultsString& results);

}  // namespace sad_profile
