#pragma once
// What the FileException tests of a FileSystem share: the FileSystem under test and the working
// directory they make in it, the check that a provoking call raised FileException with the error
// number that fits its cause, and the clean-up of what they made. Each test gives its own steps.
#include <cstdint>
#include <functional>
#include <string>

#include "CF.hh"
#include "wrappers/FileInterface.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"

class FileSystemExceptionTest : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  // A file the test creates, and whether it is still there and open.
  struct TestFile {
    std::string name;
    FileInterface file;
    bool created = false;
    bool open = false;
  };

  // The test's steps, once the FileSystem under test is found; the clean-up follows them.
  virtual uint32_t provoke(CResultsString& results) = 0;

  // Makes the working directory and finds it there; 0 or the failing step's code.
  uint32_t prepare(CResultsString& results);
  // Makes the provoking call and checks that it raised FileException. checkCode: the check's code
  // when nothing or something else came, the call's status when the file system stopped answering
  // or our ORB refused its answer.
  ExpectedException checkFileException(const std::function<uint32_t()>& call, uint32_t& checkCode,
                                       CResultsString& results);
  // The FileException's errorNumber was refused on receipt: OE0598 FAILED; its code.
  uint32_t errorNumberRefused(CResultsString& results);
  // A primary verdict on the last call checkFileException made: what the exception it raised, or
  // its error number, showed.
  void reportJudged(const char* requirement, bool held, CResultsString& results) const;
  // The calls of the last call checkFileException made.
  const VerdictBasis& judgedCall() const { return judged_; }
  // The error number the exception carried against the one its cause calls for; 0x110035 when it
  // is not set or no CF error.
  uint32_t checkErrorNumber(CF::ErrorNumberType expected, CResultsString& results);
  // Creates the file as the next of the test's files; it stays open.
  uint32_t createTestFile(const std::string& name, CResultsString& results);
  // Closes the test file, as the create left it.
  uint32_t closeTestFile(TestFile& file, CResultsString& results);

  std::string directory() const { return FileUtility::kTestDirectory; }

  FileSystemInterface fileSystem;
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  TestFile files[2];
  // Verify that the working directory is gone once removed.
  bool verifyDirectoryRemoval = false;
  // A step may have made a file the test does not know of: the working directory's rmdir judges
  // nothing then.
  bool mayHaveLeftAFile = false;

 private:
  uint32_t cleanUp(uint32_t status, CResultsString& results);

  bool directoryFlag_ = false;
  std::size_t fileCount_ = 0;
  VerdictBasis judged_;
};
