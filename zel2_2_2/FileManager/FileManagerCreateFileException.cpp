// A FileException the mounted file system raises for create() of a file reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"

namespace {

class FileManagerCreateFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const FileExceptionTest test = {
        __FILE__, "OE0550",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = std::string(kMountPoint) + "/kivo_file";
          lines << CLogMsg::DBG << "Call create() using " << name << ".\n";
          CF::File_var file;
          const uint32_t code = fileManager.create(file, name, errorNumber, message, lines);
          FileUtility::closeQuietly(file.in());
          return code;
        }};
    return runFileExceptionTest(params, test, results);
  }
};

const TestRegistrar<FileManagerCreateFileException> reg("FileManager create FileException",
                                                        {"OE0550", "OE0598", "OE0739"});

}  // namespace
