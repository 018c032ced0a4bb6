#pragma once
// The tool kit of every file test: it finds the FileSystem under test from a test's identifier and
// mountPoint parameters, builds the test data, and performs the single logged steps the tests chain
// (make a directory, create, open, write and close a file, check with exists() that something is
// there or gone, remove a file or a directory). Each step writes its lines, gives its secondary
// verdict when asked to, keeps the caller's step flags and turns a failure into a code of the
// FileSystem or File family. The steps that undo something do nothing when their flag says the
// test did not make it, so a test calls them unconditionally on its way out.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"

class FileInterface;
class FileSystemInterface;

class FileUtility {
 public:
  // The working directory and test file every file test uses.
  static constexpr const char* kTestDirectory = "/kivo_testDirectory";
  static constexpr const char* kTestFileName = "/kivo_fileName";
  // The octets of the test data: octet n holds n.
  static constexpr CORBA::ULong kTestDataLength = 256;

  // Registers the FileSystem and the File status families.
  FileUtility();
  virtual ~FileUtility() = default;

  // Initialises fileSystem on the FileSystem under test: 0, or 0x110007 after logging why not.
  // identifier names a DeviceManager, mountPoint a mount of a FileManager; "Empty Param" for
  // either means not given.
  uint32_t getFileSystem(FileSystemInterface& fileSystem, const std::string& identifier,
                         const std::string& mountPoint, CResultsString& results);
  // The search itself: 0, or the code of the first failing call.
  uint32_t locateFileSystem(FileSystemInterface& fileSystem, const std::string& identifier,
                            const std::string& mountPoint, CResultsString& results);

  static void fillTestData(CF::OctetSequence& data);

  // With report true each step gives its secondary verdict on the call it makes.
  uint32_t makeDirectory(FileSystemInterface& fileSystem, const std::string& directoryName,
                         bool& directoryFlag, CResultsString& results, bool report);
  // The new File stays in fileReference and in file. Without report the step also refuses a nil
  // File (0x110017).
  uint32_t createFile(FileSystemInterface& fileSystem, FileInterface& file,
                      const std::string& fileName, CF::File_var& fileReference, bool& fileFlag,
                      bool& openFlag, CResultsString& results, bool report);
  uint32_t createFile(FileSystemInterface& fileSystem, FileInterface& file,
                      const std::string& fileName, bool& fileFlag, bool& openFlag,
                      CResultsString& results, bool report);
  // callStatus, when given, gets the wrapper's own code of the open call: it tells the File the
  // wrapper refused (nil, or not at position 0) from an open that failed, which both end 0x11001B.
  uint32_t openFile(FileSystemInterface& fileSystem, FileInterface& file,
                    const std::string& fileName, const bool& readOnly, bool& openFlag,
                    CResultsString& results, bool report, uint32_t* callStatus = nullptr);
  // Writes the test data, which data then holds, whatever it held before.
  uint32_t writeFile(FileInterface& file, CF::OctetSequence& data, CResultsString& results,
                     bool report);
  uint32_t closeFile(FileSystemInterface& fileSystem, FileInterface& file, bool& openFlag,
                     CResultsString& results, bool report);
  // exists() must answer true (...Exists) or false (...Removed); the verdict covers the call only.
  uint32_t verifyFileExists(FileSystemInterface& fileSystem, const std::string& fileName,
                            CResultsString& results, bool report);
  uint32_t verifyFileRemoved(FileSystemInterface& fileSystem, const std::string& fileName,
                             CResultsString& results, bool report);
  uint32_t verifyDirectoryExists(FileSystemInterface& fileSystem, const std::string& directoryName,
                                 CResultsString& results, bool report);
  uint32_t verifyDirectoryRemoved(FileSystemInterface& fileSystem, const std::string& directoryName,
                                  CResultsString& results, bool report);
  uint32_t removeFile(FileSystemInterface& fileSystem, const std::string& fileName, bool& fileFlag,
                      CResultsString& results, bool report);
  uint32_t removeDirectory(FileSystemInterface& fileSystem, const std::string& directoryName,
                           bool& directoryFlag, CResultsString& results, bool report);

 private:
  struct Presence;
  uint32_t verifyPresence(FileSystemInterface& fileSystem, const std::string& name,
                          const Presence& presence, CResultsString& results, bool report);
};
