#pragma once
// A component of the ResourceWaveform, the radio's own waveform beside the pseudo waveform: a
// plain Resource bound in the application's naming context, with the typed properties of its PRF
// (none of them writeonly) and a uses port that the application connects to the domain's log.
// It is what a station's property and log-level tests need of a waveform: every component a
// reachable Resource that checks the types it is configured with.
#include <mutex>

#include "CF.hh"
#include "ServantLifetime.h"
#include "common/ResourceOperations.h"
#include "waveform/ComponentLaunch.h"
#include "waveform/NameBinding.h"
#include "waveform/PropertyStore.h"
#include "waveform/UsesPort_i.h"

namespace simradio::waveform {

class ResourceWaveformComponent_i : public POA_CF::Resource, public ResourceOperations {
 public:
  explicit ResourceWaveformComponent_i(const ComponentLaunch& launch);

  // Where it is active: binds the component's name; its release ends that object.
  void activated(const sca::Activation& self);
  void terminate();

  void releaseObject() override;
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;

 private:
  PropertyStore store_;
  NameBinding binding_;
  // Kept: the port's object ends with the component's.
  sca::ActiveServant<UsesPort_i> logPort_;
  sca::Activation self_;
  std::mutex mutex_;
  bool released_ = false;
};

}  // namespace simradio::waveform
