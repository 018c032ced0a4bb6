#pragma once
// Wrapper of the CF::AggregateDevice a device names as its composite device: the devices it
// aggregates. A server that is gone (OBJECT_NOT_EXIST, TRANSIENT) has codes of its own here, since
// the Device tests ask whether an aggregate outlived its release.
#include <cstdint>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class AggregateDeviceInterface {
 public:
  AggregateDeviceInterface();

  // Takes the reference over.
  uint32_t initializeAggregateDevice(CF::AggregateDevice_var aggregateDevice,
                                     CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::AggregateDevice_ptr getAggregateDevice() const;

  uint32_t devices(CF::DeviceSequence_out devices, CResultsString& results);

 private:
  WrappedObject<CF::AggregateDevice> aggregateDevice_;
};
