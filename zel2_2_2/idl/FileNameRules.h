#pragma once
// The rules every name the radio sends the station's file system must pass: absolute, POSIX
// portable characters only, 260 characters at most; list patterns may carry '*' and '?' in their
// last component. Each raises CF::InvalidFileName with the rule's own text.
#include <string>

class FileNameRules {
 public:
  static const char* const kFileNameCharacters;
  static const std::string::size_type kLongestName = 260;

  static void checkFileName(const std::string& name,
                            const std::string& allowed = kFileNameCharacters);
  static const std::string& checkListPattern(const std::string& pattern);
};
