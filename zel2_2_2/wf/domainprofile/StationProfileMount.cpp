/*
 * Mounts the station's file system when a SAD path lies under the mount point and the domain's
 * file manager does not find it there. A flag remembers a mount that succeeded, and close acts on
 * that flag: after an open that returned early or failed it does nothing and returns 0.
 */
#include "wf/domainprofile/StationProfileMount.h"

#include "Utils/ExceptionLadder.h"

uint32_t StationProfileMount::open(DomainManagerInterface& domainManager,
                                   const std::string& sadFile, CResultsString& results) {
  // With the slash added, a sibling directory whose name merely begins like the mount point does
  // not match.
  const std::string station = std::string(AppInstallUtilities::kMountPoint) + "/";
  if (sadFile.compare(0, station.size(), station) != 0) return 0;
  CF::FileManager_var fileManager;
  uint32_t status = domainManager.fileMgr(fileManager, results);
  if (status != 0) return status;
  try {
    if (fileManager->exists(sadFile.c_str())) return 0;
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
  results << CLogMsg::INF << "Mount the Kivo FileSystem to allow access to the SAD file.\n";
  utilities_.setDomainManagerInterface(domainManager);
  status = utilities_.createKivoFileSystem(true, results);
  mounted_ = status == 0;
  return status;
}

uint32_t StationProfileMount::close(CResultsString& results) {
  if (!mounted_) return 0;
  mounted_ = false;
  results << CLogMsg::INF << "Unmount the Kivo FileSystem.\n";
  return utilities_.cleanupKivoFileSystem(true, results);
}
