#pragma once
// The station's own file system mounted in the domain's FileManager at /kivoFileSystem while the
// object lives. An application the station installed from it (the PseudoWaveform) names its SAD
// there, and the radio reads that SAD and the files it names only while the station's file
// system is mounted. A mount that fails is left to show in the profile reads that follow.
#include "DomainManager/AppInstallUtilities.h"

class CResultsString;

class StationProfilesMount {
 public:
  explicit StationProfilesMount(CResultsString& results);
  ~StationProfilesMount();
  StationProfilesMount(const StationProfilesMount&) = delete;
  StationProfilesMount& operator=(const StationProfilesMount&) = delete;

 private:
  CResultsString& results_;
  AppInstallUtilities install_;
  bool mounted_ = false;
};
