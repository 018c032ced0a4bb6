#pragma once
// What the general-information dialog's OK and Cancel buttons check before it closes.

#include <string>

#include "CDocGeneralInfo.h"
#include "Prompter.h"

class GeneralInfoChecks {
 public:
  // KIVO_FS_DIRECTORY + "/XML/SCA_2_2_2.tfx".
  static std::string defaultTestSetPath(const std::string& fsDirectory);
  static std::string missingTestSetText(const std::string& fsDirectory);
  static bool testSetPathUsable(const std::string& path);

  // OK: a missing or wildcard path is replaced by the default (the dialog stays open); then the
  // UUT-context and ORB-parameter questions. True when the dialog may close.
  static bool okAllowed(CDocGeneralInfo& info, const std::string& fsDirectory, Prompter& prompter);
  // Cancel closes only with a usable path; otherwise as OK's first check.
  static bool cancelAllowed(CDocGeneralInfo& info, const std::string& fsDirectory,
                            Prompter& prompter);

 private:
  static bool checkPath(CDocGeneralInfo& info, const std::string& fsDirectory, Prompter& prompter);
};
