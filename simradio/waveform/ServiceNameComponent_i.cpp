#include "waveform/ServiceNameComponent_i.h"

#include "common/Faults.h"
#include "waveform/ComponentProperties.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

ServiceNameComponent_i::ServiceNameComponent_i(const ComponentLaunch& launch,
                                               ServiceNameLookup lookup)
    : launch_(launch),
      lookup_(std::move(lookup)),
      store_(serviceNameComponentProperties()),
      binding_(launch.orb, launch.namingContextIor, launch.nameBinding),
      servicePort_(
          sca::activate(launch.poa.in(),
                        new UsesPort_i([](CORBA::Object_ptr) { return true; }, nullptr, nullptr))) {
  servicePort_.keep();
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
  if (Faults::on("serviceNameAlwaysEmpty")) return {};
  for (CORBA::Object_var& service : servicePort_->connected()) {
    const std::string name = lookup_ ? lookup_(service) : std::string();
    if (!name.empty()) return name;
  }
  return {};
}

char* ServiceNameComponent_i::identifier() { return CORBA::string_dup(launch_.identifier.c_str()); }
void ServiceNameComponent_i::start() {}
void ServiceNameComponent_i::stop() {}
void ServiceNameComponent_i::initialize() {}
void ServiceNameComponent_i::releaseObject() { terminate(); }

void ServiceNameComponent_i::runTest(CORBA::ULong, CF::Properties&) {
  throw CF::TestableObject::UnknownTest();
}

void ServiceNameComponent_i::configure(const CF::Properties& configProperties) {
  raiseConfigureOutcome(configProperties, configProperties.length());
}

void ServiceNameComponent_i::query(CF::Properties& configProperties) {
  CORBA::Any name;
  name <<= connectedServiceName().c_str();
  store_.set(property::kServiceName, name);
  store_.query(configProperties);
}

CORBA::Object_ptr ServiceNameComponent_i::getPort(const char* name) {
  if (std::string(name) != kServicePort) throw CF::PortSupplier::UnknownPort();
  return servicePort_.reference();
}

}  // namespace simradio::waveform
