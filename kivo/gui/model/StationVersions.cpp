#include "StationVersions.h"

#include <xercesc/util/XercesVersion.hpp>

#include "Core.h"

#ifndef KIVO_VERSION
#define KIVO_VERSION "1.0.0.0"
#endif

const char* const StationVersions::kUnknown = "Unknown Version";

std::string StationVersions::kivo() { return KIVO_VERSION; }

std::string StationVersions::xerces() { return XERCES_FULLVERSIONDOT; }

namespace {
std::string orUnknown(const char* text) {
  return text && *text ? std::string(text) : std::string(StationVersions::kUnknown);
}
}  // namespace

CLogger::Versions StationVersions::collect(const std::vector<std::string>& libraryNames) {
  CLogger::Versions v;
  v.kivo = kivo();
  for (const auto& name : libraryNames) v.libraries.emplace_back(name, kUnknown);
  v.core = orUnknown(CoreVersion());
  v.xerces = xerces();
  v.tao = orUnknown(TaoVersion());
  return v;
}

std::string StationVersions::aboutText(const CLogger::Versions& v) {
  std::string text = "Release Build\r\n";
  for (const auto& [name, version] : v.libraries) text += name + ": " + version + "\r\n";
  text += "Core       : " + v.core + "\r\nXerces   : " + v.xerces + "\r\nTAO      : " + v.tao;
  return text;
}
