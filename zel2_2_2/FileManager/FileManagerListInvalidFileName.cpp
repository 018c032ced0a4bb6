// The FileManager answers list() of a pattern that holds an invalid character or a wildcard in a
// directory name, or is not absolute, with InvalidFileName CF_EINVAL, raised by itself or handed
// back from the mounted file system, alike for every invalid character.
#include "FileManager/FileMgr.h"
#include "wrappers/FileManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

class FileManagerListInvalidFileName : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const InvalidFileNameTest test = {
        nullptr,
        "Unexpected parameters in list.\n",
        "OE0545",
        FileManagerStatusTable::kListNoInvalidFileName,
        {"array by calling list() with a fileName of ",
         "'/kivo_fileName_X' (where X represents one of the defined "},
        false,
        false,
        [](const std::string& name) { return std::string("Call list() using " + name + ".\n"); },
        [this](const std::string& name, CF::ErrorNumberType& errorNumber, std::string& message,
               CResultsString& lines) {
          CF::FileSystem::FileInformationSequence_var files;
          return fileManager.list(files.out(), name, errorNumber, message, lines);
        },
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = "kivo_fileName";
          lines << CLogMsg::INF
                << "Generate an InvalidFileName exception by calling list() using a non-absolute "
                   "path fileName '"
                << name << "'.\n";
          CF::FileSystem::FileInformationSequence_var files;
          return fileManager.list(files.out(), name, errorNumber, message, lines);
        },
        "  The FileManager did not catch any of the invalid characters.\n",
        true};
    return runInvalidFileNameTest(params, test, results);
  }
};

const TestRegistrar<FileManagerListInvalidFileName> reg("FileManager list InvalidFileName",
                                                        {"OE0545", "OE0599", "OE0739"});

}  // namespace
