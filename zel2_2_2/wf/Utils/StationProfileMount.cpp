#include "wf/Utils/StationProfileMount.h"

#include "DomainManager/DomainManagerInterface.h"
#include "FileManager/FileManagerInterface.h"
#include "wf/Utils/ZelUtils.h"

namespace {

bool mountedAt(const CF::FileManager::MountSequence& mounts, const std::string& mountPoint) {
  for (CORBA::ULong i = 0; i < mounts.length(); ++i)
    if (mountPoint == mounts[i].mountPoint.in()) return true;
  return false;
}

}  // namespace

StationProfileMount::~StationProfileMount() {
  if (mounted_ && results_) install_.cleanupKivoFileSystem(true, *results_);
}

void StationProfileMount::mountFor(const std::string& applicationName, CResultsString& results) {
  const std::string mountPoint = AppInstallUtilities::kMountPoint;
  std::string sadFile;
  if (ZelUtils::getSADFileForApplication(applicationName, sadFile, results) != 0 ||
      sadFile.rfind(mountPoint + "/", 0) != 0)
    return;
  DomainManagerInterface domainManager;
  if (domainManager.initializeInterface(results) != 0) return;
  CF::FileManager_var fileMgr;
  FileManagerInterface fileManager;
  CF::FileManager::MountSequence_var mounts;
  if (domainManager.fileMgr(fileMgr, results) != 0 ||
      fileManager.initializeInterface(fileMgr.in(), results) != 0 ||
      fileManager.getMounts(mounts, results) != 0 || mountedAt(mounts.in(), mountPoint))
    return;
  results << CLogMsg::INF << "Mounting the station's file system at " << mountPoint
          << " to read the application's profiles.\n";
  install_.setDomainManagerInterface(domainManager);
  results_ = &results;
  mounted_ = install_.createKivoFileSystem(true, results) == 0;
  if (!mounted_)
    results << CLogMsg::WRN << "The station's file system could not be mounted at " << mountPoint
            << ".\n";
}
