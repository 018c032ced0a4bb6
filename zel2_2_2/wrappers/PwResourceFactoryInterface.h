#pragma once
// Wrapper of the pseudo waveform's resource factory: its parts, a ResourceFactoryInterface and a
// PropertySetInterface over the same object, let a test create resources with it and configure
// its counters and operation modes.
#include <cstdint>

#include "CResultsString.h"
#include "wrappers/PropertySetInterface.h"
#include "PseudoWaveform.hh"
#include "wrappers/ResourceFactoryInterface.h"
#include "Utils/WrappedObject.h"

class PwResourceFactoryInterface : public ResourceFactoryInterface, public PropertySetInterface {
 public:
  PwResourceFactoryInterface();

  // Takes the reference over. Each part is reached through a narrow, which may ask the factory;
  // a part that cannot be had ends the initialisation with its code, and the factory stays held.
  uint32_t initializeInterface(PseudoWaveform::ResourceFactory_var factory,
                               CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  PseudoWaveform::ResourceFactory_ptr getPwResourceFactory() const;

 private:
  WrappedObject<PseudoWaveform::ResourceFactory> factory_;
};
