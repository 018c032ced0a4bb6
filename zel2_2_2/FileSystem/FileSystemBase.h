#pragma once
// The base of the CF::FileSystem tests and of the FileManager tests' base: the file tests' tool
// kit and the procedures several FileSystem and FileManager tests share. Each procedure writes its
// lines, gives its verdicts, returns a FileSystem family code and undoes what it made.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "File/FileParameterTest.h"

class FileInterface;
class FileManagerInterface;
class FileSystemInterface;
class ReqResultsTally;

class FileSystemBase : public FileParameterTest {
 protected:
  // The file the copy onto an existing, different file uses.
  static constexpr const char* kCopyFileName = "/kivo_file_734";

  // The error number an InvalidFileName or FileException carried, against the expected one: 0
  // (a valid other number only warns), or 0x110033 / 0x110035 for one that is not set or not a
  // CF error number. returned is reset to CF_NOTSET.
  static uint32_t verifyInvalidFileNameErrorNumber(CF::ErrorNumberType expected,
                                                   CF::ErrorNumberType& returned,
                                                   CResultsString& results);
  static uint32_t verifyFileExceptionErrorNumber(CF::ErrorNumberType expected,
                                                 CF::ErrorNumberType& returned,
                                                 CResultsString& results);

  // open: a file opened read-write takes the test data, opened read-only reads it back and refuses
  // a write. Works in pathPrefix/kivo_testDirectory when usePrefix is set and pathPrefix is
  // neither empty nor "/", else in /kivo_testDirectory; judges OE0552, OE0555 (with OE0513),
  // OE0556, OE0737 and OE0761.
  uint32_t openTest(FileSystemInterface& fileSystem, const std::string& pathPrefix, bool usePrefix,
                    CResultsString& results);

  // Whether the FileManager takes the mount point off a path before it hands the path to the file
  // system mounted there, tried on its mounts in turn until one does not pass ("/", empty mount
  // points and the station's own file systems are passed over). verdict: PASSED, FAILED or
  // UNTESTED (as CLogMsg::EReqStatus) for the mounts tried; the caller's value when none was.
  uint32_t checkMountName(FileManagerInterface& fileManager, int& verdict, CResultsString& results);

  // Copying fileName over itself raises InvalidFileName (OE0735): 0, or 0x11000B.
  uint32_t VerifyCopyException(FileSystemInterface& fileSystem, const std::string& fileName,
                               CResultsString& results);
  // The file holds exactly the expected octets; a mismatch fails OE0535 and clears contentMatches.
  uint32_t compareSizeAndContent(FileSystemInterface& fileSystem, const std::string& fileName,
                                 const CF::OctetSequence& expected, bool& contentMatches,
                                 CResultsString& results);
  // A file of test data copied onto an existing empty file of the same name in another directory
  // replaces it (OE0734). Both files are removed, and a directory it had to make.
  uint32_t VerifyFileSystemCopyUnidenticalfiles(FileSystemInterface& fileSystem,
                                                const std::string& sourceDirectory,
                                                const std::string& destinationDirectory,
                                                CResultsString& results);

  // Gathers the primary verdicts of the procedures into tally, each for the item (a mount point)
  // they were given for, instead of reporting them at once: a test that runs them once per item
  // then reports each requirement once, FAILED when any item failed. Null: report at once.
  void gatherVerdicts(ReqResultsTally* tally) { tally_ = tally; }
  void gatherFor(const std::string& item) { item_ = item; }
  // Whether the file system is one of the station's own (a test's, left mounted on the radio).
  static bool isStationFileSystem(CF::FileSystem_ptr fileSystem);

  // A primary verdict, reported or gathered.
  void reportPrimary(const char* requirement, CLogMsg::EReqStatus status, CResultsString& results);
  // A primary verdict on a call: PASSED for 0, FAILED otherwise, none (untested when gathered)
  // when the call failed because the radio no longer answers.
  void reportPrimaryCall(const char* requirement, uint32_t code, CORBA::Object_ptr server,
                         CResultsString& results);

 private:
  struct OpenStates;
  struct MountNameCheck;
  uint32_t openTestSteps(FileSystemInterface& fileSystem, FileInterface& file,
                         const std::string& directory, const std::string& fileName,
                         FileUtility::StepFlags& flags, OpenStates& states,
                         CResultsString& results);
  uint32_t prepareOpenTest(FileSystemInterface& fileSystem, FileInterface& file,
                           const std::string& directory, const std::string& fileName,
                           FileUtility::StepFlags& flags, CResultsString& results);
  uint32_t checkMountName(FileManagerInterface& fileManager, const std::string& mountPoint,
                          CF::FileSystem_ptr mounted, int& verdict, CResultsString& results);
  void removeIfThere(FileManagerInterface& fileManager, const std::string& path, bool directory,
                     CResultsString& results);
  uint32_t copyOntoExisting(FileSystemInterface& fileSystem, const std::string& source,
                            const std::string& destination, CResultsString& results);

  ReqResultsTally* tally_ = nullptr;
  std::string item_;
};
