#pragma once
// The station installs the waveforms it tests from its own file system, mounted in the domain's
// FileManager at /kivoFileSystem only while it installs them: an application created so names its
// profiles by paths there. A test that reads such an application's profiles mounts the station's
// file system again for its run, unless something is mounted there already, and takes it away
// when it ends.
#include <string>

#include "CResultsString.h"
#include "DomainManager/AppInstallUtilities.h"

class StationProfileMount {
 public:
  StationProfileMount() = default;
  ~StationProfileMount();
  StationProfileMount(const StationProfileMount&) = delete;
  StationProfileMount& operator=(const StationProfileMount&) = delete;

  // What it cannot do it reports; the profile reads that follow then fail with their own codes.
  void mountFor(const std::string& applicationName, CResultsString& results);

 private:
  AppInstallUtilities install_;
  CResultsString* results_ = nullptr;
  bool mounted_ = false;
};
