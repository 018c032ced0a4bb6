#pragma once
// The station installs the waveforms it tests from its own file system, mounted in the domain's
// FileManager at /kivoFileSystem only while it installs them: an application created so names its
// profiles by paths there, which the radio can read only while that file system is mounted. A test
// that reads such profiles mounts the station's file system again for its run and takes it away
// when it ends; what it mounted is unmounted at the latest when the object goes.
#include <cstdint>
#include <string>

#include "CResultsString.h"
#include "support/AppInstallUtilities.h"

class DomainManagerInterface;

class StationProfileMount {
 public:
  StationProfileMount() = default;
  ~StationProfileMount();
  StationProfileMount(const StationProfileMount&) = delete;
  StationProfileMount& operator=(const StationProfileMount&) = delete;

  // Mounts the station's file system when sadFile lies on it and the radio cannot read it: 0, or
  // the code of the step that failed.
  uint32_t open(DomainManagerInterface& domainManager, const std::string& sadFile,
                CResultsString& results);
  // open for the SAD the named application's profile names. What it cannot do it reports; the
  // profile reads that follow then fail with their own codes.
  void mountFor(const std::string& applicationName, CResultsString& results);
  // Mounts the station's file system whatever the radio reads already: 0 or the first failure.
  uint32_t mountStation(CResultsString& results);
  // Unmounts what was mounted: 0, or the unmount's code.
  uint32_t close(CResultsString& results);

 private:
  uint32_t mount(DomainManagerInterface& domainManager, CResultsString& results);

  AppInstallUtilities install_;
  CResultsString* results_ = nullptr;
  bool mounted_ = false;
  // The file manager of a mount that went unanswered, to be unmounted without a verdict.
  CF::FileManager_var uncertainMount_;
};
