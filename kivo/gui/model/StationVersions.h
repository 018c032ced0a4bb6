#pragma once
// The version texts of the program and the libraries it runs with, compiled in where a
// library states none at run time. A test library has no version of its own: "Unknown Version".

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
