// A FileException the mounted file system raises for mkdir() of a directory reaches the caller of
// the FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"

namespace {

class FileManagerMkdirFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const FileExceptionTest test = {
        __FILE__, "OE0562",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = std::string(kMountPoint) + FileUtility::kTestDirectory;
          lines << CLogMsg::DBG << "Call mkdir() using " << name << ".\n";
          return fileManager.mkdir(name, errorNumber, message, lines);
        }};
    return runFileExceptionTest(params, test, results);
  }
};

const TestRegistrar<FileManagerMkdirFileException> reg("FileManager mkdir FileException",
                                                       {"OE0562", "OE0598", "OE0739"});

}  // namespace
