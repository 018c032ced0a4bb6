#pragma once
// The printable names of CF::ErrorNumberType values, the file and directory names that hold exactly
// one character a file system must refuse, and the summary of a test that tried them all. Owns the
// POSIX status family.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CF.hh"

class CResultsString;

class PosixErrorUtils {
 public:
  static constexpr uint32_t kNotAnErrorNumber = 0x1D0001;
  static constexpr uint32_t kIndexOutOfRange = 0x1D0002;

  // The 30 characters a file name must not hold, in the order the file tests walk them.
  static const std::string kInvalidCharacters;
  // The same without '*' and '?', which FileManager list takes as wildcards (28 characters).
  static const std::string kInvalidCharactersNoWildcards;

  // Registers the POSIX family the first time any instance is made.
  PosixErrorUtils();

  // 0 and the name ("CFEINVAL" for 16); kNotAnErrorNumber and "" for a value outside 0..43.
  uint32_t getErrorName(CF::ErrorNumberType value, std::string& name) const;

  // 0 and "/kivo_fileName_" + the character at index; kIndexOutOfRange leaves name as it was.
  uint32_t buildInvalidFileName(std::size_t index, std::string& name,
                                CResultsString& results) const;
  uint32_t buildInvalidFileNameNoWildcards(std::size_t index, std::string& name,
                                           CResultsString& results) const;
  uint32_t buildInvalidDirectoryName(std::size_t index, std::string& name,
                                     CResultsString& results) const;

  void printInvalidFileNameSummary(const std::string& rejected, const std::string& accepted,
                                   CResultsString& results) const;
  // One INF line per character: the character quoted (a tab as "<tab>") and its code in hex.
  void printCharacters(const std::string& characters, CResultsString& results) const;

 private:
  uint32_t buildName(const std::string& characters, const char* prefix, const char* failure,
                     std::size_t index, std::string& name, CResultsString& results) const;
};
