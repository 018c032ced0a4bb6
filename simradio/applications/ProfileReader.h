#pragma once
// Reads profiles from one file system and checks each against the DTD its DOCTYPE names, that DTD
// read from beside it on the same file system (once per reader) and nothing else read. Faults are
// thrown as ProfileProblem: a missing file (the profile or its DTD) before invalid content.
#include <map>
#include <memory>
#include <string>

#include "CF.hh"
#include "applications/ProfileFiles.h"

namespace simradio {

struct XmlElement;

class ProfileReader {
 public:
  // Without checkDtds the DTDs are still read but nothing is checked against them.
  explicit ProfileReader(CF::FileSystem_ptr fileSystem, bool checkDtds = true);

  std::string text(const std::string& path);
  bool exists(const std::string& path);
  // The profile's document, whose root element must be `root`. Without requireDtd a profile with
  // no DOCTYPE is read unchecked.
  std::unique_ptr<XmlElement> readProfile(const std::string& path, const std::string& root,
                                          bool requireDtd = false);

 private:
  ProfileFiles files_;
  const bool checkDtds_;
  std::map<std::string, std::string> dtds_;  // by the DTD's path
};

}  // namespace simradio
