// The domain manager's fileMgr is a FileManager in which every registered device manager's own
// file system is mounted, as the same object, at /DomainName/DeviceManagerLabel; the domain
// manager logs the read.
#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrFileMgrAttribute : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    LogServiceParameters log;
    uint32_t code =
        readLogTestParameters(params, log, results, nullptr, kLogServicePresentParameterMissing);
    return code != 0 ? code : domainMgrFileMgrAttribute(log, results);
  }

  uint32_t domainMgrFileMgrAttribute(const LogServiceParameters& log, CResultsString& results) {
    TestStatus status;
    TestStatus logStatus;
    // Without a domain manager nothing of this test was exercised: no verdict at all.
    if (status.push(initializeDomainManager(results)) != 0) return status.top();
    CosLwLog::RecordId nextRecord = 0;
    const bool checkLog = startLogCheck(log, logStatus, nextRecord, results);
    results << CLogMsg::INF << "Access the fileMgr attribute from the DomainManager.\n";
    CF::FileManager_var fileMgr;
    const CommunicationWatch read;
    status.push(domainManager.fileMgr(fileMgr, results));
    // A read the domain manager left unanswered tells nothing: no verdict on it, nor on its record.
    if (read.unanswered()) {
      status += logStatus;
      return static_cast<uint32_t>(status.top());
    }
    // The read alone: the log's search after it is no call of the attribute's.
    const VerdictBasis attributeRead = read.calls();
    reportPrimary(results, "OE0210", static_cast<uint32_t>(status.top()), attributeRead);
    if (checkLog) {
      results << CLogMsg::INF << "Verifying an ADMINISTRATIVE_EVENT was logged.\n";
      logStatus.push(reportLogSearch(
          results, "OE0211", validateDomainManagerLogRecord(nextRecord, "fileMgr"), attributeRead));
    }
    // The mounts are judged only on a file manager that was read.
    if (0 == status) {
      results << CLogMsg::INF << "Verify a FileManager (non_nil) Object was returned.\n";
      const CommunicationWatch mounts;
      if (CORBA::is_nil(fileMgr)) {
        status.push(Codes::kFileMgrNil);
        results << CLogMsg::ERR
                << "Access of Domain Manager's File Manager did not return a valid "
                   "FileManager.\n";
      } else {
        checkMounts(status, results);
      }
      if (!mounts.unanswered()) {
        // The FileManager read, and the mounts' reads compared with the device managers'.
        VerdictBasis basis = attributeRead;
        basis.add(mounts.calls());
        reportPrimary(results, "OE0219", static_cast<uint32_t>(status.top()), basis);
        reportPrimary(results, "OE0232", static_cast<uint32_t>(status.top()), basis);
      }
    }
    status += logStatus;
    return static_cast<uint32_t>(status.top());
  }

 private:
  // Each device manager's file system mounted at its mount point, as the same object; after the
  // first failure the others are only initialised.
  void checkMounts(TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Gathering FileSystems from each DeviceManager.\n";
    CF::DomainManager::DeviceManagerSequence_var managers;
    const CommunicationWatch readWatch;
    const uint32_t read = domainManager.deviceManagers(managers.out(), results);
    status.push(read);
    CallJudgement::report(results, "OE0204", CallJudgement::returnVerdict(read, readWatch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (0 != status) return;
    results << CLogMsg::DBG << "DomainManager contains " << managers->length()
            << " DeviceManagers.\n";
    DeviceManagerInterface manager;
    for (CORBA::ULong i = 0; i < managers->length(); ++i) {
      status.push(manager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results));
      CF::FileSystem_var fileSystem;
      if (0 == status) status.push(manager.fileSys(fileSystem, results));
      if (0 != status) continue;
      std::string mountPoint;
      const uint32_t built = status.push(manager.getDomainMountPoint(mountPoint, results));
      results << CLogMsg::INF
              << "Verifying that the deviceManager's FileSystem is present in the "
                 "DomainManager's FileManager.\n";
      if (built != 0) {
        results << CLogMsg::WRN << "Could not build a mount point name for this DeviceManager.\n";
        continue;
      }
      results << CLogMsg::INF
              << "Verifying the FileSystem is mounted using the convention "
                 "/DomainName/DeviceManagerLabel ("
              << mountPoint << ").\n";
      const uint32_t mounted = compareMountedFileSystem(mountPoint, fileSystem.in(), results);
      if (mounted == Codes::kFileSystemNotMounted)
        results << CLogMsg::ERR << "Could not find fileSystem " << mountPoint
                << " in the DomainManager's fileMgr.\n";
      else if (mounted == Codes::kOtherFileSystemAtMountPoint)
        results << CLogMsg::ERR << "FileSystem " << mountPoint
                << " found in DomainManager, but it is not the DeviceManager's FileSystem.\n";
      status.push(mounted);
    }
  }
};

const TestRegistrar<DomainMgrFileMgrAttribute> reg("DomainManager fileMgr Attribute and Components",
                                                   {"OE0210", "OE0211", "OE0219", "OE0232"});

}  // namespace
