/*
 * Mounts the station's file system through install_ and remembers what has to be undone. A mount
 * ends in one of three states: made (mounted_), possibly made (uncertainMount_ holds the file
 * manager), or nothing to undo. results_ is set in the first two only, and so tells the destructor
 * whether close is still due. Since that pointer is kept, the CResultsString passed in must
 * outlive the object or an earlier close.
 */
#include "wf/Utils/StationProfileMount.h"

#include "wrappers/DomainManagerInterface.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "wf/Utils/ZelUtils.h"

StationProfileMount::~StationProfileMount() {
  // close resets results_, so an explicit close before this point is not followed by a second
  // unmount.
  if (results_) close(*results_);
}

uint32_t StationProfileMount::open(DomainManagerInterface& domainManager,
                                   const std::string& sadFile, CResultsString& results) {
  // The added slash makes the prefix match whole directory names: /kivoFileSystem/a.xml matches,
  // /kivoFileSystem2/a.xml does not.
  const std::string station = std::string(AppInstallUtilities::kMountPoint) + "/";
  if (sadFile.compare(0, station.size(), station) != 0) return 0;
  CF::FileManager_var fileManager;
  if (const uint32_t status = domainManager.fileMgr(fileManager, results)) return status;
  try {
    // A file that can already be read needs no mount, and as none is made here, close will have
    // none to take away.
    if (fileManager->exists(sadFile.c_str())) return 0;
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
  results << CLogMsg::INF << "Mount the Kivo FileSystem to allow access to the SAD file.\n";
  return mount(domainManager, results);
}

void StationProfileMount::mountFor(const std::string& applicationName, CResultsString& results) {
  std::string sadFile;
  if (ZelUtils::getSADFileForApplication(applicationName, sadFile, results) != 0) return;
  DomainManagerInterface domainManager;
  if (domainManager.initializeInterface(results) != 0) return;
  if (open(domainManager, sadFile, results) != 0)
    results << CLogMsg::WRN << "The station's file system could not be mounted at "
            << AppInstallUtilities::kMountPoint << ".\n";
}

uint32_t StationProfileMount::mountStation(CResultsString& results) {
  DomainManagerInterface domainManager;
  if (const uint32_t status = domainManager.initializeInterface(results)) return status;
  results << CLogMsg::INF << "Mount the Kivo FileSystem to allow access to the profile files.\n";
  return mount(domainManager, results);
}

uint32_t StationProfileMount::mount(DomainManagerInterface& domainManager,
                                    CResultsString& results) {
  install_.setDomainManagerInterface(domainManager);
  // Created ahead of the mount call, so that unanswered() can tell a mount that got no reply from
  // one that was refused.
  const CommunicationWatch watch;
  const uint32_t status = install_.createKivoFileSystem(true, results);
  mounted_ = status == 0;
  if (mounted_) results_ = &results;
  if (status == 0 || !watch.unanswered()) return status;
  // A mount whose answer never came may have been made all the same: it is unmounted when the
  // test ends, judging nothing, as it may never have been made.
  CF::FileManager_var fileManager;
  if (domainManager.fileMgr(fileManager, results) == 0 && !CORBA::is_nil(fileManager)) {
    // _retn hands the reference over to the member, which keeps it until close. The failing status
    // is still returned below, although an unmount is now pending.
    uncertainMount_ = fileManager._retn();
    results_ = &results;
    results << CLogMsg::WRN << "The mount of the station's file system at "
            << AppInstallUtilities::kMountPoint << " went unanswered; it may have been made, and "
            << "it is unmounted when the test ends.\n";
  } else {
    results << CLogMsg::WRN << "The station's file system may stay mounted on the radio at "
            << AppInstallUtilities::kMountPoint << ": its mount went unanswered.\n";
  }
  return status;
}

uint32_t StationProfileMount::close(CResultsString& results) {
  if (!CORBA::is_nil(uncertainMount_)) {
    // Moving the reference out leaves the member nil, so a second close does not unmount again.
    // This path returns 0 whatever the unmount raises, as the mount was never confirmed.
    CF::FileManager_var fileManager = uncertainMount_._retn();
    results_ = nullptr;
    try {
      fileManager->unmount(AppInstallUtilities::kMountPoint);
    } catch (const CF::FileManager::NonExistentMount&) {
      // It was never made.
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::WRN << "The station's file system may stay mounted on the radio at "
              << AppInstallUtilities::kMountPoint << ": unmount raised " << e._name() << ".\n";
    }
    return 0;
  }
  if (!mounted_) return 0;
  // Both marks are cleared before the clean-up, so a failing unmount is reported once through the
  // return value and not repeated by the destructor.
  mounted_ = false;
  results_ = nullptr;
  results << CLogMsg::INF << "Unmount the Kivo FileSystem.\n";
  return install_.cleanupKivoFileSystem(true, results);
}
