#pragma once
// Wrapper of one CF::PropertySet: the configure and query of every component the tests reach. The
// DomainManager, DeviceManager, Resource and pseudo-waveform factory wrappers derive from it, so a
// test calls configure and query on them directly.
#include <cstdint>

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

 private:
  WrappedObject<CF::PropertySet> propertySet_;
};
