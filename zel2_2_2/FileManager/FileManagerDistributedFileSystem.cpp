// With several file systems mounted, one of them two levels deep, the FileManager hands an
// operation on a path to the file system mounted at that path's mount point and to no other.
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;

const int kMounts = 3;
// The third mount point is the nested one.
const int kNested = 2;

class FileManagerDistributedFileSystem : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving identifier/software profile parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return fileManagerDistributedFileSystem(identifier, lines);
        },
        results);
  }

  uint32_t fileManagerDistributedFileSystem(const std::string& identifier,
                                            CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::INF << "Obtaining a valid FileManager object reference for testing \n"
            << "using the USER provided identifier = " << identifier << " / software profile. \n";
    if ((status = getFileManager(identifier, results)) != 0) {
      results << CLogMsg::ERR << "Failed in attempting to Initialize the File Manager \n"
              << "Interface. Please check the status from the Domain Mgr, or \n"
              << "check the ";
      ZelUtils::traceExit(__FILE__, __LINE__, results);
      return status;
    }
    const std::string mountPoints[kMounts] = {kMountPoint, std::string(kMountPoint) + "2",
                                              std::string(kMountPoint) + "3/mount"};
    Servant servants[kMounts];
    bool mounted[kMounts] = {};
    if (mountAll(mountPoints, servants, mounted, results)) {
      results << CLogMsg::INF << "Test each of the mount points.\n";
      uint32_t firstFailure = 0;
      for (int i = 0; i < kMounts; ++i) {
        results << CLogMsg::INF << "Testing mount point:  " << mountPoints[i] << "\n";
        const uint32_t code =
            testMountPoint(mountPoints[i], servants[i], i == kNested, mounts_[i], results);
        if (firstFailure == 0) firstFailure = code;
      }
      status = firstFailure;
      if (status == 0) {
        const CallJudgement::Verdict passed = CallJudgement::Verdict::Passed.restsOn(handedOn_);
        CallJudgement::report(results, "OE0581", passed);
        CallJudgement::report(results, "OE0584", passed);
      }
    }
    for (int i = 0; i < kMounts; ++i) {
      if (!mounted[i]) continue;
      results << CLogMsg::INF << "Unmount the Kivo FileSystem from the FileManager.\n";
      const uint32_t code = unmountKivoFileSystem(mountPoints[i], &servants[i], results);
      if (status == 0) status = code;
    }
    removeStrays(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  // Mounts the three file systems in their counting mode; false after the first failure. A mount
  // the FileManager refuses fails both requirements; a mode the station cannot set, or a radio
  // that no longer answers, fails none.
  bool mountAll(const std::string (&mountPoints)[kMounts], Servant (&servants)[kMounts],
                bool (&mounted)[kMounts], CResultsString& results) {
    results << CLogMsg::INF
            << "Attempting to mount 3 Kivo FileSystems on the FileManager under test.\n";
    for (int i = 0; i < kMounts; ++i) {
      results << CLogMsg::INF << "Mount a Kivo FileSystem on the FileManager under test.\n";
      CF::FileSystem_var fileSystem;
      const CommunicationWatch mount;
      status = mountKivoFileSystem(mountPoints[i], servants[i], results, fileSystem);
      handedOn_.add(mount.calls());
      mounts_[i] = mount.calls();
      if (status != 0) {
        results << CLogMsg::ERR << "ERROR: Could NOT Mount Kivo FileSystem number : " << i
                << " of 3 on the FileManager under test.\n";
        if (servants[i] && !watch().unanswered()) {
          const CallJudgement::Verdict refused = CallJudgement::Verdict::Failed.restsOn(mount);
          CallJudgement::report(results, "OE0581", refused);
          CallJudgement::report(results, "OE0584", refused);
        }
        return false;
      }
      results << CLogMsg::INF << "Mounted Kivo FileSystem number : " << i
              << " of 3 on the FileManager under test.\n";
      mounted[i] = true;
      results << CLogMsg::INF
              << "Will now attempt to configure the Kivo FileSystem to FS_TEST_MODE mode.\n";
      if ((status = setKivoFileSystemMode(KivoFileSystem::FS_TEST_MODE, servants[i], results)) !=
          0) {
        results << CLogMsg::ERR << "Failed to configure Kivo FileSystem number :" << i
                << " of the Kivo FileSystem.\n";
        return false;
      }
    }
    return true;
  }

  // A mkdir below the mount point reaches the file system mounted there: its mkdir counter
  // grows by one. A failing nested mount point fails OE0584 as well, and the failure rests on the
  // mount (mount) as much as on the mkdir: a mount that returned without mounting sends the mkdir
  // elsewhere just the same.
  uint32_t testMountPoint(const std::string& mountPoint, Servant& servant, bool nested,
                          const VerdictBasis& mount, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::INF << "Query() the Kivo FileSystem to \n"
            << "retrieve the initial value for the FS_MKDIR_COUNTER.\n";
    CORBA::ULong base = 0;
    uint32_t code = queryKivoFileSystemCounter("FS_MKDIR_COUNTER", servant, base, results);
    if (code == 0) {
      const std::string directory = mountPoint + FileUtility::kTestDirectory;
      results << CLogMsg::INF << "Call a mkdir() on the FileManager using the "
              << "Kivo FileSystem mountPoint " << directory << ".\n";
      const CommunicationWatch mkdir;
      code = fileManager.mkdir(directory, results);
      handedOn_.add(mkdir.calls());
      if (code != 0) {
        LogErrorMessage(code, results);
        results << CLogMsg::ERR << "Call to mkdir() failed using the Kivo FileSystem.\n";
        if (!watch().unanswered()) {
          failed(nested, mount, mkdir, results);
          code = Codes::kMkdirNotOnKivoFileSystem;
        }
      } else {
        results << CLogMsg::INF
                << "Query() the Kivo FileSystem and verify that FS_MKDIR_COUNTER has "
                   "incremented.\n";
        if ((code = checkKivoFileSystemCounter("FS_MKDIR_COUNTER", base, 1, servant, results)) !=
            0) {
          failed(nested, mount, mkdir, results);
          // The directory was made on another file system: it goes by its name once the
          // station's file systems are unmounted.
          strays_.push_back(mountPoint);
        }
      }
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  // What a mkdir made on a file system other than the one mounted at its mount point: the test's
  // directory with all it holds, then each level of the mount point that mkdir made above it and
  // that holds nothing else.
  void removeStrays(CResultsString& results) {
    // Tried even after a step's call went unanswered: a late answer usually means a slow radio.
    const CommunicationWatch cleanUp;
    for (const std::string& mountPoint : strays_) {
      const std::string directory = mountPoint + FileUtility::kTestDirectory;
      if (!cleanUp.unanswered() && FileUtility::removeTree(fileManager, directory))
        results << CLogMsg::INF << "Removed " << directory << ", made on another file system.\n";
      for (std::string level = mountPoint; level.size() > 1 && !cleanUp.unanswered();
           level.erase(level.rfind('/')))
        FileUtility::removeEmptyDirectory(fileManager, level, results);
      if (cleanUp.unanswered())
        results << CLogMsg::WRN << "The radio no longer answers: \"" << directory
                << "\" and the levels of " << mountPoint << " above it may be left on it.\n";
    }
  }

  // mkdir: the mkdir that did not reach the file system mounted below its path; mount: the calls
  // that mounted it.
  void failed(bool nested, const VerdictBasis& mount, const CommunicationWatch& mkdir,
              CResultsString& results) {
    const CallJudgement::Verdict failure =
        CallJudgement::Verdict::Failed.restsOn(mount).restsOn(mkdir);
    CallJudgement::report(results, "OE0581", failure);
    if (nested) CallJudgement::report(results, "OE0584", failure);
  }

  // The mounts and the mkdirs below them that the FileManager handed on, and each mount's calls.
  VerdictBasis handedOn_;
  VerdictBasis mounts_[kMounts];

  // The mount points whose mkdir reached another file system.
  std::vector<std::string> strays_;
};

const TestRegistrar<FileManagerDistributedFileSystem> reg("FileManager Distributed FileSystem",
                                                          {"OE0581", "OE0584"});

}  // namespace
