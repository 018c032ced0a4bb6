#pragma once
// The second half of every FileSystem InvalidFileName test: the same operation must accept names
// made of valid characters only, one of them 40 characters long (OE0605-C123, OE0605-C125,
// OE0605), and refuse names that are not absolute ("./dot/..." and "../dot-dot/...",
// OE0605-C124). One check per operation; each makes its working files or directories in a working
// directory and removes what it made, and what the file system should have refused, again.
#include <cstdint>
#include <functional>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/CommunicationWatch.h"

class FileSystemInterface;

// The name pieces of the checks.
inline const std::string kTempLower = "/tempLower";
inline const std::string kTempUpper = "/tempUpper";
inline const std::string kTempMinLength = "/tempMinLength";
inline const std::string kTempNonAbsolute = "/tempNonAbsolute";
inline const std::string kValidLowerCaseName = "/0123456789abcdefghijklmnopqrstuvwxyz._-a";
inline const std::string kValidUpperCaseName = "/9876543210ABCDEFGHIJKLMNOPQRSTUVWXYZ._-A";
inline const std::string kValidMinLengthName = "/kivo_fileName_40_characters_testing_reqt";
inline const std::string kDotPrefix = "./dot";
inline const std::string kDotDotPrefix = "../dot-dot";

class ValidFileNames {
 public:
  ValidFileNames();

  // Each returns 0 when every valid name was accepted and every non-absolute one refused, else the
  // code of what failed.
  uint32_t testRemove(FileSystemInterface& fileSystem, const std::string& directory,
                      CResultsString& results);
  uint32_t testCopy(FileSystemInterface& fileSystem, const std::string& directory,
                    CResultsString& results);
  uint32_t testExists(FileSystemInterface& fileSystem, const std::string& directory,
                      CResultsString& results);
  uint32_t testList(FileSystemInterface& fileSystem, const std::string& directory,
                    CResultsString& results);
  uint32_t testCreate(FileSystemInterface& fileSystem, const std::string& directory,
                      CResultsString& results);
  uint32_t testOpen(FileSystemInterface& fileSystem, const std::string& directory,
                    CResultsString& results);
  uint32_t testMkdir(FileSystemInterface& fileSystem, const std::string& directory,
                     CResultsString& results);
  uint32_t testRmdir(FileSystemInterface& fileSystem, const std::string& directory,
                     CResultsString& results);

  void buildFileNames(const std::string& directory, CResultsString& results);
  // Makes the directory unless it exists; only a directory made here is removed again.
  uint32_t createTestDirectory(FileSystemInterface& fileSystem, const std::string& directory,
                               CResultsString& results);
  uint32_t removeTestDirectory(FileSystemInterface& fileSystem, const std::string& directory,
                               CResultsString& results);
  // The three valid names as files; the status of the last create.
  uint32_t createTestFiles(FileSystemInterface& fileSystem, CResultsString& results);
  void removeTestFiles(FileSystemInterface& fileSystem, CResultsString& results);
  void removeFileIfExists(FileSystemInterface& fileSystem, const std::string& name,
                          CResultsString& results);
  void removeDirectoryIfExists(FileSystemInterface& fileSystem, const std::string& name,
                               CResultsString& results);
  void closeFileIfExists(CF::File_var& file, const std::string& name, CResultsString& results);
  // A removal of the clean-up failed, or its look: what the check made may still be in the
  // working directory.
  bool mayHaveLeftBehind() const { return leftBehind_; }

 private:
  struct Check;
  uint32_t run(FileSystemInterface& fileSystem, const std::string& directory, const Check& check,
               CResultsString& results);
  // What a non-absolute name the file system took made is removed, with the levels of the name
  // above it.
  void removeAccepted(FileSystemInterface& fileSystem, const std::string& name, bool directory,
                      CResultsString& results);

  // Made and run on the test's thread: it sees every call of the check.
  const CommunicationWatch watch_;
  bool m_directoryCreated = false;
  bool leftBehind_ = false;
  std::string m_validNames[3];
  std::string m_directory;
  std::string m_nonAbsoluteNames[2];
};
