// A FileException the mounted file system raises for list() of a pattern reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"

namespace {

class FileManagerListFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::string identifier;
    uint32_t code = readIdentifier(
        params, identifier, "Error retrieving the identifier / software profile parameter.\n",
        "Unexpected parameters in list.\n", results);
    if (code == 0) code = fileManagerListFileException(identifier, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t fileManagerListFileException(const std::string& identifier, CResultsString& results) {
    const FileExceptionTest test = {
        "OE0546",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string pattern = std::string(kMountPoint) + "/kivo_file";
          lines << CLogMsg::DBG << "Call list() using " << pattern << ".\n";
          CF::FileSystem::FileInformationSequence_var files;
          return fileManager.list(files.out(), pattern, errorNumber, message, lines);
        }};
    return runFileExceptionTest(identifier, test, results);
  }
};

const TestRegistrar<FileManagerListFileException> reg("FileManager list FileException",
                                                      {"OE0546", "OE0598", "OE0739"});

}  // namespace
