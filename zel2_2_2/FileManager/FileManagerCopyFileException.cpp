// A FileException the mounted file system raises for copy() of a file reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"

namespace {

class FileManagerCopyFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const FileExceptionTest test = {
        __FILE__, "OE0536",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string source = std::string(kMountPoint) + "/kivo_file";
          const std::string destination = source + "_copy";
          lines << CLogMsg::DBG << "Call copy() using sourceFileName " << source
                << " and destinationFileName " << destination << ".\n";
          return fileManager.copy(source, destination, errorNumber, message, lines);
        }};
    return runFileExceptionTest(params, test, results);
  }
};

const TestRegistrar<FileManagerCopyFileException> reg("FileManager copy FileException",
                                                      {"OE0536", "OE0598", "OE0739"});

}  // namespace
