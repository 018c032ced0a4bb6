/*
 * Answers a property with the name of a service connected to the uses port, looked up afresh for
 * each query, and refuses whatever it is asked to configure.
 */
#include "waveform/ServiceNameComponent_i.h"
#include "common/AnswerOrder.h"

#include "common/Faults.h"
#include "waveform/PropertyIds.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

ServiceNameComponent_i::ServiceNameComponent_i(const ComponentLaunch& launch,
                                               ServiceNameLookup lookup)
    : BoundComponent(launch, kServicePort, [](CORBA::Object_ptr) { return true; }),
      lookup_(std::move(lookup)),
      store_(launch.properties) {}

std::string ServiceNameComponent_i::connectedServiceName() const {
  if (Faults::on(fault::kServiceNameAlwaysEmpty)) return {};
  // The first connection that gives a name wins; without a lookup, or with no name found, the
  // result is empty.
  for (CORBA::Object_var& service : usesPort().connected()) {
    const std::string name = lookup_ ? lookup_(service) : std::string();
    if (!name.empty()) return name;
  }
  return {};
}

void ServiceNameComponent_i::configure(const CF::Properties& configProperties) {
  // The whole request is passed on as refused.
  raiseConfigureOutcome(configProperties, configProperties.length());
}

void ServiceNameComponent_i::query(CF::Properties& configProperties) {
  const QueryAnswerOrder answerOrder(configProperties);
  CORBA::Any name;
  name <<= connectedServiceName().c_str();
  // Stored before the query, so that the answer shows the connections of this moment.
  store_.set(property::kServiceName, name);
  store_.query(configProperties);
}

}  // namespace simradio::waveform
