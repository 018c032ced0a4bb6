#pragma once
#include <string>
#include <utility>
#include <vector>

// The test libraries of the loaded test set. A library is named by the test set and loaded as
// lib<name>.so (the name's case aside) from the station's plug-in directory only: a name with "/"
// or ".." is refused, so a test set cannot make the station run code from anywhere else.
class CTestLibraries {
 public:
  CTestLibraries() = default;
  CTestLibraries(const CTestLibraries&) = delete;
  CTestLibraries& operator=(const CTestLibraries&) = delete;
  virtual ~CTestLibraries();

  // $KIVO_PLUGIN_DIR when set, else the directory this build put its plug-ins in.
  static std::string PluginDirectory();
  // Loading runs the library's test registrations; throws KivoError "Invalid library name <name>".
  void Load(const std::string& name);
  // Stops Core's ORB first when a library is loaded: the next run starts it again.
  void UnloadAll();
  std::vector<std::string> Names() const;
  // lib<name>.so, or the one file of the plug-in directory whose name differs from it only in
  // case.
  static std::string FileName(const std::string& name);

 private:
  std::vector<std::pair<std::string, void*>> m_handles;
};
