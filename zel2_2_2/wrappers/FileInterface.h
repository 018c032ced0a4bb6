#pragma once
// Wrapper of one CF::File, an open file of a radio's file system or of the station's own, as the
// FileSystem wrapper's create and open hand it out. A File that is gone (closed, its server ended)
// answers with the family's OBJECT_NOT_EXIST and TRANSIENT codes.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class FileInterface {
 public:
  FileInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::File_var file, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::File_ptr getFile() const;

  // The operations whose exceptions carry an error number and a message have a public form and a
  // worker form that also hands those back; on success they keep their values.
  uint32_t write(const CF::OctetSequence& data, CResultsString& results);
  uint32_t write(const CF::OctetSequence& data, CF::ErrorNumberType& errorNumber,
                 std::string& message, CResultsString& results);
  uint32_t read(CF::OctetSequence_out data, CORBA::ULong length, CResultsString& results);
  uint32_t read(CF::OctetSequence_out data, CORBA::ULong length, CF::ErrorNumberType& errorNumber,
                std::string& message, CResultsString& results);
  // The wrapper stays initialised after a close: the held File is what the tests probe next.
  uint32_t close(CResultsString& results);
  uint32_t close(CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t sizeOf(CORBA::ULong& size, CResultsString& results);
  uint32_t sizeOf(CORBA::ULong& size, CF::ErrorNumberType& errorNumber, std::string& message,
                  CResultsString& results);
  // InvalidFilePointer carries nothing: the worker's error number and message stay as they were.
  uint32_t setFilePointer(CORBA::ULong position, CResultsString& results);
  uint32_t setFilePointer(CORBA::ULong position, CF::ErrorNumberType& errorNumber,
                          std::string& message, CResultsString& results);
  uint32_t filePointer(CORBA::ULong& position, CResultsString& results);
  uint32_t fileName(std::string& name, CResultsString& results);

 private:
  WrappedObject<CF::File> file_;
};
