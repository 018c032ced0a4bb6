// The FileManager answers exists() of a file name that holds an invalid character, or is not
// absolute, with InvalidFileName CF_EINVAL, raised by itself or handed back from the mounted file
// system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"

namespace {

class FileManagerExistsInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string identifier;
    const uint32_t code = readIdentifier(
        params, identifier, "Error retrieving the identifier / software profile parameter.\n",
        "Unexpected parameters in list.\n", results);
    return code != 0 ? code : fileManagerExistsInvalidFileName(identifier, results);
  }

  uint32_t fileManagerExistsInvalidFileName(const std::string& identifier,
                                            CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const InvalidFileNameTest test = {
        "OE0540",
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
    const uint32_t code = runInvalidFileNameTest(identifier, test, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }
};

const TestRegistrar<FileManagerExistsInvalidFileName> reg("FileManager exists InvalidFileName",
                                                          {"OE0540", "OE0599", "OE0739"});

}  // namespace
