#pragma once
// The base of the CF::File tests: each works in the directory /kivo_testDirectory of the
// FileSystem under test, on the file /kivo_testDirectory/kivo_fileName, which it makes at its start
// and removes with the directory at its end. The combined steps give their secondary verdicts and
// do nothing for what the flags say is already made (or not made, for the removals).
#include <cstdint>
#include <functional>
#include <string>

#include "CResultsString.h"
#include "wrappers/FileInterface.h"
#include "support/FileParameterTest.h"
#include "wrappers/FileSystemInterface.h"
#include "Utils/CommunicationWatch.h"

class FileBase : public FileParameterTest {
 protected:
  // /kivo_testDirectory/kivo_fileName
  static const std::string kTestFile;

  using Body = std::function<uint32_t(const std::string& identifier, const std::string& mountPoint,
                                      CResultsString& results)>;
  // The entry of a File test: its two parameters read, then body run with them. With tracedFile
  // (the test's own source), trace lines on entering and leaving the entry and the body.
  uint32_t runFileTest(char* params, CResultsString& results, const Body& body,
                       const char* tracedFile = nullptr);

  uint32_t createAndVerifyFile(FileSystemInterface& fileSystem, FileInterface& file,
                               const std::string& fileName, bool& fileFlag, bool& openFlag,
                               CResultsString& results);
  // removeAnswered, when given: whether the remove itself returned, the file gone or not.
  uint32_t removeAndVerifyFile(FileSystemInterface& fileSystem, const std::string& fileName,
                               bool& fileFlag, CResultsString& results,
                               bool* removeAnswered = nullptr);
  uint32_t removeAndVerifyDirectory(FileSystemInterface& fileSystem,
                                    const std::string& directoryName, bool& directoryFlag,
                                    CResultsString& results);

  // A call of a check that failed (call: its watch): the code's text, line at ERR and the
  // requirement FAILED on the call (none when it went unanswered, or when requirement is null).
  // Returns failureCode.
  uint32_t failedCall(uint32_t code, const CommunicationWatch& call, const std::string& line,
                      CLogMsg::EReqType type, const char* requirement, uint32_t failureCode,
                      CResultsString& results) const;

  // What an earlier run left of the working directory cleared, then the directory made and found.
  uint32_t prepareWorkingDirectory(FileSystemInterface& fileSystem, FileUtility::StepFlags& flags,
                                   CResultsString& results);
  // The working directory the test's own steps could not remove goes by its name with all it
  // holds, whatever exists said of it, unless a call of the clean-up went unanswered; what stays is
  // named in a WRN line.
  // fileRemoveAnswered: the test file's remove answered success, the file staying all the same.
  void removeWhatStays(FileSystemInterface& fileSystem, FileUtility::StepFlags& flags,
                       const CommunicationWatch& cleanUp, CResultsString& results,
                       bool fileRemoveAnswered = false);

  // Finds the FileSystem under test, clears what an earlier run left of the working directory,
  // makes it and creates the test file in it (open), after createLine at INF: the start every
  // File test shares. The first failing code.
  uint32_t createTestFile(FileSystemInterface& fileSystem, FileInterface& file,
                          const std::string& identifier, const std::string& mountPoint,
                          const std::string& createLine, FileUtility::StepFlags& flags,
                          CResultsString& results);
  // The test file removed and seen gone, then the working directory removed, as far as the flags
  // say they are there; what those steps left goes by its name. The directory's rmdir is asked
  // only once the file was seen gone: a directory that still holds it rightly refuses, which
  // tells nothing of rmdir. The first failing code.
  uint32_t removeTestFileAndDirectory(FileSystemInterface& fileSystem,
                                      FileUtility::StepFlags& flags, CResultsString& results);
  // The end every File test shares, whatever happened: the test file closed, then
  // removeTestFileAndDirectory. The first failing code.
  uint32_t cleanUp(FileSystemInterface& fileSystem, FileInterface& file,
                   FileUtility::StepFlags& flags, CResultsString& results);

  // A test is made and run on one thread: the watch sees every call it makes.
  const CommunicationWatch watch_;
};
