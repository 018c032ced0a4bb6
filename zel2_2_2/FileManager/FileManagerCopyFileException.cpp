// A FileException the mounted file system raises for copy() of a file reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"

namespace {

class FileManagerCopyFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::string identifier;
    uint32_t code = readIdentifier(
        params, identifier, "Error retrieving the identifier / software profile parameter.\n",
        "Unexpected parameters in list.\n", results);
    if (code == 0) code = fileManagerCopyFileException(identifier, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t fileManagerCopyFileException(const std::string& identifier, CResultsString& results) {
    const FileExceptionTest test = {
        "OE0536",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string source = std::string(kMountPoint) + "/kivo_file";
          const std::string destination = source + "_copy";
          lines << CLogMsg::DBG << "Call copy() using sourceFileName " << source
                << " and destinationFileName " << destination << ".\n";
          return fileManager.copy(source, destination, errorNumber, message, lines);
        }};
    return runFileExceptionTest(identifier, test, results);
  }
};

const TestRegistrar<FileManagerCopyFileException> reg("FileManager copy FileException",
                                                      {"OE0536", "OE0598", "OE0739"});

}  // namespace
