#pragma once
// A test component whose uses port the Core Framework connects, by name, to a registered service.
// Its "KIVO_SERVICE_NAME" answers the name under which the connected service is registered in the
// domain, "" while nothing is connected; so the station sees whether an application's service
// connection was made, kept or taken away.
#include <functional>
#include <string>

#include "CF.hh"
#include "waveform/BoundComponent.h"
#include "waveform/PropertyStore.h"

namespace simradio::waveform {

class ServiceNameComponent_i : public POA_CF::Resource, public BoundComponent {
 public:
  // The name a service object is registered under in the domain, "" for none.
  using ServiceNameLookup = std::function<std::string(CORBA::Object_ptr service)>;

  ServiceNameComponent_i(const ComponentLaunch& launch, ServiceNameLookup lookup);

  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;

 private:
  std::string connectedServiceName() const;

  ServiceNameLookup lookup_;
  PropertyStore store_;
};

}  // namespace simradio::waveform
