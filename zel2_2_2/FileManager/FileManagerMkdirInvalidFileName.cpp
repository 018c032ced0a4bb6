// The FileManager answers mkdir() of a directory name that holds an invalid character, or is not
// absolute, with InvalidFileName CF_EINVAL, raised by itself or handed back from the mounted file
// system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "wrappers/FileManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

const char* const kNotAbsolute = "kivo_directoryName";

class FileManagerMkdirInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const InvalidFileNameTest test = {
        nullptr,
        "Unexpected parameters in mkdir.\n",
        "OE0563",
        FileManagerStatusTable::kMkdirNoInvalidFileName,
        {"array by calling mkdir() with a directoryName of ",
         "'/kivo_directory_X' (where X represents one of the defined "},
        true,
        true,
        [](const std::string& name) { return std::string("Call mkdir() using " + name + ".\n"); },
        [this](const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
               CResultsString& lines) {
          return fileManager.mkdir(name, errorNumber, message, lines);
        },
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = kNotAbsolute;
          lines << CLogMsg::INF
                << "Generate an InvalidFileName exception by calling mkdir() using a non-absolute "
                   "path directoryName '"
                << name << "'.\n";
          return fileManager.mkdir(name, errorNumber, message, lines);
        },
        "  The FileManager did not catch any of the invalid characters.\n",
        false,
        [](const std::string& name) { return std::vector<std::string>{name}; },
        {kNotAbsolute}};
    return runInvalidFileNameTest(params, test, results);
  }
};

const TestRegistrar<FileManagerMkdirInvalidFileName> reg("FileManager mkdir InvalidFileName",
                                                         {"OE0563", "OE0599", "OE0739"});

}  // namespace
