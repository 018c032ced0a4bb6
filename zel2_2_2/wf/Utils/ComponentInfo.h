#pragma once
// One component of an application installed on the radio, and the profile files that belong to it,
// found on demand: the application's SAD, the component's SPD, the SCD the SPD names, and its three
// property files (the implementation's, the SPD's and the SCD's), each as the local name the
// referencing file writes and as a path on the radio. Each name is fetched once and kept; one that
// could not be found is tried again at the next call. Whether the component is SCA compliant is
// decided once.
#include <string>

#include "wrappers/ApplicationInterface.h"
#include "CResultsString.h"

class ComponentInfo {
 public:
  // sadFile, when given, is the application's SAD as the caller knows it; otherwise the one the
  // application's profile names.
  ComponentInfo(const ApplicationInterface& application, std::string componentId,
                std::string implementationId, std::string sadFile = "");

  // The component's object, through the application's naming contexts.
  uint32_t getComponentObject(CORBA::Object_var& object, CResultsString& results);
  bool isSCACompliant(CResultsString& results);
  // Each the path, or "" when the component has no such file.
  std::string getImplPropertyPathName(CResultsString& results);
  std::string getSPDPropertyPathName(CResultsString& results);
  std::string getSCDPropertyPathName(CResultsString& results);
  // How many reads of a profile that names one of the component's property files (or the SCD that
  // names one) failed so far: a getter that returned "" after one more failed does not know
  // whether the file exists.
  unsigned int unreadProfiles() const { return unreadProfiles_; }
  // What is known so far; fetches nothing.
  std::string toString() const;
  bool knownSCACompliant() const { return scaCompliant; }
  // The local names and the paths on the radio found so far ("" where none is known); fetches
  // nothing.
  struct ProfileNames {
    std::string spdFile, scdFile, implPropertyFile, spdPropertyFile, scdPropertyFile;
    std::string spdPath, scdPath, implPropertyPath, spdPropertyPath, scdPropertyPath;
  };
  ProfileNames profileNames() const;

  // Read directly by the tests.
  std::string componentId;
  std::string implementationId;

 private:
  void getSADFileName(CResultsString& results);
  void getSPDFileName(CResultsString& results);
  void getSPDPathName(CResultsString& results);
  void getImplPropertyFileName(CResultsString& results);
  void getSPDPropertyFileName(CResultsString& results);
  void getSCDFileName(CResultsString& results);
  void getSCDPathName(CResultsString& results);
  void getSCDPropertyFileName(CResultsString& results);
  // A profile file that names one of the component's files could not be read (a file read
  // that does not name it is no failure): whether the component has that file is not known.
  void unread(const char* what, const std::string& file, CResultsString& results);
  // The path of `name` beside `referencingFile`; "" (with the helper's line) when it lies above
  // the root.
  static std::string resolve(const std::string& referencingFile, const std::string& name,
                             CResultsString& results);

  bool scaCompliant = false;
  std::string spdFileName;
  std::string spdPathName;
  std::string scdFileName;
  std::string scdPathName;
  std::string implPropertyFileName;
  std::string implPropertyPathName;
  std::string spdPropertyFileName;
  std::string spdPropertyPathName;
  std::string scdPropertyFileName;
  std::string scdPropertyPathName;
  ApplicationInterface application;
  std::string sadFileName;
  bool complianceKnown = false;
  unsigned int unreadProfiles_ = 0;
};
