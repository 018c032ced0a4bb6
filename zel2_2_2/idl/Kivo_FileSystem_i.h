#pragma once
// The station's file system: a CF::FileSystem over a host directory that a test mounts on the
// radio or hands to a radio device, and switches between the real file system and its test
// modes, which count the radio's calls, record their arguments and fail on command.
//
// Two answers are wrong by SCA on purpose, for the tests that rely on them: open for writing
// appends, and in the real modes query answers an unknown id with {"INVALID_PROPERTY", 0}.
// Whoever reuses the servant elsewhere must know it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "HostFileSystem.h"
#include "KivoFileSystem.hh"
#include "LiveServants.h"

class OpenFiles;
class CResultsString;

class Kivo_FileSystem_i : public POA_KivoFileSystem::FileSystem {
 public:
  // root: the installation directory (KIVO_FS_DIRECTORY), absolute and in its normal form. An
  // unusable root writes an ERR line and raises CF::InvalidFileName.
  explicit Kivo_FileSystem_i(const char* root);
  // Closes and ends every file still open.
  ~Kivo_FileSystem_i() override;

  void remove(const char* fileName) override;
  void copy(const char* sourceFileName, const char* destinationFileName) override;
  CORBA::Boolean exists(const char* fileName) override;
  CF::FileSystem::FileInformationSequence* list(const char* pattern) override;
  CF::File_ptr create(const char* fileName) override;
  CF::File_ptr open(const char* fileName, CORBA::Boolean read_Only) override;
  void mkdir(const char* directoryName) override;
  void rmdir(const char* directoryName) override;
  void query(CF::Properties& fileSystemProperties) override;

  // Accepted properties take effect even when others are refused.
  void configure(const CF::Properties& configProperties) override;
  // The same name rules and translation as every operation; a refused name raises BAD_PARAM, as
  // the operation declares no exception of its own.
  void translatePathToAbsolutePath(char*& path) override;
  CF::StringSequence* deletedFiles() override;

  // How many files are open now (created or opened and not yet closed).
  size_t openFileCount();

 private:
  enum Counter {
    kRemove,
    kCopy,
    kExists,
    kCreate,
    kList,
    kOpen,
    kMkdir,
    kRmdir,
    kQuery,
    kException,
    kParameter,
    kCounters
  };

  KivoFileSystem::EFSOperationMode mode();
  void count(std::initializer_list<Counter> counters);
  void verifyInputParam(const char* expected, const std::string& actual);
  void verifyInputParam(const char* expected1, const std::string& actual1, const char* expected2,
                        const std::string& actual2);
  void trace(const std::string& line) const;
  // Checks the name and translates it.
  std::string hostPath(const std::string& name) const;
  CF::File_ptr openHostFile(const std::string& name, const std::string& hostPath, FILE* stream,
                            bool readOnly);
  void queryHost(CF::Properties& properties);
  void queryTestProperties(CF::Properties& properties);
  std::string modeText(KivoFileSystem::EFSOperationMode mode) const;

  const std::shared_ptr<std::atomic<bool>> debugTrace_;
  const HostFileSystem host_;
  const std::shared_ptr<OpenFiles> openFiles_;

  std::mutex mutex_;
  KivoFileSystem::EFSOperationMode operationMode_ = KivoFileSystem::FS_NORMAL_MODE;
  uint32_t counters_[kCounters] = {};
  std::vector<std::string> deletedFiles_;
  std::string firstParameter_;
  std::string secondParameter_;
  LiveServants::Mark mark_;
};
