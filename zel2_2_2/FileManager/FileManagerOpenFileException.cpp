// A FileException the mounted file system raises for open() of a file reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "FileSystem/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"

namespace {

class FileManagerOpenFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::string identifier;
    uint32_t code = readIdentifier(
        params, identifier, "Error retrieving the identifier / software profile parameter.\n",
        "Unexpected parameters in list.\n", results);
    if (code == 0) code = fileManagerOpenFileException(identifier, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t fileManagerOpenFileException(const std::string& identifier, CResultsString& results) {
    const FileExceptionTest test = {
        "OE0558",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = std::string(kMountPoint) + "/kivo_file";
          lines << CLogMsg::DBG << "Call open() using " << name << ".\n";
          CF::File_var file;
          const uint32_t code = fileManager.open(file, name, true, errorNumber, message, lines);
          FileUtility::closeQuietly(file.in());
          // A nil File is an answer without an exception, not a failed call.
          return code == FileSystemStatusTable::kOpenReturnedNoFile ? 0u : code;
        }};
    return runFileExceptionTest(identifier, test, results);
  }
};

const TestRegistrar<FileManagerOpenFileException> reg("FileManager open FileException",
                                                      {"OE0558", "OE0598", "OE0739"});

}  // namespace
