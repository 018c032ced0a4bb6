#pragma once
// The InvalidFileName test of a FileSystem operation that takes one name (create, exists, list,
// mkdir, open, remove, rmdir): the operation once per invalid character, with a name that ends in
// it, then with names that are not absolute, then the valid-name check of the same operation. A
// member gives its texts, its call and what it undoes after a call that was taken.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FileSystem/FileSystemInvalidFileNameTest.h"
#include "FileSystem/ValidFileNames.h"

class SingleNameInvalidFileNameTest : public FileSystemInvalidFileNameTest {
 protected:
  // Texts several members share.
  static constexpr const char* kFileNamePiece =
      "'/kivo_fileName_X' (where X represents one of the defined ";
  static constexpr const char* kDirectoryNamePiece =
      "'/kivo_directory_X' (where X represents one of the defined ";
  static constexpr const char* kErrorNumberLine =
      "Verify the returned errorNumber (EINVAL) and msg parameters contain information.\n";
  static constexpr const char* kThatErrorNumberLine =
      "Verify that the returned errorNumber (EINVAL) and msg parameters contain information.\n";
  static constexpr const char* kNonAbsoluteFileName = "kivo_fileName";
  static constexpr const char* kNonAbsoluteDirectoryName = "kivo_directoryName";

  // A call after the loop: its INF lines, its DBG line (or nullptr) and its name.
  struct TrailingCall {
    std::string lines;
    const char* trace;
    std::string name;
  };

  struct Member {
    const char* primary;
    uint32_t failureCode;   // a call raised no InvalidFileName
    bool workingDirectory;  // the names lie in the working directory, which the test makes
    bool directoryNames;    // "/kivo_directoryName_" rather than "/kivo_fileName_"
    bool withoutWildcards;  // '*' and '?' are left out of the loop
    const char* callPiece;
    const char* namePiece;
    const char* errorNumberLine;
    const char* callPrefix;
    // The non-absolute calls; the last one gives the PASSED verdicts.
    std::vector<TrailingCall> trailing;
    uint32_t (ValidFileNames::*check)(FileSystemInterface&, const std::string&, CResultsString&);
    // remove: a failure of the invalid names also leaves the valid names untested.
    bool failuresGateTheCheck = false;
  };

  explicit SingleNameInvalidFileNameTest(Member member) : member_(std::move(member)) {}

  // The operation on the name; errorNumber and message get what an exception carried.
  virtual uint32_t call(const std::string& name, CResultsString& results) = 0;
  // After a call that raised no InvalidFileName: undo what it may have made, judging nothing (the
  // file system may rightly refuse the undo's calls for the invalid name). returned: the call
  // returned normally; else it raised another exception and may have made nothing.
  virtual void undoTaken(const std::string&, bool /*nonAbsolute*/, bool /*returned*/,
                         CResultsString&) {}

  uint32_t body(const std::string& identifier, const std::string& mountPoint,
                CResultsString& results) override;

 private:
  // Every character of the set; false when the file system stopped answering.
  bool tryCharacters(std::string& thrown, std::string& notThrown, CResultsString& results);
  bool tryTrailingCalls(CResultsString& results);

  Member member_;
};
