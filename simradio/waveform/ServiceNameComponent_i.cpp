#include "waveform/ServiceNameComponent_i.h"

#include "common/Faults.h"
#include "waveform/PropertyIds.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

ServiceNameComponent_i::ServiceNameComponent_i(const ComponentLaunch& launch,
                                               ServiceNameLookup lookup)
    : ResourceOperations(launch.identifier),
      launch_(launch),
      lookup_(std::move(lookup)),
      store_(launch.properties),
      binding_(launch.orb, launch.namingContextIor, launch.nameBinding),
      servicePort_(
          sca::activate(launch.poa.in(),
                        new UsesPort_i([](CORBA::Object_ptr) { return true; }, nullptr, nullptr))) {
  servicePort_.keep();
  CORBA::Object_var port = servicePort_.reference();
  offerPort(kServicePort, port);
}

void ServiceNameComponent_i::activated(const sca::Activation& self) {
  self_ = self;
  CORBA::Object_var reference = self.reference();
  binding_.bind(reference);
}

void ServiceNameComponent_i::terminate() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (released_) return;
    released_ = true;
  }
  binding_.unbind();
  servicePort_.deactivate();
  self_.deactivate();
}

std::string ServiceNameComponent_i::connectedServiceName() const {
  if (Faults::on(fault::kServiceNameAlwaysEmpty)) return {};
  for (CORBA::Object_var& service : servicePort_->connected()) {
    const std::string name = lookup_ ? lookup_(service) : std::string();
    if (!name.empty()) return name;
  }
  return {};
}

void ServiceNameComponent_i::releaseObject() { terminate(); }

void ServiceNameComponent_i::configure(const CF::Properties& configProperties) {
  raiseConfigureOutcome(configProperties, configProperties.length());
}

void ServiceNameComponent_i::query(CF::Properties& configProperties) {
  CORBA::Any name;
  name <<= connectedServiceName().c_str();
  store_.set(property::kServiceName, name);
  store_.query(configProperties);
}

}  // namespace simradio::waveform
