// The FileManager answers rmdir() of a directory name that holds an invalid character, or is not
// absolute, with InvalidFileName CF_EINVAL, raised by itself or handed back from the mounted file
// system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "wrappers/FileManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

class FileManagerRmdirInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const InvalidFileNameTest test = {
        nullptr,
        "Unexpected parameters in rmdir.\n",
        "OE0566",
        FileManagerStatusTable::kRmdirNoInvalidFileName,
        {"array by calling rmdir() with a directoryName of ",
         "'/kivo_directory_X' (where X represents one of the defined "},
        true,
        true,
        [](const std::string& name) { return std::string("Call rmdir() using " + name + ".\n"); },
        [this](const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
               CResultsString& lines) {
          return fileManager.rmdir(name, errorNumber, message, lines);
        },
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = "kivo_directoryName";
          lines << CLogMsg::INF
                << "Generate an InvalidFileName exception by calling rmdir() using a non-absolute "
                   "path directoryName '"
                << name << "'.\n";
          return fileManager.rmdir(name, errorNumber, message, lines);
        },
        "  The FileManager did not catch any of the invalid characters.\n",
        false};
    return runInvalidFileNameTest(params, test, results);
  }
};

const TestRegistrar<FileManagerRmdirInvalidFileName> reg("FileManager rmdir InvalidFileName",
                                                         {"OE0566", "OE0599", "OE0739"});

}  // namespace
