#pragma once
// A test component whose uses port the Core Framework connects, by name, to a registered service.
// Its "KIVO_SERVICE_NAME" answers the name under which the connected service is registered in the
// domain, "" while nothing is connected; so the station sees whether an application's service
// connection was made, kept or taken away.
#include <functional>
#include <string>

#include "CF.hh"
#include "ServantLifetime.h"
#include "common/ResourceOperations.h"
#include "waveform/ComponentLaunch.h"
#include "waveform/NameBinding.h"
#include "waveform/PropertyStore.h"
#include "waveform/UsesPort_i.h"

namespace simradio::waveform {

class ServiceNameComponent_i : public POA_CF::Resource, public ResourceOperations {
 public:
  // The name a service object is registered under in the domain, "" for none.
  using ServiceNameLookup = std::function<std::string(CORBA::Object_ptr service)>;

  ServiceNameComponent_i(const ComponentLaunch& launch, ServiceNameLookup lookup);

  // Where it is active: binds the component's name; its release ends that object.
  void activated(const sca::Activation& self);
  void terminate();

  void releaseObject() override;
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;

 private:
  std::string connectedServiceName() const;

  const ComponentLaunch launch_;
  ServiceNameLookup lookup_;
  PropertyStore store_;
  NameBinding binding_;
  // Kept: the port's object ends with the component's, and the component still reads it.
  sca::ActiveServant<UsesPort_i> servicePort_;
  sca::Activation self_;
  std::mutex mutex_;
  bool released_ = false;
};

}  // namespace simradio::waveform
