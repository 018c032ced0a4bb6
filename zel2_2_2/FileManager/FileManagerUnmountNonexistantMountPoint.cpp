// Unmounting a mount point that does not exist raises NonExistentMount.
#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileManagerStatusTable;

// Must stay a name at which nothing is mounted. The test does not look at the mounts first, and
// the expected refusal depends on the name being unknown.
const char* const kNonexistentMountPoint = "/kivo_nonexistantMountPoint";

class FileManagerUnmountNonexistantMountPoint : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // The null third argument makes a surplus parameter log the code's own text, and with no trace
    // name given no entering or exiting trace is written.
    return runOnIdentifier(
        params, "Error retrieving identifier/software profile parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerUnmountNonexistantMountPoint(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerUnmountNonexistantMountPoint(const std::string& identifier,
                                                   CResultsString& results) {
    if ((status = obtainFileManager(identifier, results)) != 0) return status;
    results << CLogMsg::INF
            << "Generate the NonExistentMount exception by calling unmount() with the mountPoint "
            << kNonexistentMountPoint << ".\n";
    // Started after the lookup, so the verdict rests on the unmount alone and not on the calls
    // that found the FileManager.
    const CommunicationWatch called;
    const uint32_t received = fileManager.unmount(kNonexistentMountPoint, results);
    bool judged = true;
    const uint32_t code = FileUtility::checkExpectedException(Codes::kNonExistentMount, received,
                                                              called, judged, results);
    // With judged cleared, the code goes back without any verdict on OE0579, neither passed nor
    // failed.
    if (!judged) return code;
    if (code != 0) {
      results << CLogMsg::ERR << "Failed to generate an NonexistantMountPoint exception.\n";
      CallJudgement::report(results, "OE0579", CallJudgement::Verdict::Failed.restsOn(called));
      return code;
    }
    results << CLogMsg::INF << "Received an NonexistantMountPoint exception.\n";
    CallJudgement::report(results, "OE0579", CallJudgement::Verdict::Passed.restsOn(called));
    return 0;
  }
};

// Constructed during static initialisation, which registers the test under this name; the
// requirement listed is the one both verdicts report.
const TestRegistrar<FileManagerUnmountNonexistantMountPoint> reg(
    "FileManager unmount NonExistentMount", {"OE0579"});

}  // namespace
