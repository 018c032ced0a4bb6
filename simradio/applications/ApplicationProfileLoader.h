#pragma once
// Reads an application's SAD and every file it names through the domain's FileManager, and
// checks each against the DTD its DOCTYPE names (resolved beside it on the same file system):
// the SAD, the SPDs of its component files, their PRFs and SCDs, and the existence of every
// implementation's code file. Throws ProfileProblem at the first file that is missing or invalid.
#include <string>

#include "CF.hh"
#include "applications/ApplicationProfile.h"
#include "applications/ProfileReader.h"

namespace simradio {

class ApplicationProfileLoader {
 public:
  // Without checkDtds the DTDs are still resolved but nothing is checked against them; without
  // checkCodeFiles a code file may be missing.
  explicit ApplicationProfileLoader(CF::FileSystem_ptr fileSystem, bool checkDtds = true,
                                    bool checkCodeFiles = true);

  ApplicationProfile load(const std::string& sadPath);
  // The SAD's assembly alone, its DOCTYPE's DTD not read: no package, nothing else it names.
  ApplicationProfile loadAssembly(const std::string& sadPath);

 private:
  SoftwarePackage loadPackage(const std::string& spdPath);
  PropertyFile loadProperties(const std::string& prfPath);

  ProfileReader reader_;
  bool checkCodeFiles_;
};

}  // namespace simradio
