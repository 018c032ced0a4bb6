#pragma once
// Wrapper of one CF::Resource: its identifier, start and stop. Its parts are the wrappers of the
// interfaces CF::Resource inherits, initialised with the same object, so a test calls initialize,
// releaseObject, configure, query, runTest and getPort on it directly. The Device and Application
// wrappers derive from it. Copies duplicate every reference and copy every flag.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/LifeCycleInterface.h"
#include "wrappers/PortSupplierInterface.h"
#include "wrappers/PropertySetInterface.h"
#include "wrappers/TestableObjectInterface.h"
#include "Utils/WrappedObject.h"

class ResourceInterface : public LifeCycleInterface,
                          public PropertySetInterface,
                          public TestableObjectInterface,
                          public PortSupplierInterface {
 public:
  ResourceInterface();

  // Takes the reference over. The parts are initialised in order; the first that fails ends the
  // initialisation with its own code, and the parts after it keep what they held.
  uint32_t initializeInterface(CF::Resource_var resource, CResultsString& results);
  // Only the Resource's own flag: the parts stay initialised.
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::Resource_ptr getResource() const;

  uint32_t identifier(std::string& identifier, CResultsString& results);
  // The worker forms hand back the error number and message of a StartError or StopError; after
  // any other completed call they are CF_NOTSET and "".
  uint32_t start(CResultsString& results);
  uint32_t start(CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t stop(CResultsString& results);
  uint32_t stop(CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);

 private:
  WrappedObject<CF::Resource> resource_;
};
