// open hands out a File at position 0 that a read/write open lets the test write and a read-only
// open refuses to write.
#include "CoreStatusCodes.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

// Runs one test from its parameter string: the identifier and mount point are read, leftover
// parameters are refused, and a FileSystem is obtained and handed to the inherited openTest, which
// does the checking of open itself. One status carries the outcome through these steps, and the
// first step that fails decides what RunTest returns.
class FileSystemOpen : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceEntering("FileSystemOpen::RunTest", __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", "FileSystem open", "1.0.0", "Apr 2008", results);
    std::string identifier, mountPoint;
    uint32_t status = readIdentifierAndMountPoint(params, identifier, mountPoint, results,
                                                  "Error retrieving the identifier.\n");
    // Looked at only after a successful read, so a read failure keeps its own code instead of
    // becoming kCoreTooManyParameters.
    if (status == 0 && !checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Unexpected parameters in list.\n";
      status = kCoreTooManyParameters;
    }
    // No step returns early, so a failed run also writes its End banner and exit trace.
    if (status == 0) status = open(identifier, mountPoint, results);
    ZelUtils::printTestBanner("End", "FileSystem open", "1.0.0", "Apr 2008", results);
    ZelUtils::traceExiting("FileSystemOpen::RunTest", __FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t open(const std::string& identifier, const std::string& mountPoint,
                CResultsString& results) {
    ZelUtils::traceEntering("FileSystemOpen::open", __FILE__, __LINE__, results);
    results << CLogMsg::DBG << "Getting FileSystem." << endl;
    FileSystemInterface fileSystem;
    // A non-zero status here skips openTest, which needs a connected fileSystem.
    uint32_t status = fileUtility.getFileSystem(fileSystem, identifier, mountPoint, results);
    if (status != 0)
      results << CLogMsg::ERR << "Could not get FileSystem." << endl;
    else
      status = openTest(fileSystem, "", false, results);
    ZelUtils::traceExiting("FileSystemOpen::open", __FILE__, __LINE__, results);
    return status;
  }
};

const TestRegistrar<FileSystemOpen> reg("FileSystem open",
                                        {"OE0552", "OE0555", "OE0556", "OE0737", "OE0761"});

}  // namespace
