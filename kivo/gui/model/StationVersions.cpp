#include "StationVersions.h"

#include <xercesc/util/XercesVersion.hpp>

#include "CTestLibraries.h"
#include "Core.h"
#include "ModuleVersion.h"

const char* const StationVersions::kUnknown = "Unknown Version";

namespace {
std::string orUnknown(const std::string& text) {
  return text.empty() ? std::string(StationVersions::kUnknown) : text;
}
}  // namespace

std::string StationVersions::kivo() { return orUnknown(ModuleVersion::program()); }

std::string StationVersions::xerces() { return XERCES_FULLVERSIONDOT; }

CLogger::Versions StationVersions::collect(const std::vector<std::string>& libraryNames) {
  CLogger::Versions v;
  v.kivo = kivo();
  for (const auto& name : libraryNames)
    v.libraries.emplace_back(name,
                             orUnknown(ModuleVersion::library(CTestLibraries::FileName(name))));
  v.core = orUnknown(ModuleVersion::library("libCore.so"));
  v.xerces = xerces();
  const char* tao = TaoVersion();
  v.tao = orUnknown(tao ? tao : "");
  return v;
}

std::string StationVersions::aboutText(const CLogger::Versions& v) {
  std::string text = "Release Build\r\n";
  for (const auto& [name, version] : v.libraries) text += name + ": " + version + "\r\n";
  text += "Core       : " + v.core + "\r\nXerces   : " + v.xerces + "\r\nTAO      : " + v.tao;
  return text;
}
