#pragma once
// The version the build stamped into a module loaded in this process (ModuleVersionNote.h), as
// "major.minor.patch.tweak"; empty when no such module is loaded or it carries no version.
#include <string>

class ModuleVersion {
 public:
  // The program itself.
  static std::string program();
  // A shared library or plug-in by its file name ("libCore.so"), wherever it was loaded from.
  static std::string library(const std::string& fileName);
};
