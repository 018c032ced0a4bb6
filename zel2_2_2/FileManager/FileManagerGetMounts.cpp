// getMounts lists a mounted file system, and every mount point it lists is an absolute name.
#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;

// Mounts a file system of the station's own, asks the FileManager once for its mount table and
// judges that one answer in two stages: first OE0580, whether the mount is listed with the right
// file system, then, only if that passed, OE0574, whether the names are absolute.
// fileManagerGetMounts holds the servant and the reference and places checkMounts between mount
// and unmount. status keeps the first nonzero code.
class FileManagerGetMounts : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving mountPoint name parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerGetMounts(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerGetMounts(const std::string& identifier, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    Servant servant;
    CF::FileSystem_var fileSystem;
    if ((status = obtainFileManager(identifier, results)) == 0) {
      results << CLogMsg::INF << "Mount a Kivo FileSystem on the FileManager under test.\n";
      // The check and the unmount run only after a successful mount; the servant is declared
      // outside this block and so outlives the unmount.
      if ((status = mountKivoFileSystem(kMountPoint, servant, results, fileSystem)) == 0) {
        status = checkMounts(fileSystem.in(), results);
        results << CLogMsg::INF << "Unmount the Kivo FileSystem from the FileManager.\n";
        // Done even when checkMounts failed. Its code counts only while status is 0, so a failed
        // check followed by a failed unmount returns the check's code.
        const uint32_t code = unmountKivoFileSystem(kMountPoint, &servant, results);
        if (status == 0) status = code;
      }
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t checkMounts(CF::FileSystem_ptr mounted, CResultsString& results) {
    results << CLogMsg::INF << "Call getMounts() on the FileManager under test.\n";
    CF::FileManager::MountSequence_var mounts;
    // Set up after the mounting and right before getMounts; the verdicts below all rest on this
    // one call.
    const CommunicationWatch called;
    if (const uint32_t code = fileManager.getMounts(mounts.out(), results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "The FileManager getMounts failed.\n";
      FileUtility::reportCall(CLogMsg::PRIMARY_REQUIREMENT, "OE0580", code, called, results);
      return code;
    }
    results << CLogMsg::INF
            << "Verify that the returned MountSequence contains the Kivo FileSystem and at least "
               "one other FileSystem.\n";
    if (mounts->length() == 0) {
      results << CLogMsg::ERR
              << "The FileManager getMounts returned an empty sequence of mounts.\n";
      CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(called));
      return Codes::kGetMountsEmpty;
    }
    if (FileManagerInterface::tableAmiss(mounts.in(), results)) {
      CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(called));
      return Codes::kGetMountsAmiss;
    }
    // A single entry only draws a warning: the search below still decides, and the test can pass
    // with it.
    if (mounts->length() == 1)
      results << CLogMsg::WRN
              << "The FileManager only returned 1 FileSystem, expecting at least 2.\n";
    CORBA::ULong at = 0;
    // Found by its absolute name: a mount point listed without its '/' fails OE0574 below.
    while (at < mounts->length() &&
           !FileManagerInterface::isMountPoint(mounts[at].mountPoint.in(), kMountPoint))
      ++at;
    // With 3 entries, a match at the second leaves at at 1 and no match leaves it at 3, the
    // length. Returning here keeps mounts[at] below within range.
    if (at == mounts->length()) {
      results << CLogMsg::ERR << "The FileManager did not return the mounted Kivo FileSystem.\n";
      CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(called));
      return Codes::kGetMountsMissingMount;
    }
    // The entry is the mount only with the file system the station mounted: the reference it
    // gave, compared with no call.
    const CF::FileSystem_ptr listed = mounts[at].fs.in();
    // The nil test comes first, so _is_equivalent is not called through a nil reference. listed is
    // only borrowed from mounts, which releases it.
    if (CORBA::is_nil(listed) || !listed->_is_equivalent(mounted)) {
      results << CLogMsg::ERR << "The FileManager getMounts listed " << kMountPoint << " with "
              << (CORBA::is_nil(listed) ? "a nil FileSystem" : "another FileSystem")
              << " than the Kivo FileSystem the test mounted there.\n";
      CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(called));
      return Codes::kGetMountsOtherFileSystem;
    }
    CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Passed.restsOn(called));

    // Advisory: a relative mount point fails OE0574 but not the test.
    results << CLogMsg::INF << "Verify that the mount point names all begin with a '/'.\n";
    // The first relative name settles OE0574: "a/b" fails it and ends the loop, as would an empty
    // name, whose first character is the terminating null. A pass needs the whole table walked.
    for (CORBA::ULong i = 0; i < mounts->length(); ++i)
      if (mounts[i].mountPoint.in()[0] != '/') {
        results << CLogMsg::WRN
                << "The FileManager returned mount points that do not begin with a '/'.\n";
        CallJudgement::report(results, "OE0574", CallJudgement::Verdict::Failed.restsOn(called));
        return 0;
      }
    CallJudgement::report(results, "OE0574", CallJudgement::Verdict::Passed.restsOn(called));
    return 0;
  }
};

const TestRegistrar<FileManagerGetMounts> reg("FileManager getMounts", {"OE0580", "OE0574"});

}  // namespace
