// A FileException the mounted file system raises for rmdir() of a directory reaches the caller of
// the FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"

namespace {

class FileManagerRmdirFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::string identifier;
    uint32_t code = readIdentifier(
        params, identifier, "Error retrieving the identifier / software profile parameter.\n",
        "Unexpected parameters in list.\n", results);
    if (code == 0) code = fileManagerRmdirFileException(identifier, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t fileManagerRmdirFileException(const std::string& identifier, CResultsString& results) {
    const FileExceptionTest test = {
        "OE0565",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = std::string(kMountPoint) + FileUtility::kTestDirectory;
          lines << CLogMsg::DBG << "Call rmdir() using " << name << ".\n";
          return fileManager.rmdir(name, errorNumber, message, lines);
        }};
    return runFileExceptionTest(identifier, test, results);
  }
};

const TestRegistrar<FileManagerRmdirFileException> reg("FileManager rmdir FileException",
                                                       {"OE0565", "OE0598", "OE0739"});

}  // namespace
