/*
 * Ties the mount to an object's lifetime: the constructor mounts, the destructor unmounts.
 */
#include "wf/Utils/StationProfilesMount.h"

#include "CResultsString.h"
#include "DomainManager/DomainManagerInterface.h"

StationProfilesMount::StationProfilesMount(CResultsString& results) : results_(results) {
  DomainManagerInterface domainManager;
  // Returning here leaves mounted_ false, as a failed mount does, and the destructor then does
  // nothing. The results object is held by reference and must outlive this one.
  if (domainManager.initializeInterface(results) != 0) return;
  install_.setDomainManagerInterface(domainManager);
  results << CLogMsg::INF << "Mount the Kivo FileSystem to allow access to the profile files.\n";
  mounted_ = install_.createKivoFileSystem(true, results) == 0;
}

StationProfilesMount::~StationProfilesMount() {
  if (!mounted_) return;
  results_ << CLogMsg::INF << "Unmount the Kivo FileSystem.\n";
  install_.cleanupKivoFileSystem(true, results_);
}
