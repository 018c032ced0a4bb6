// The FileManager answers exists() of a file name that holds an invalid character, or is not
// absolute, with InvalidFileName CF_EINVAL, raised by itself or handed back from the mounted file
// system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "wrappers/FileManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

class FileManagerExistsInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const InvalidFileNameTest test = {
        __FILE__,
        "Unexpected parameters in list.\n",
        "OE0540",
        FileManagerStatusTable::kExistsNoInvalidFileName,
        {"array by calling exists() with a fileName of ",
         "'/kivo_fileName_X' (where X represents one of the defined "},
        false,
        true,
        [](const std::string& name) { return std::string("Call exists() using " + name + ".\n"); },
        [this](const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
               CResultsString& lines) {
          bool found = false;
          return fileManager.exists(name, found, errorNumber, message, lines);
        },
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = "kivo_fileName";
          lines << CLogMsg::INF
                << "Generate an InvalidFileName exception by calling exists() using a non-absolute "
                   "path fileName '"
                << name << "'.\n";
          bool found = false;
          return fileManager.exists(name, found, errorNumber, message, lines);
        },
        "  The FileManager did not catch any of the invalid characters.\n",
        false};
    return runInvalidFileNameTest(params, test, results);
  }
};

const TestRegistrar<FileManagerExistsInvalidFileName> reg("FileManager exists InvalidFileName",
                                                          {"OE0540", "OE0599", "OE0739"});

}  // namespace
