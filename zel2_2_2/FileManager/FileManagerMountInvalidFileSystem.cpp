// Mounting a nil file system raises InvalidFileSystem.
#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileManagerStatusTable;

// Obtains the FileManager the identifier names, frees kMountPoint if something is mounted there,
// then calls mount() with a nil FileSystem and judges the answer against kMountInvalidFileSystem.
// RunTest hands the work to runOnIdentifier, which calls back with the identifier; status,
// fileManager and the mount helpers come from FileMgr. The mount point has to be free first, so
// that the nil reference is the ground left for refusing the mount.
class FileManagerMountInvalidFileSystem : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving identifier/software profile parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerMountInvalidFileSystem(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerMountInvalidFileSystem(const std::string& identifier,
                                             CResultsString& results) {
    if ((status = obtainFileManager(identifier, results)) != 0) return status;
    results << CLogMsg::INF
            << "Generate the InvalidFileSystem exception by calling mount() with a valid "
            << "mountPoint of '/kivo_mountPoint' and a NIL FileSystem.\n"
            << CLogMsg::DBG << "Checking to see if the mountPoint: " << kMountPoint
            << " already exists.\n";
    if (fileManager.isMounted(kMountPoint, results)) {
      results << CLogMsg::INF << "Mount point already existed, unmounting it.\n";
      // nullptr because this test has no servant of its own behind a mount it merely found. A
      // mount point that stays occupied ends the test here, with no verdict on OE0577.
      if (const uint32_t code = unmountKivoFileSystem(kMountPoint, nullptr, results)) {
        LogErrorMessage(code, results);
        results << CLogMsg::ERR << "Unable to unmount the existing mointPoint.\n";
        return code;
      }
    }

    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Declared after the clean-up and directly before mount(), so the verdict rests on the mount
    // and not on the calls that freed the mount point.
    const CommunicationWatch called;
    const uint32_t received =
        fileManager.mount(CF::FileSystem::_nil(), kMountPoint, errorNumber, message, results);
    bool judged = true;
    const uint32_t code = FileUtility::checkExpectedException(Codes::kMountInvalidFileSystem,
                                                              received, called, judged, results);
    // With judged false the answer says nothing about the requirement, so the code goes back
    // without a report.
    if (!judged) return code;
    if (code == 0) {
      CallJudgement::report(results, "OE0577", CallJudgement::Verdict::Passed.restsOn(called));
      return 0;
    }
    results << CLogMsg::ERR << "Failed to generate an InvalidFileSystem exception.\n";
    CallJudgement::report(results, "OE0577", CallJudgement::Verdict::Failed.restsOn(called));
    // Whatever the FileManager mounted goes again.
    if (unmountedStillListed(kMountPoint, results)) {
      results << CLogMsg::DBG << "Unmount the Kivo FileSystem from the FileManager.\n";
      unmountKivoFileSystem(kMountPoint, nullptr, results);
    }
    // Replaces the code the check gave; the result of the clean-up unmount is dropped so that it
    // cannot hide the failure.
    return Codes::kMountUnexpectedException;
  }
};

const TestRegistrar<FileManagerMountInvalidFileSystem> reg("FileManager mount InvalidFileSystem",
                                                           {"OE0577"});

}  // namespace
