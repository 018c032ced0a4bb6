// Mounting a second file system at a mount point in use raises MountPointAlreadyExists.
#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;

// Mounts one Kivo file system at kMountPoint, tries to mount a second one at the same place, and
// expects kMountPointAlreadyExists for the second. The steps are nested: each runs only if the one
// before it succeeded, and once the first mount is made, its unmount follows whatever the second
// attempt returned. Both servants live in fileManagerMountMountPointAlreadyExists, which lends the
// second to mountSecondFileSystem to fill. The inherited status carries the first failure out to
// the caller.
class FileManagerMountMountPointAlreadyExists : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving identifier/software profile parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerMountMountPointAlreadyExists(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerMountMountPointAlreadyExists(const std::string& identifier,
                                                   CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::INF << "Obtain a valid FileManager object reference for "
            << "testing using the User provided identifier = " << identifier
            << "/ software profile. \n";
    Servant servant;
    // Kept until the mount point is unmounted: a FileManager that took it too must not hold a
    // file system that is gone.
    Servant second;
    CF::FileSystem_var fileSystem;
    if ((status = getFileManager(identifier, results)) != 0) {
      results << CLogMsg::ERR << "Could NOT initialize the FileManager Interface.\n";
    } else {
      results << CLogMsg::INF
              << "Will attempt to mount a Kivo FileSystem on the FileManager under test.\n";
      // This first mount is only the setup: if it fails, its code is returned and OE0576 gets no
      // verdict, since no mount point is in use to collide with.
      if ((status = mountKivoFileSystem(kMountPoint, servant, results, fileSystem)) != 0) {
        results << CLogMsg::ERR
                << "Could NOT Mount a Kivo FileSystem on the FileManager under test.\n";
      } else {
        results << CLogMsg::INF
                << "Successfully mounted a Kivo FileSystem on the FileManager under test.\n";
        status = mountSecondFileSystem(second, results);
        results << CLogMsg::INF << "Unmount the Kivo FileSystem from the FileManager.\n";
        // Kept apart from status, which still holds the outcome of the second mount.
        const uint32_t code = unmountKivoFileSystem(kMountPoint, &servant, results);
        if (code != 0)
          results << CLogMsg::ERR << "NOTICE: Unable to Unmount the Kivo created Kivo FileSystem "
                  << "        from the FileManager.\n"
                  << "Be cautious about proceeding with additional FileSystem Test Cases.\n";
        // The earlier failure wins: with status 0 and an unmount code of 7 the test returns 7, but
        // with status already kMountUnexpectedException it returns that and the 7 shows only as
        // the NOTICE above.
        if (status == 0) status = code;
      }
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  // A FileManager that took the second file system as well lets it go with the unmount that
  // follows, which repeats while the mount point is listed.
  uint32_t mountSecondFileSystem(Servant& second, CResultsString& results) {
    CF::FileSystem_var secondFileSystem;
    try {
      // The servant goes into the caller's variable, so it outlives this method and is still there
      // when the caller unmounts. A CORBA exception here or from reference() ends the attempt
      // before mount() is called, hence a station error code and no verdict.
      second = station::activate(new Kivo_FileSystem_i(std::getenv("KIVO_FS_DIRECTORY")));
      secondFileSystem = second.reference<CF::FileSystem>();
    } catch (const CORBA::Exception&) {
      results << CLogMsg::ERR << "--------------------< Kivo ERROR >--------------------------\n"
              << "Kivo Internal Error - Memory allocation for FileSystem failed.\n"
              << "Attempting to initialize KIVO_FS_DIRECTORY : "
              << "KIVO_FS_DIRECTORY"
              << " within the memory organization of Kivo. \n"
              << "Please notify a Brum person ASAP.\n"
              << std::string(60, '-') << "\n";
      return Codes::kNoKivoFileSystem;
    }
    results << CLogMsg::INF
            << "Generate MountPointAlreadyExists exception by calling mount() using \n"
            << "the previously used mountName.\n"
            << "Therefore, will request the CF to mount the filesystem, via CORBA";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Starts after the activation, so the verdict rests on the second mount alone.
    const CommunicationWatch called;
    // _retn() gives the reference up to the call and leaves secondFileSystem nil, so the variable
    // must not be used after this line; second still holds the servant.
    const uint32_t received =
        fileManager.mount(secondFileSystem._retn(), kMountPoint, errorNumber, message, results);
    bool judged = true;
    const uint32_t code = FileUtility::checkExpectedException(Codes::kMountPointAlreadyExists,
                                                              received, called, judged, results);
    // Must come before the test of code: an answer that could not be judged is neither a pass nor
    // a failure of OE0576.
    if (!judged) return code;
    if (code != 0) {
      results << CLogMsg::ERR << "FAILED: to generate a MountPointAlreadyExists exception.\n";
      CallJudgement::report(results, "OE0576", CallJudgement::Verdict::Failed.restsOn(called));
      // One code for whatever came instead of the expected exception; the caller goes on to
      // unmount all the same.
      return Codes::kMountUnexpectedException;
    }
    results << CLogMsg::INF << "SUCCESS: Generated a MountPointAlreadyExists exception.\n";
    CallJudgement::report(results, "OE0576", CallJudgement::Verdict::Passed.restsOn(called));
    return 0;
  }
};

const TestRegistrar<FileManagerMountMountPointAlreadyExists> reg(
    "FileManager mount MountPointAlreadyExists", {"OE0576"});

}  // namespace
