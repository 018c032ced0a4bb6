// A FileException the mounted file system raises for rmdir() of a directory reaches the caller of
// the FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"

namespace {

class FileManagerRmdirFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const FileExceptionTest test = {
        __FILE__, "OE0565",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = std::string(kMountPoint) + FileUtility::kTestDirectory;
          lines << CLogMsg::DBG << "Call rmdir() using " << name << ".\n";
          return fileManager.rmdir(name, errorNumber, message, lines);
        }};
    return runFileExceptionTest(params, test, results);
  }
};

const TestRegistrar<FileManagerRmdirFileException> reg("FileManager rmdir FileException",
                                                       {"OE0565", "OE0598", "OE0739"});

}  // namespace
