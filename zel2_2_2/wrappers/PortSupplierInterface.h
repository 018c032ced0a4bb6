#pragma once
// Wrapper of one CF::PortSupplier: getPort. It is a part of ResourceInterface and
// DeviceManagerInterface, so those wrappers hand out their objects' ports directly.
#include <cstdint>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class PortSupplierInterface {
 public:
  PortSupplierInterface();

  // Takes the reference over. The family's texts are registered by the first success only.
  uint32_t initializeInterface(CF::PortSupplier_var portSupplier, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::PortSupplier_ptr getPortSupplier() const;

  // A nil port is handed over as it came (0). Not initialised, the code is also left as the
  // results' status code.
  uint32_t getPort(CORBA::Object_var& port, const char* name, CResultsString& results);

 private:
  WrappedObject<CF::PortSupplier> portSupplier_;
};
