// A FileException the mounted file system raises for remove() of a file reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"

namespace {

class FileManagerRemoveFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const FileExceptionTest test = {
        __FILE__, "OE0534",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = std::string(kMountPoint) + "/kivo_file";
          lines << CLogMsg::DBG << "Call remove() using " << name << ".\n";
          return fileManager.remove(name, errorNumber, message, lines);
        }};
    return runFileExceptionTest(params, test, results);
  }
};

const TestRegistrar<FileManagerRemoveFileException> reg("FileManager remove FileException",
                                                        {"OE0534", "OE0598", "OE0739"});

}  // namespace
