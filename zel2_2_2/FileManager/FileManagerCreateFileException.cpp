// A FileException the mounted file system raises for create() of a file reaches the caller of the
// FileManager unchanged, with its error number.
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"

namespace {

class FileManagerCreateFileException : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::string identifier;
    uint32_t code = readIdentifier(
        params, identifier, "Error retrieving the identifier / software profile parameter.\n",
        "Unexpected parameters in list.\n", results);
    if (code == 0) code = fileManagerCreateFileException(identifier, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t fileManagerCreateFileException(const std::string& identifier, CResultsString& results) {
    const FileExceptionTest test = {
        "OE0550",
        [this](CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& lines) {
          const std::string name = std::string(kMountPoint) + "/kivo_file";
          lines << CLogMsg::DBG << "Call create() using " << name << ".\n";
          CF::File_var file;
          const uint32_t code = fileManager.create(file, name, errorNumber, message, lines);
          FileUtility::closeQuietly(file.in());
          return code;
        }};
    return runFileExceptionTest(identifier, test, results);
  }
};

const TestRegistrar<FileManagerCreateFileException> reg("FileManager create FileException",
                                                        {"OE0550", "OE0598", "OE0739"});

}  // namespace
