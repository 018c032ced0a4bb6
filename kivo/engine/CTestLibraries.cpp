#include "CTestLibraries.h"

#include <dirent.h>
#include <dlfcn.h>
#include <strings.h>

#include <cstdlib>

#include "Core.h"
#include "KivoError.h"

CTestLibraries::~CTestLibraries() { UnloadAll(); }

std::string CTestLibraries::FileName(const std::string& name) {
  const std::string exact = "lib" + name + ".so";
  // Test sets keep library names in small letters, while a library may be built as
  // libZel2_2_2.so: the one file of the plug-in directory that differs only in case is taken.
  std::string found;
  if (DIR* directory = ::opendir(PluginDirectory().c_str())) {
    int matches = 0;
    while (dirent* entry = ::readdir(directory)) {
      if (exact == entry->d_name) {
        found = exact;
        matches = 1;
        break;
      }
      if (::strcasecmp(exact.c_str(), entry->d_name) == 0) {
        found = entry->d_name;
        ++matches;
      }
    }
    ::closedir(directory);
    if (matches != 1) found.clear();
  }
  return found.empty() ? exact : found;
}

std::string CTestLibraries::PluginDirectory() {
  const char* directory = std::getenv("KIVO_PLUGIN_DIR");
  return directory && *directory ? directory : KIVO_PLUGIN_DIR;
}

void CTestLibraries::Load(const std::string& name) {
  const std::string refused = "Invalid library name " + name;
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    throw KivoError(refused);
  const std::string path = PluginDirectory() + "/" + FileName(name);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // The operator's box keeps its short text; the loader's reason goes where it can be read.
    const char* reason = dlerror();
    const std::string text = refused + ": " + (reason ? reason : "unknown loader error");
    errLogWrite("Test Library", text.c_str());
    CResultsString results;
    results << CLogMsg::ERR << text << "\n";
    throw KivoError(refused);
  }
  m_handles.emplace_back(name, handle);
}

void CTestLibraries::UnloadAll() {
  // A library's servants may still be active in Core's POA (one that serves the radio beyond a
  // test), and their code leaves with the library: the ORB must let go of them first, or its
  // tear-down at exit calls into code that is gone.
  if (!m_handles.empty()) COrbSession::instance()->terminate();
  for (auto it = m_handles.rbegin(); it != m_handles.rend(); ++it) dlclose(it->second);
  m_handles.clear();
}

std::vector<std::string> CTestLibraries::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : m_handles) names.push_back(entry.first);
  return names;
}
