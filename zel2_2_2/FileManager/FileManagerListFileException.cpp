// A FileException the mounted file system raises for list() of a pattern reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"

namespace {

class FileManagerListFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const FileExceptionTest test = {
        __FILE__, "OE0546",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string pattern = std::string(kMountPoint) + "/kivo_file";
          lines << CLogMsg::DBG << "Call list() using " << pattern << ".\n";
          CF::FileSystem::FileInformationSequence_var files;
          return fileManager.list(files.out(), pattern, errorNumber, message, lines);
        }};
    return runFileExceptionTest(params, test, results);
  }
};

const TestRegistrar<FileManagerListFileException> reg("FileManager list FileException",
                                                      {"OE0546", "OE0598", "OE0739"});

}  // namespace
