#pragma once
// A component of the ResourceWaveform, the radio's own waveform beside the pseudo waveform: a
// plain Resource bound in the application's naming context, with the typed properties of its PRF
// (none of them writeonly) and a uses port that the application connects to the domain's log.
// It is what a station's property and log-level tests need of a waveform: every component a
// reachable Resource that checks the types it is configured with.
#include "CF.hh"
#include "waveform/BoundComponent.h"
#include "waveform/PropertyStore.h"

namespace simradio::waveform {

class ResourceWaveformComponent_i : public POA_CF::Resource, public BoundComponent {
 public:
  explicit ResourceWaveformComponent_i(const ComponentLaunch& launch);

  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;

 private:
  PropertyStore store_;
};

}  // namespace simradio::waveform
