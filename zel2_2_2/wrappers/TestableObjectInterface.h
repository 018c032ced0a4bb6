#pragma once
// Wrapper of one CF::TestableObject: runTest, with the test values written before and after the
// call. It is a part of ResourceInterface, so every resource, device and application wrapper runs
// built-in tests directly.
#include <cstdint>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class TestableObjectInterface {
 public:
  // Registers the family's texts.
  TestableObjectInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::TestableObject_var testableObject, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::TestableObject_ptr getTestableObject() const;

  // testValues: in, and the values the component returns out; after a failure they are as they
  // were. UnknownProperties fills invalidProperties.
  uint32_t runTest(CORBA::ULong testId, CF::Properties& testValues, CResultsString& results);
  uint32_t runTest(CORBA::ULong testId, CF::Properties& testValues,
                   CF::Properties& invalidProperties, CResultsString& results);

 private:
  WrappedObject<CF::TestableObject> testableObject_;
};
