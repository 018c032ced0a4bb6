#pragma once
// Wrapper of one CF::PropertySet: the configure and query of every component the tests reach. The
// DomainManager, DeviceManager, Resource and pseudo-waveform factory wrappers derive from it, so a
// test calls configure and query on them directly.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class PropertySetInterface {
 public:
  PropertySetInterface();

  // Takes the reference over. The family's texts are registered by the first success only.
  uint32_t initializeInterface(CF::PropertySet_var propertySet, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::PropertySet_ptr getPropertySet() const;

  // The invalid properties and the message are written only by the exception that carries them:
  // PartialConfiguration fills invalidProperties, InvalidConfiguration both.
  uint32_t configure(const CF::Properties& configProperties, CResultsString& results);
  uint32_t configure(const CF::Properties& configProperties, CF::Properties& invalidProperties,
                     CResultsString& results);
  uint32_t configure(const CF::Properties& configProperties, CF::Properties& invalidProperties,
                     std::string& message, CResultsString& results);
  // configProperties: the ids to ask for (none: every property) in, the answer out. After a
  // failure it holds the request as it was; UnknownProperties fills unknownProperties.
  uint32_t query(CF::Properties& configProperties, CResultsString& results);
  uint32_t query(CF::Properties& configProperties, CF::Properties& unknownProperties,
                 CResultsString& results);

 private:
  WrappedObject<CF::PropertySet> propertySet_;
};
