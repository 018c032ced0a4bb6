#pragma once
// Wrapper of one CF::FileSystem of the radio (or of the station's own file system). Beyond one call
// per operation it checks that remove and rmdir really removed their target and that a freshly
// opened file starts at position 0, and it removes whole directory trees leaf by leaf, refusing a
// tree with a file system mounted inside it.
#include <chrono>
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class FileSystemInterface {
 public:
  // The longest a file system may take to show a removal it has answered: remove and rmdir look
  // for their target until it is gone, up to this delay (scaled as every fixed wait of the
  // station), before they say it stayed.
  static constexpr std::chrono::milliseconds kRemovalDelay{5000};

  FileSystemInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::FileSystem_var fileSystem, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::FileSystem_ptr getFileSystem() const;

  // Each operation has a public form and a worker form that also hands back the error number and
  // message of a caught InvalidFileName or FileException; on success those keep their values.
  uint32_t remove(const std::string& fileName, CResultsString& results);
  uint32_t remove(const std::string& fileName, CF::ErrorNumberType& errorNumber,
                  std::string& message, CResultsString& results);
  uint32_t copy(const std::string& source, const std::string& destination, CResultsString& results);
  uint32_t copy(const std::string& source, const std::string& destination,
                CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t exists(const std::string& fileName, bool& found, CResultsString& results);
  uint32_t exists(const std::string& fileName, bool& found, CF::ErrorNumberType& errorNumber,
                  std::string& message, CResultsString& results);
  uint32_t list(CF::FileSystem::FileInformationSequence_out files, const std::string& pattern,
                CResultsString& results);
  uint32_t list(CF::FileSystem::FileInformationSequence_out files, const std::string& pattern,
                CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t create(CF::File_var& file, const std::string& fileName, CResultsString& results);
  uint32_t create(CF::File_var& file, const std::string& fileName, CF::ErrorNumberType& errorNumber,
                  std::string& message, CResultsString& results);
  uint32_t open(CF::File_var& file, const std::string& fileName, bool readOnly,
                CResultsString& results);
  uint32_t open(CF::File_var& file, const std::string& fileName, bool readOnly,
                CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t mkdir(const std::string& directoryName, CResultsString& results);
  uint32_t mkdir(const std::string& directoryName, CF::ErrorNumberType& errorNumber,
                 std::string& message, CResultsString& results);
  uint32_t rmdir(const std::string& directoryName, CResultsString& results);
  uint32_t rmdir(const std::string& directoryName, CF::ErrorNumberType& errorNumber,
                 std::string& message, CResultsString& results);
  // Whether the last remove or rmdir went as list shows while exists still answered its target
  // there: the removal is taken as done (0), and exists' answer was the wrong one.
  bool removalExistsDenied() const { return removalExistsDenied_; }
  // properties: the ids to ask for in, the answers out.
  uint32_t query(CF::Properties& properties, CResultsString& results);
  uint32_t query(CF::Properties& properties, CF::Properties& invalidProperties,
                 CResultsString& results);

  // Removes the directory and everything below it, one leaf per pass; 0 once it no longer exists.
  // With checkForFileSystems nothing is removed from a tree that has a file system mounted in it.
  uint32_t removeRecursive(const std::string& directoryName, bool checkForFileSystems,
                           CResultsString& results);
  // Removes exactly one file or empty directory at or below the directory.
  uint32_t removeFirstLeaf(const std::string& directoryName, bool& removed,
                           CResultsString& results);
  // Looks for a file system mounted anywhere below the directory.
  uint32_t checkForFSRecursive(const std::string& directoryName, bool& found,
                               CResultsString& results);

 private:
  uint32_t removeFirstLeaf(const std::string& directoryName, bool& removed, int depth,
                           CResultsString& results);
  uint32_t checkForFSRecursive(const std::string& directoryName, bool& found, int depth,
                               CResultsString& results);

  WrappedObject<CF::FileSystem> fileSystem_;
  bool removalExistsDenied_ = false;
};
