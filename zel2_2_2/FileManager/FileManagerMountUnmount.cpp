// A mounted file system is listed under its mount point as the very object mounted, and is gone
// once unmounted.
#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "support/MountLook.h"
#include "Utils/RefusedStep.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;

class FileManagerMountUnmount : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving identifier/software profile parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerMountUnmount(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerMountUnmount(const std::string& identifier, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::INF << "Obtain a valid FileManager object reference for \n"
            << "testing using the USER provided identifier : " << identifier
            << "/ software profile. \n";
    if ((status = getFileManager(identifier, results)) != 0) {
      results << CLogMsg::ERR
              << "ERROR: Unable to initialize the CF FileManager Interface under test.\n"
              << "Kivo requires initializing the CF FileManager Interface prior \n"
              << "to moving forward.\n";
      ZelUtils::traceExit(__FILE__, __LINE__, results);
      return status;
    }
    results << CLogMsg::INF
            << "Attempting to Mount a CF FileSystem on the FileManager under test.\n";
    Servant servant;
    CF::FileSystem_var fileSystem;
    bool mounted = false;
    const CommunicationWatch mountCall;
    status = mountKivoFileSystem(kMountPoint, servant, results, fileSystem);
    mount_ = mountCall.calls();
    if (status != 0) {
      results << CLogMsg::ERR
              << "Unable to Mount a Kivo requested CF FileSystem on the FileManager under test.\n";
      judgeRefusedMount(servant, mountCall, results);
      mounted = mountLeftByRefusal(servant, results);
    } else {
      results << CLogMsg::INF << "Successfully mounted a CF FileSystem.\n";
      mounted = true;
      if ((status = findMounted(fileSystem, results)) == 0)
        status = unmountAndVerify(servant, mounted, results);
    }
    if (mounted) {
      results << CLogMsg::DBG << "Test failed and FileSystem was not unmounted.\n"
              << "Clean up by unmounting the Kivo FileSystem from the FileManager.\n";
      const uint32_t code = unmountKivoFileSystem(kMountPoint, &servant, results);
      if (status == 0) status = code;
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  // A free mount point and a live file system leave the FileManager no ground to refuse the mount:
  // whatever it answered instead is OE0573's failure. A mount point still held (an earlier run's,
  // which it would not unmount) and our own file system not made are no answer of the mount.
  void judgeRefusedMount(const Servant& servant, const CommunicationWatch& mountCall,
                         CResultsString& results) {
    if (!servant || status == Codes::kMountPointAlreadyExists) return;
    FileUtility::reportCall(CLogMsg::PRIMARY_REQUIREMENT, "OE0573", status, mountCall, results);
  }

  // A mount answered with an exception may still have been made: looked for, so that it is
  // unmounted with the rest.
  bool mountLeftByRefusal(const Servant& servant, CResultsString& results) {
    if (!servant || status == Codes::kMountPointAlreadyExists) return false;
    CF::FileManager::MountSequence_var mounts;
    if (fileManager.getMounts(mounts.out(), results) != 0) {
      results << CLogMsg::WRN << "Whether the FileManager mounted the Kivo FileSystem at "
              << kMountPoint << " is not known; it may be left mounted.\n";
      return false;
    }
    return FileManagerInterface::lists(mounts.in(), kMountPoint);
  }

  // OE0573: the mount is listed with the object mounted.
  uint32_t findMounted(CF::FileSystem_var& fileSystem, CResultsString& results) {
    results << CLogMsg::INF
            << "Will attempt to obtain the reference from the mounted FileSystem. \n";
    CF::FileManager::MountSequence_var mounts;
    const CommunicationWatch listed;
    if (const uint32_t code = fileManager.getMounts(mounts.out(), results)) {
      CallJudgement::failRefusedStep(results, "OE0580", code, listed);
      return code;
    }
    // The mount, and the mounts listed after it.
    const auto verdict = [&](bool held) {
      return CallJudgement::verdictOf(held).restsOn(mount_).restsOn(listed);
    };
    // A table no FileManager may answer is the listing's own fault, not the mount's.
    if (FileManagerInterface::tableAmiss(mounts.in(), results)) {
      CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(listed),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return Codes::kGetMountsAmiss;
    }
    for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
      const std::string mountPoint = mounts[i].mountPoint.in();
      results << CLogMsg::DBG << "Checking mount point = " << mountPoint << ".\n";
      if (!FileManagerInterface::isMountPoint(mountPoint.c_str(), kMountPoint, &results)) {
        results << CLogMsg::INF
                << "ERROR: The mount name retreived DOES NOT match the mount name in the "
                   "FileSystem.\n"
                << "The mountName is = " << kMountPoint
                << "\nversus the FileSystem Mount name is = " << mountPoint
                << "Therefore, a valid Mount was not found.\n";
        continue;
      }
      if (fileSystem->_is_equivalent(mounts[i].fs.in())) {
        results << CLogMsg::INF << "Found the Kivo FileSystem and it contains the correct object.\n"
                << "This completes : "
                << "OE0573"
                << "\n";
        CallJudgement::report(results, "OE0573", verdict(true));
        return 0;
      }
      results << CLogMsg::ERR << "Found the Kivo FileSystem, but it contains the wrong object.\n";
      CallJudgement::report(results, "OE0573", verdict(false));
      return Codes::kMountNotVerified;
    }
    results << CLogMsg::ERR << "Did not find the Kivo FileSystem.\n";
    CallJudgement::report(results, "OE0573", verdict(false));
    return Codes::kMountNotVerified;
  }

  // OE0578: once unmounted, the mount is no longer listed. mounted stays set while it is. The
  // unmount's answer is judged against the mounts listed right before it: a mount the FileManager
  // or another client took away meanwhile leaves NonExistentMount the right answer, and nothing
  // to judge.
  uint32_t unmountAndVerify(Servant& servant, bool& mounted, CResultsString& results) {
    const bool listed = MountLook::listedBeforeUnmount(fileManager, kMountPoint, results);
    results << CLogMsg::INF << "Unmounting Kivo FileSystem from FileManager mount point "
            << kMountPoint << "\n";
    // The unmount, and the mounts listed after it.
    const CommunicationWatch unmountCall;
    const uint32_t code = fileManager.unmount(kMountPoint, results);
    if (code == Codes::kNonExistentMount &&
        MountLook::goneAtUnmount(fileManager, kMountPoint, listed, "OE0578", results)) {
      servant.deactivate();
      mounted = false;
      return Codes::kMountGoneBeforeUnmount;
    }
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Unmounting the Kivo FileSystem from the FileManager failed.\n";
      FileUtility::reportCall(CLogMsg::PRIMARY_REQUIREMENT, "OE0578", code, unmountCall, results);
      return Codes::kKivoFileSystemNotUnmounted;
    }
    servant.deactivate();
    results << CLogMsg::INF
            << "Call getMounts() and verify Kivo FileSystem has been successfully UNMOUNTED.\n";
    CF::FileManager::MountSequence_var mounts;
    const CommunicationWatch listedAfter;
    if (const uint32_t listed = fileManager.getMounts(mounts.out(), results)) {
      CallJudgement::failRefusedStep(results, "OE0580", listed, listedAfter);
      return listed;
    }
    // The mount point is looked for all the same: the unmount is judged on its own.
    const bool amiss = FileManagerInterface::tableAmiss(mounts.in(), results);
    if (amiss)
      CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(listedAfter),
                            CLogMsg::SECONDARY_REQUIREMENT);
    for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
      const std::string mountPoint = mounts[i].mountPoint.in();
      results << CLogMsg::DBG << "Checking mount point " << mountPoint << ".\n";
      if (FileManagerInterface::isMountPoint(mountPoint.c_str(), kMountPoint, &results)) {
        results << CLogMsg::ERR
                << "ERROR: Found the Kivo FileSystem after it should have been unmounted.\n";
        CallJudgement::report(results, "OE0578",
                              CallJudgement::Verdict::Failed.restsOn(unmountCall));
        return Codes::kKivoFileSystemNotUnmounted;
      }
      results << CLogMsg::INF
              << "SUCCESS: The mount name WAS SUCCESSFULL unmounted in the CF FileSystem.\n";
    }
    mounted = false;
    results << CLogMsg::INF << "Kivo FileSystem has been removed from the FileManager.\n";
    CallJudgement::report(results, "OE0578", CallJudgement::Verdict::Passed.restsOn(unmountCall));
    return amiss ? Codes::kGetMountsAmiss : 0;
  }

  // The calls of the mount judged.
  VerdictBasis mount_;
};

const TestRegistrar<FileManagerMountUnmount> reg("FileManager mount unmount", {"OE0573", "OE0578"});

}  // namespace
