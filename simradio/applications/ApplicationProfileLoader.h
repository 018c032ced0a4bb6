#pragma once
// Reads an application's SAD and every file it names through the domain's FileManager, and
// checks each against the DTD its DOCTYPE names (resolved beside it on the same file system):
// the SAD, the SPDs of its component files, their PRFs and SCDs, and the existence of every
// implementation's code file. Throws ProfileProblem at the first file that is missing or invalid.
#include <map>
#include <memory>
#include <string>

#include "CF.hh"
#include "applications/ApplicationProfile.h"
#include "applications/DtdRules.h"
#include "applications/ProfileFiles.h"

namespace simradio {

struct XmlElement;

class ApplicationProfileLoader {
public:
  // Without checkDtds the DTDs are still resolved but nothing is checked against them.
  explicit ApplicationProfileLoader(CF::FileSystem_ptr fileSystem, bool checkDtds = true);

  ApplicationProfile load(const std::string& sadPath);

private:
  std::unique_ptr<XmlElement> readProfile(const std::string& path, const std::string& root);
  const DtdRules& rulesFor(const std::string& dtdPath, const std::string& profilePath);
  SoftwarePackage loadPackage(const std::string& spdPath);
  PropertyFile loadProperties(const std::string& prfPath);

  ProfileFiles files_;
  const bool checkDtds_;
  std::map<std::string, DtdRules> dtds_;  // by the DTD's path
};

}  // namespace simradio
