#pragma once
// Wrapper of one CF::LifeCycle: initialize and releaseObject of every resource, device and
// application the tests reach. It is the first part of ResourceInterface, so those wrappers offer
// both operations directly.
#include <cstdint>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class LifeCycleInterface {
 public:
  LifeCycleInterface();

  // Takes the reference over. The family's texts are registered once a usable object was seen.
  uint32_t initializeInterface(CF::LifeCycle_var lifeCycle, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::LifeCycle_ptr getLifeCycle() const;

  // The worker forms hand back the error messages of an InitializeError or ReleaseError; on any
  // other outcome messages keeps what it held.
  uint32_t initialize(CResultsString& results);
  uint32_t initialize(CF::StringSequence_var& messages, CResultsString& results);
  uint32_t releaseObject(CResultsString& results);
  uint32_t releaseObject(CF::StringSequence_var& messages, CResultsString& results);

 private:
  WrappedObject<CF::LifeCycle> lifeCycle_;
};
