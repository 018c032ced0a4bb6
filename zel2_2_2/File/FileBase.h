#pragma once
// The base of the CF::File tests: each works in the directory /kivo_testDirectory of the
// FileSystem under test, on the file /kivo_testDirectory/kivo_fileName, which it makes at its start
// and removes with the directory at its end. The combined steps give their secondary verdicts and
// do nothing for what the flags say is already made (or not made, for the removals).
#include <cstdint>
#include <functional>
#include <string>

#include "CResultsString.h"
#include "File/FileInterface.h"
#include "File/FileParameterTest.h"
#include "FileSystem/FileSystemInterface.h"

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

  uint32_t makeAndVerifyDirectory(FileSystemInterface& fileSystem, const std::string& directoryName,
                                  bool& directoryFlag, CResultsString& results);
  uint32_t createAndVerifyFile(FileSystemInterface& fileSystem, FileInterface& file,
                               const std::string& fileName, bool& fileFlag, bool& openFlag,
                               CResultsString& results);
  uint32_t removeAndVerifyFile(FileSystemInterface& fileSystem, const std::string& fileName,
                               bool& fileFlag, CResultsString& results);
  uint32_t removeAndVerifyDirectory(FileSystemInterface& fileSystem,
                                    const std::string& directoryName, bool& directoryFlag,
                                    CResultsString& results);

  // A call of a check that failed: the code's text, line at ERR and the requirement FAILED (none
  // when the radio no longer answers, or when requirement is null). Returns failureCode.
  static uint32_t failedCall(FileSystemInterface& fileSystem, uint32_t code,
                             const std::string& line, CLogMsg::EReqType type,
                             const char* requirement, uint32_t failureCode,
                             CResultsString& results);

  // Finds the FileSystem under test, makes the working directory and creates the test file in it
  // (open), after createLine at INF: the start every File test shares. The first failing code.
  uint32_t createTestFile(FileSystemInterface& fileSystem, FileInterface& file,
                          const std::string& identifier, const std::string& mountPoint,
                          const std::string& createLine, FileUtility::StepFlags& flags,
                          CResultsString& results);
  // The end every File test shares, whatever happened: the test file closed, removed and the
  // working directory removed, as far as the flags say they are there. The first failing code.
  uint32_t cleanUp(FileSystemInterface& fileSystem, FileInterface& file,
                   FileUtility::StepFlags& flags, CResultsString& results);
};
