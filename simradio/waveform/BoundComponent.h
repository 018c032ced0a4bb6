#pragma once
// A waveform component that binds its name where its launcher said and offers one uses port of its
// own: released or terminated, once, it unbinds the name and ends the port's object and its own.
// A servant takes it beside its skeleton and adds its configure and query.
#include <mutex>
#include <string>

#include "ServantLifetime.h"
#include "common/ResourceOperations.h"
#include "waveform/ComponentLaunch.h"
#include "waveform/NameBinding.h"
#include "waveform/UsesPort_i.h"

namespace simradio::waveform {

class BoundComponent : public ResourceOperations {
 public:
  // Where it is active: binds the component's name.
  void activated(const sca::Activation& self);
  void terminate();

  void releaseObject() override;

 protected:
  // The uses port is offered under portName and takes what accepts takes.
  BoundComponent(const ComponentLaunch& launch, const std::string& portName,
                 PortConnections::Acceptor accepts);

  const UsesPort_i& usesPort() const { return *port_; }

 private:
  NameBinding binding_;
  // Kept: the port's object ends with the component's, and the component still reads it.
  sca::ActiveServant<UsesPort_i> port_;
  sca::Activation self_;
  std::mutex mutex_;
  bool released_ = false;
};

}  // namespace simradio::waveform
