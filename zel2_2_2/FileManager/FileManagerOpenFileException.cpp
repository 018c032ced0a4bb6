// A FileException the mounted file system raises for open() of a file reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"

namespace {

class FileManagerOpenFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const FileExceptionTest test = {
        __FILE__, "OE0558",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = std::string(kMountPoint) + "/kivo_file";
          lines << CLogMsg::DBG << "Call open() using " << name << ".\n";
          CF::File_var file;
          const uint32_t code = fileManager.open(file, name, true, errorNumber, message, lines);
          FileUtility::closeQuietly(file.in());
          // A nil File is an answer without an exception, not a failed call.
          return code == FileSystemStatusTable::kOpenReturnedNoFile ? 0u : code;
        }};
    return runFileExceptionTest(params, test, results);
  }
};

const TestRegistrar<FileManagerOpenFileException> reg("FileManager open FileException",
                                                      {"OE0558", "OE0598", "OE0739"});

}  // namespace
