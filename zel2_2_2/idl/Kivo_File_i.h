#pragma once
// One open file of the station's file system over a host stream. It keeps its own file pointer,
// refuses writes when opened read-only, and ends its object when closed: a later call, a second
// close included, meets OBJECT_NOT_EXIST, as on any SCA file.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "FileStream.h"
#include "KivoFileSystem.hh"
#include "LiveServants.h"

class OpenFiles;

class Kivo_File_i : public POA_KivoFileSystem::File {
 public:
  // An unbound file: a valid reference for a test to hold, never read or written.
  Kivo_File_i();
  // fileName: the file-system name given to create or open, which the attribute answers.
  Kivo_File_i(std::string fileName, std::string hostPath, bool readOnly,
              std::shared_ptr<FileStream> stream, std::shared_ptr<const std::atomic<bool>> trace);

  // The file system's registry, which ends this object at close; set before the reference leaves.
  void attach(std::weak_ptr<OpenFiles> registry, uint64_t key);

  char* fileName() override;
  CORBA::ULong filePointer() override;
  void read(CF::OctetSequence_out data, CORBA::ULong length) override;
  void write(const CF::OctetSequence& data) override;
  CORBA::ULong sizeOf() override;
  void close() override;
  void setFilePointer(CORBA::ULong filePointer) override;

 private:
  void trace(const std::string& line) const;
  // With the stream's lock held: the open stream, or the exception of a closed or unbound file.
  FILE* openStream(bool forIO) const;
  CORBA::ULong hostSize() const;

  const std::string fileName_;
  const std::string hostPath_;
  const bool readOnly_;
  const std::shared_ptr<FileStream> stream_;
  const std::shared_ptr<const std::atomic<bool>> trace_;
  CORBA::ULong filePointer_ = 0;
  std::mutex attachMutex_;
  std::weak_ptr<OpenFiles> registry_;
  uint64_t key_ = 0;
  LiveServants::Mark mark_;
};
