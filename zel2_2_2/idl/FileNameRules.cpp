#include "FileNameRules.h"

#include <cstdio>

#include "CF.hh"

const char* const FileNameRules::kFileNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";

namespace {

CF::InvalidFileName invalid(CF::ErrorNumberType number, const std::string& text) {
  return CF::InvalidFileName(number, text.c_str());
}

}  // namespace

void FileNameRules::checkFileName(const std::string& name, const std::string& allowed) {
  // Only the parent reference right after a first relative component is caught here; every other
  // ".." is judged by where the name lands (the host path translation).
  if (name.find("/../") == 1) throw invalid(CF::CF_EINVAL, "Cannot access parent directory");
  if (name.empty() || name[0] != '/') throw invalid(CF::CF_EINVAL, "Name is not an absolute path");
  for (char c : name) {
    if (c == '/' || allowed.find(c) != std::string::npos) continue;
    // The code prints as the signed byte widened to an int: 0x80 and up show as "ffffff..".
    char text[64];
    std::snprintf(text, sizeof text, "%c (0x%x)", c,
                  static_cast<unsigned>(static_cast<int>(static_cast<signed char>(c))));
    throw invalid(CF::CF_EINVAL, std::string("Filename contains a character, ") + text +
                                     ", that is not part of the POSIX Portable Filename character "
                                     "set.");
  }
  if (name.size() > kLongestName) throw invalid(CF::CF_ENAMETOOLONG, "Name is too long");
}

const std::string& FileNameRules::checkListPattern(const std::string& pattern) {
  checkFileName(pattern, std::string(kFileNameCharacters) + "*?");
  const std::string::size_type lastSlash = pattern.rfind('/');
  for (char wildcard : {'*', '?'}) {
    const std::string::size_type first = pattern.find(wildcard);
    if (first != std::string::npos && first < lastSlash)
      throw invalid(CF::CF_EINVAL,
                    std::string("Wildcard character, ") + wildcard + ", found in directory name.");
  }
  return pattern;
}
