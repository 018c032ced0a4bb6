// The domain manager's fileMgr is the domain's own FileManager, in which every registered device
// manager's own file system is mounted, as the same object, at /DomainName/DeviceManagerLabel; the
// domain manager logs the read. The FileManager is the domain's when one of those mounts is there,
// or else when it holds the DMD where the domainManagerProfile attribute names it.
#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ListedEntries.h"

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
    if (0 != status || CORBA::is_nil(fileMgr))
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
        reportMounts(status, attributeRead, mounts, results);
      } else {
        // The FileManager is judged on the calls that showed whose it is: those up to the first
        // mount found, or the DMD's look; when neither shows it the domain's, on them all.
        VerdictBasis shown = attributeRead;
        const bool mounted = checkMounts(status, shown, results);
        const CommunicationWatch dmdLook;
        // A look at the mounts the radio left unanswered may have missed the mount that shows
        // it: whose FileManager it is stays unknown.
        const Identity identity = mounted                ? Identity::Domains
                                  : mounts.unanswered() ? unansweredLook(results)
                                                        : holdsDmd(fileMgr.in(), results);
        // Not the domain's: the status stays that of the mount not found in it.
        if (identity == Identity::Other) {
          shown.add(mounts.calls());
        } else {
          shown.add(dmdLook.calls());
        }
        if (identity != Identity::Unknown)
          reportHeld(results, "OE0210", identity == Identity::Domains, shown);
        // The mounts of another FileManager, or of one not shown the domain's, say nothing of the
        // domain's own.
        if (identity == Identity::Domains) reportMounts(status, attributeRead, mounts, results);
      }
    }
    status += logStatus;
    return static_cast<uint32_t>(status.top());
  }

 private:
  enum class Identity { Domains, Other, Unknown };

  // OE0219 and OE0232 on the mounts' check, resting on the FileManager's read and the mounts'
  // reads; none when a read of the mounts went unanswered.
  static void reportMounts(const TestStatus& status, const VerdictBasis& attributeRead,
                           const CommunicationWatch& mounts, CResultsString& results) {
    if (mounts.unanswered()) return;
    VerdictBasis basis = attributeRead;
    basis.add(mounts.calls());
    reportPrimary(results, "OE0219", static_cast<uint32_t>(status.top()), basis);
    reportPrimary(results, "OE0232", static_cast<uint32_t>(status.top()), basis);
  }

  static Identity unansweredLook(CResultsString& results) {
    results << CLogMsg::WRN
            << "A call of the look for the DeviceManagers' FileSystems in the fileMgr went "
               "unanswered: whether the fileMgr is the domain's FileManager is not known.\n";
    return Identity::Unknown;
  }

  // Whether a FileManager that mounts none of the device managers' file systems is the domain's
  // all the same: the domain's holds its DMD where the domainManagerProfile attribute names it.
  // Unknown when the name or exists' answer could not be had (a refused exists fails exists).
  Identity holdsDmd(CF::FileManager_ptr fileMgr, CResultsString& results) {
    results << CLogMsg::INF
            << "No DeviceManager's FileSystem was found mounted in the fileMgr: look in it for the "
               "DMD the domainManagerProfile attribute names.\n";
    std::string dmd;
    if (domainManager.getDMDFileName(dmd, results) != 0) {
      results << CLogMsg::WRN
              << "The DMD's name could not be had: whether the fileMgr is the domain's "
                 "FileManager is not known.\n";
      return Identity::Unknown;
    }
    FileManagerInterface files(fileMgr, results);
    bool found = false;
    const CommunicationWatch existence;
    const uint32_t code = files.exists(dmd, found, results);
    if (code != 0) {
      CallJudgement::report(results, "OE0538", CallJudgement::returnVerdict(code, existence, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      results << CLogMsg::WRN << "exists(" << dmd
              << ") on the fileMgr was not answered with a value: whether the fileMgr is the "
                 "domain's FileManager is not known.\n";
      return Identity::Unknown;
    }
    if (found) return Identity::Domains;
    results << CLogMsg::ERR
            << "The DomainManager's fileMgr is not the domain's FileManager: no registered "
               "DeviceManager's FileSystem was found mounted in it at "
               "/DomainName/DeviceManagerLabel, and its exists("
            << dmd << ") answers FALSE for the DMD the domainManagerProfile attribute names.\n";
    return Identity::Other;
  }

  // Each device manager's file system mounted at its mount point, as the same object; after the
  // first failure the others are only initialised. True when one of them is; shownBy then also
  // rests on the calls up to that mount's lookup.
  bool checkMounts(TestStatus& status, VerdictBasis& shownBy, CResultsString& results) {
    bool anyMounted = false;
    const CommunicationWatch looking;
    results << CLogMsg::INF << "Gathering FileSystems from each DeviceManager.\n";
    CF::DomainManager::DeviceManagerSequence_var managers;
    const CommunicationWatch readWatch;
    const uint32_t read = domainManager.deviceManagers(managers.out(), results);
    status.push(read);
    // The list only names the managers whose mounts are looked for: it is failed by an entry
    // amiss, never passed, as the station knows no list of managers of its own.
    CallJudgement::report(
        results, "OE0204",
        ListedEntries::readVerdict(read, readWatch, managers, "DomainManager's deviceManagers",
                                   results),
        CLogMsg::SECONDARY_REQUIREMENT);
    if (0 != status) return false;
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
      // The mount table the look reads is the domain's FileManager's, whose mounts these
      // requirements are about: an entry amiss fails its read. The managers' mounts it must hold
      // are the ones looked for here.
      const uint32_t mounted = compareMountedFileSystem(
          mountPoint, fileSystem.in(), results, DomainManagerInterface::MountTableCheck::Entries);
      if (mounted == Codes::kFileSystemNotMounted)
        results << CLogMsg::ERR << "Could not find fileSystem " << mountPoint
                << " in the DomainManager's fileMgr.\n";
      else if (mounted == Codes::kOtherFileSystemAtMountPoint)
        results << CLogMsg::ERR << "FileSystem " << mountPoint
                << " found in DomainManager, but it is not the DeviceManager's FileSystem.\n";
      status.push(mounted);
      if (mounted == 0 && !anyMounted) shownBy.add(looking.calls());
      anyMounted = anyMounted || mounted == 0;
    }
    return anyMounted;
  }
};

const TestRegistrar<DomainMgrFileMgrAttribute> reg("DomainManager fileMgr Attribute and Components",
                                                   {"OE0210", "OE0211", "OE0219", "OE0232"});

}  // namespace
