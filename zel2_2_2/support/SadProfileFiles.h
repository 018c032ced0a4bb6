#pragma once
// The checks the Application profile and ApplicationFactory softwareProfile tests share: the
// attribute's form, and, for a profile element, that the SAD it names and every file the SAD
// references exist in the domain's FileManager and follow their DTDs. Each verdict rests on the
// attribute's read (read) and on the reads the check makes.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "VerdictBasis.h"

namespace sad_profile {

// A profile element naming a SAD that exists (its name in sadFileName), or complete XML; anything
// else fails requirement, which states the form, with the validator's code. A look for the SAD the
// radio refused fails the look's own requirement instead and leaves requirement unjudged.
uint32_t checkForm(const std::string& profile, CF::FileSystem_ptr fileSystem,
                   const char* requirement, bool& isProfileElement, std::string& sadFileName,
                   const VerdictBasis& read, CResultsString& results);

// A profile given as a SAD's XML names no file: it is the expected SAD's when its softwareassembly
// id is the one the caller read from that SAD (expectedSad names it in the lines). requirement
// PASSED then; FAILED, with a line naming both, for another SAD's XML (`mismatch` returned); no
// verdict, with a line, when the XML's id cannot be read (that read's code).
uint32_t checkXmlIsSad(const std::string& profile, const std::string& expectedSad,
                       const std::string& expectedId, const char* requirement, uint32_t mismatch,
                       const VerdictBasis& read, CResultsString& results);

// The validation walk (OE0588 by the validator); requirement PASSED when it holds, FAILED when a
// file is missing (0x40073), no verdict for any other outcome; it rests on the attribute's read and
// the walk's reads, not on the files' closes. The walk's code.
uint32_t checkFiles(const std::string& sadFileName, CF::FileSystem_ptr fileSystem,
                    const char* requirement, const VerdictBasis& read, CResultsString& results);

}  // namespace sad_profile
