#pragma once
// Wrapper of the station's own file system (KivoFileSystem::FileSystem), which tests mount into the
// radio's domain to install applications from it and switch into modes that make it fail in
// chosen ways. It is a FileSystemInterface for every file operation and adds configure, by which
// tests set the file system's properties (its operation mode). Its own lines go out at FSD, the
// file-system debug level.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/FileSystemInterface.h"
#include "KivoFileSystem.hh"
#include "Utils/WrappedObject.h"

class kivoFileSystemInterface : public FileSystemInterface {
 public:
  kivoFileSystemInterface();

  // Takes the reference over and initialises the FileSystem part with the same object.
  uint32_t initializeInterface(KivoFileSystem::FileSystem_var fileSystem, CResultsString& results);
  // configure answers not-initialised afterwards; the FileSystem part stays usable.
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  KivoFileSystem::FileSystem_ptr getKivoFileSystem() const;

  // 0, 0xB0004 for PartialConfiguration or 0xB0005 for InvalidConfiguration. The worker form also
  // hands back the refused properties and, for InvalidConfiguration, the message; on success they
  // keep their values.
  uint32_t configure(const CF::Properties& properties, CResultsString& results);
  uint32_t configure(const CF::Properties& properties, CF::Properties& invalidProperties,
                     std::string& message, CResultsString& results);

 private:
  WrappedObject<KivoFileSystem::FileSystem> kivoFileSystem_;
};
