/*
 * Answers property queries with a status worked out once, at construction, from the execute
 * parameters. The value is const, so queries can read it without a lock. Configuring is refused
 * unless the request is empty.
 */
#include "devices/PseudoService_i.h"

#include "common/Sequences.h"
#include "devices/PseudoComponentIds.h"

namespace simradio {

PseudoService_i::PseudoService_i(PortableServer::POA_ptr poa, const ExecParameters& parameters)
    : poa_(PortableServer::POA::_duplicate(poa)),
      startupStatus_(PseudoStartupStatus::ofService(parameters, pseudo::kServiceName)) {}

PortableServer::POA_ptr PseudoService_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

// Nothing of the service can be configured.
void PseudoService_i::configure(const CF::Properties& configProperties) {
  if (configProperties.length() == 0) return;
  throw CF::PropertySet::InvalidConfiguration("the PseudoService has no configurable property",
                                              configProperties);
}

void PseudoService_i::query(CF::Properties& configProperties) {
  // An empty request asks for everything, so the caller's sequence is grown to hold the one
  // property.
  if (configProperties.length() == 0) {
    configProperties.length(1);
    configProperties[0].id = pseudo::kServiceStartupStatus;
    configProperties[0].value <<= startupStatus_;
    return;
  }
  CF::Properties unknown;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    if (std::string(configProperties[i].id.in()) == pseudo::kServiceStartupStatus) {
      configProperties[i].value <<= startupStatus_;
      continue;
    }
    // Unknown ids are gathered and not thrown at once, so the exception names them all and the
    // known ones are filled in wherever they stand in the request.
    append(unknown, configProperties[i]);
  }
  if (unknown.length() != 0) throw CF::UnknownProperties(unknown);
}

}  // namespace simradio
