#pragma once
// Where a DCD places a device, found by the componentinstantiation id the operator gave: the
// componentfile its placement references and the device package it gives it. The station reads
// it from the DCD itself, so that neither the device's SPD nor its package is learned through the
// softwareProfile the device answers.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"

struct DcdPlacement {
  bool found = false;
  std::string fileRef;
  std::string devicePackage;  // "" when the placement gives none

  // The placement of deviceId in the DCD at dcdPath, read on fileSystem (nil: a path in the
  // domain). 0, or the code of the read that failed; `found` false when the DCD places no such
  // device.
  static uint32_t of(const std::string& dcdPath, const std::string& deviceId,
                     CF::FileSystem_ptr fileSystem, DcdPlacement& placement,
                     CResultsString& results);

  // The local file name of the componentfile the placement references, as the DCD writes it; ""
  // when the DCD has none of that id. 0, or the code of the read that failed.
  uint32_t componentFile(const std::string& dcdPath, CF::FileSystem_ptr fileSystem,
                         std::string& name, CResultsString& results) const;
};
