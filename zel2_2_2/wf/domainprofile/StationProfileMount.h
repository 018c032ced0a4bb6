#pragma once
// A waveform the station installed from its own file system keeps its profile there: the radio
// reads it only while that file system is mounted at /kivoFileSystem, as it was at installation.
// While a test reads such a profile the station mounts it again, and unmounts it afterwards. A
// profile the radio holds itself, or one it can already read, is left alone.
#include <cstdint>
#include <string>

#include "DomainManager/AppInstallUtilities.h"
#include "CResultsString.h"
#include "DomainManager/DomainManagerInterface.h"

class StationProfileMount {
 public:
  // The helper it holds undoes a mount still there when it goes.
  StationProfileMount() = default;
  StationProfileMount(const StationProfileMount&) = delete;
  StationProfileMount& operator=(const StationProfileMount&) = delete;

  // Mounts the station's file system when sadFile lies on it and the radio cannot read it.
  uint32_t open(DomainManagerInterface& domainManager, const std::string& sadFile,
                CResultsString& results);
  // Unmounts what open mounted; the unmount's code.
  uint32_t close(CResultsString& results);

 private:
  AppInstallUtilities utilities_;
  bool mounted_ = false;
};
