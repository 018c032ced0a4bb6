#pragma once
// The part of an application's name that the identifiers of its components carry after their
// instantiation id: the name up to its first blank, or the whole name when it has none or begins
// with one.
#include <string>

inline std::string applicationTag(const std::string& applicationName) {
  const std::string::size_type blank = applicationName.find(' ');
  if (blank == std::string::npos || blank == 0) return applicationName;
  return applicationName.substr(0, blank);
}
