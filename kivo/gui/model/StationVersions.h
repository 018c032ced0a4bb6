#pragma once
// The version texts of the program and the libraries it runs with. Kivo, Core and each loaded test
// library show the version the build stamped into their module (ModuleVersion); Xerces-C and the
// ORB their own. A module not loaded, or without a version, shows "Unknown Version".

#include <string>
#include <vector>

#include "CLogger.h"

class StationVersions {
 public:
  static const char* const kUnknown;
  static std::string kivo();
  static std::string xerces();
  static CLogger::Versions collect(const std::vector<std::string>& libraryNames);
  // The About box's text: "Release Build", each library, Core, Xerces and the ORB.
  static std::string aboutText(const CLogger::Versions& versions);
};
