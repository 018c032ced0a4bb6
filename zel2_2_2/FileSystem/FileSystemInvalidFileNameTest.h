#pragma once
// What the FileSystem InvalidFileName tests share: the FileSystem under test and the working
// directory, and the run state of their calls. Every call with a name that holds an invalid
// character, or that is not absolute, must raise InvalidFileName with errorNumber CF_EINVAL: a
// call that does not fails the operation's requirement, one whose error number is not set or was
// refused on receipt fails OE0599 (each requirement judged once for the run), and the character
// goes on the list of those refused or of those taken.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "Utils/PosixErrorUtils.h"
#include "Utils/RequirementVerdict.h"

class FileSystemInvalidFileNameTest : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  virtual uint32_t body(const std::string& identifier, const std::string& mountPoint,
                        CResultsString& results) = 0;

  // Finds the FileSystem and, when asked, makes the working directory; 0 or the setup code.
  uint32_t setUp(const std::string& identifier, const std::string& mountPoint,
                 bool workingDirectory, CResultsString& results);
  // Judges one call whose status is given (callWatch begun right before it), gathering the
  // operation's verdict and OE0599's; failureCode when it raised nothing.
  ExpectedException judgeCall(uint32_t status, const CommunicationWatch& callWatch,
                              uint32_t failureCode, CResultsString& results);
  // The loop's trace line for one name, with the note for a blank or a tab.
  void traceCall(const char* callPrefix, const std::string& name, char character,
                 const char* ending, CResultsString& results);
  // After the last call: the operation's requirement (primary) and OE0599, once each.
  void reportGathered(const char* primary, CResultsString& results) const;
  // The removal of the working directory, when this run made it.
  uint32_t removeWorkingDirectory(uint32_t status, CResultsString& results);

  FileSystemInterface fileSystem;
  const PosixErrorUtils posix;
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  bool directoryFlag = false;
  // The valid-name check may have left something in the working directory: its rmdir judges
  // nothing then.
  bool workingDirectoryMayHold = false;
  RequirementVerdict operation;     // every call raised InvalidFileName
  RequirementVerdict errorNumbers;  // ... and every error number was set
  uint32_t failureCode = 0;        // a call raised nothing
  uint32_t errorNumberCode = 0;    // the last error-number check that failed
  uint32_t unanswered = 0;         // the status of a call the file system no longer answered
  bool summary = false;            // the calls began
};
