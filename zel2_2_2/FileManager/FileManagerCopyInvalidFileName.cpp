// The FileManager answers a copy whose source and destination hold an invalid character, or are not
// absolute, with InvalidFileName CF_EINVAL, raised by itself or handed back from the mounted file
// system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "wrappers/FileManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

// Neither name begins with a slash, which is what makes both non-absolute. The destination is used
// twice, in the call and as the last entry of the test description, and the constant keeps the two
// equal.
const char* const kNotAbsoluteSource = "kivo_fileName_source";
const char* const kNotAbsoluteDestination = "kivo_fileName_dest";

// Supplies only what is particular to copy(); runInvalidFileNameTest, which the create()
// counterpart also uses, drives the callbacks.
class FileManagerCopyInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // The members are filled by position, so swapping neighbours of the same type, such as the two
    // flags, would still compile.
    const InvalidFileNameTest test = {
        __FILE__,
        "Unexpected parameters in list.\n",
        "OE0537",
        FileManagerStatusTable::kCopyNoInvalidFileName,
        {"array by calling copy() with legal sourceFileName and a destinationFileName of ",
         "'/kivo_fileName_X' (where X represents one of the defined "},
        false,
        true,
        [](const std::string& name) {
          // Must add the same suffixes as the call below, or the log would name other files than
          // those copied.
          return std::string("Call copy() using sourceFileName " + name +
                             "s and destinationFileName " + name + "d.\n");
        },
        [this](const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
               CResultsString& lines) {
          // The suffixes keep source and destination distinct while both carry the same character:
          // "/kivo_fileName_X" gives "/kivo_fileName_Xs" and "/kivo_fileName_Xd". A refusal
          // therefore does not tell which of the two names caused it.
          return fileManager.copy(name + "s", name + "d", errorNumber, message, lines);
        },
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string source = kNotAbsoluteSource;
          const std::string destination = kNotAbsoluteDestination;
          lines << CLogMsg::INF
                << "Generate an InvalidFileName exception by calling copy() using a non-absolute "
                   "path sourceFileName '"
                << source << "' and a destinationFileName '" << destination << ".\n";
          return fileManager.copy(source, destination, errorNumber, message, lines);
        },
        "  The FileManager did NOT catch any of the invalid characters.\n",
        false,
        [](const std::string& name) { return std::vector<std::string>{name + "d"}; },
        {kNotAbsoluteDestination}};
    return runInvalidFileNameTest(params, test, results);
  }
};

const TestRegistrar<FileManagerCopyInvalidFileName> reg("FileManager copy InvalidFileName",
                                                        {"OE0537", "OE0599", "OE0739"});

}  // namespace
