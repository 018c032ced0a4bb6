#pragma once
// The base of the FileSystem tests (and of the FileManager tests' base): the file utility through
// which a test finds its FileSystem and makes its logged steps, and the procedures several tests
// share: the error-number checks of InvalidFileName and FileException, the open procedure, and the
// three copy procedures.
#include <cstdint>
#include <functional>
#include <string>

#include "CBaseTest.h"
#include "CF.hh"
#include "CResultsString.h"
#include "File/FileUtility.h"
#include "Utils/CommunicationWatch.h"

class FileSystemInterface;

class FileSystemBase : public CBaseTest {
 public:
  // The file that the copy onto an existing, different file works on, in each of two directories.
  static constexpr const char* kUnidenticalFileName = "/kivo_file_734";

  FileSystemBase();
  ~FileSystemBase() override;

  // 0 unless the error number is CF_NOTSET or names no CF error (0x110033 / 0x110035); a valid
  // but unexpected one only warns. returned is set back to CF_NOTSET.
  uint32_t verifyInvalidFileNameErrorNumber(CF::ErrorNumberType expected,
                                            CF::ErrorNumberType& returned, CResultsString& results);
  uint32_t verifyFileExceptionErrorNumber(CF::ErrorNumberType expected,
                                          CF::ErrorNumberType& returned, CResultsString& results);

  // Opens a file read/write and writes the test data, then read-only, reads it back and expects a
  // write to raise IOException; judges OE0552, OE0555, OE0556, OE0737 and OE0761. Works in
  // pathPrefix + the working directory when usePrefix holds and the prefix is neither "" nor "/".
  uint32_t openTest(FileSystemInterface& fileSystem, const std::string& pathPrefix, bool usePrefix,
                    CResultsString& results);
  // Copying a file over itself must raise InvalidFileName (OE0735); 0 or 0x11000B.
  uint32_t VerifyCopyException(FileSystemInterface& fileSystem, const std::string& fileName,
                               CResultsString& results);
  // The file must hold exactly the expected octets; contentMatches turns false on any mismatch or
  // failure. A match gives no verdict.
  uint32_t compareSizeAndContent(FileSystemInterface& fileSystem, const std::string& fileName,
                                 const CF::OctetSequence& expected, bool& contentMatches,
                                 CResultsString& results);
  // A file of test data copied onto an existing empty file of another directory must replace it
  // (OE0734). Directories it had to make are left to the caller.
  uint32_t VerifyFileSystemCopyUnidenticalfiles(FileSystemInterface& fileSystem,
                                                const std::string& sourceDirectory,
                                                const std::string& destinationDirectory,
                                                CResultsString& results);

  // Whether every call of the test so far was answered: a check whose call, or an earlier one,
  // met a communication failure (COMM_FAILURE, TRANSIENT, TIMEOUT, NO_RESPONSE) judges nothing.
  bool answers(CResultsString& results) const { return answered(watch_, results); }
  // The same since the watch began; an ERR line when not.
  static bool answered(const CommunicationWatch& watch, CResultsString& results);

  // What a call that has to raise one exception did.
  enum class Outcome {
    raised,      // the exception expected
    notRaised,   // a normal return or anything else, judged
    unanswered,  // the file system stopped answering: nothing is judged
  };
  // Judges the status of a call that has to raise the exception `expected` names. checkCode:
  // PiloCommon::checkExpectedStatus's code, or the call's own status when unanswered.
  Outcome checkExpectedException(uint32_t expected, uint32_t status, uint32_t& checkCode,
                                 CResultsString& results) const;
  // Removes what an earlier run left of a working directory before a test makes it again. Only
  // tried: what cannot be removed makes the test's own step fail.
  static void clearLeftover(FileSystemInterface& fileSystem, const std::string& directory,
                            CResultsString& results);

 protected:
  using Body = std::function<uint32_t(const std::string& identifier, const std::string& mountPoint,
                                      CResultsString& results)>;
  // Reads identifier and mountPoint, the first two parameters of every FileSystem test; 0 or the
  // getter's code after an ERR line.
  uint32_t readFileSystemParameters(
      char* params, std::string& identifier, std::string& mountPoint, CResultsString& results,
      const char* identifierMissing = "Error retrieving the identifier parameter.\n");
  // The common start of a FileSystem test: the two parameters read, the end of the list checked,
  // then the body with both.
  uint32_t runWithFileSystemParameters(char* params, CResultsString& results, const Body& body);

  FileUtility fileUtility;

 private:
  // A test is made and run on one thread: the watch sees every call it makes.
  const CommunicationWatch watch_;
};
