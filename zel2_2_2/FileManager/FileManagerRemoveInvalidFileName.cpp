// The FileManager answers remove() of a file name that holds an invalid character, or is not
// absolute, with InvalidFileName CF_EINVAL, raised by itself or handed back from the mounted file
// system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "wrappers/FileManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

class FileManagerRemoveInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const InvalidFileNameTest test = {
        nullptr,
        "Unexpected parameters in remove.\n",
        "OE0533",
        FileManagerStatusTable::kRemoveNoInvalidFileName,
        {"array by calling remove() with a fileName of ",
         "'/kivo_fileName_X' (where X represents one of the defined "},
        false,
        true,
        [](const std::string& name) { return std::string("Call remove() using " + name + ".\n"); },
        [this](const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
               CResultsString& lines) {
          return fileManager.remove(name, errorNumber, message, lines);
        },
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = "kivo_fileName";
          lines << CLogMsg::INF
                << "Generate an InvalidFileName exception by calling remove() using a non-absolute "
                   "path fileName '"
                << name << "'.\n";
          return fileManager.remove(name, errorNumber, message, lines);
        },
        "  The FileManager did not catch any of the invalid characters.\n",
        false};
    return runInvalidFileNameTest(params, test, results);
  }
};

const TestRegistrar<FileManagerRemoveInvalidFileName> reg("FileManager remove InvalidFileName",
                                                          {"OE0533", "OE0599", "OE0739"});

}  // namespace
