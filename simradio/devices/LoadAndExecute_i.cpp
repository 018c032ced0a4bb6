/*
 * Answers the module's two read-only properties through the PropertySet operations. query passes
 * each requested property to fill, which calls the requirements function afresh each time but
 * returns the process id fixed at construction.
 */
#include "devices/LoadAndExecute_i.h"
#include "common/Sequences.h"

#include <string>

namespace simradio {

LoadAndExecute_i::LoadAndExecute_i(PortableServer::POA_ptr poa,
                                   std::function<LoadAndExecute::ReqReportSeq()> requirements,
                                   CORBA::ULong processId)
    : poa_(PortableServer::POA::_duplicate(poa)),
      requirements_(std::move(requirements)),
      processId_(processId) {}

// The caller releases the reference it gets, so it is handed a duplicate and poa_ keeps its own.
PortableServer::POA_ptr LoadAndExecute_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

void LoadAndExecute_i::configure(const CF::Properties& configProperties) {
  // An empty list changes nothing and is accepted; anything else is refused whole.
  if (configProperties.length() == 0) return;
  throw CF::PropertySet::InvalidConfiguration(
      "the load-and-execute module has no configurable property", configProperties);
}

bool LoadAndExecute_i::fill(CF::DataType& property) const {
  const std::string id = property.id.in();
  if (id == kRequirements)
    property.value <<= requirements_();
  else if (id == kProcessId)
    property.value <<= processId_;
  else
    return false;
  return true;
}

void LoadAndExecute_i::query(CF::Properties& configProperties) {
  // An empty list asks for everything, so it is filled with both ids and then answered like any
  // other request.
  if (configProperties.length() == 0) {
    configProperties.length(2);
    configProperties[0].id = kRequirements;
    configProperties[1].id = kProcessId;
  }
  // Unknown ids are gathered to the end, so the exception names them together.
  CF::Properties unknown;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    if (fill(configProperties[i])) continue;
    append(unknown, configProperties[i]);
  }
  if (unknown.length() != 0) throw CF::UnknownProperties(unknown);
}

}  // namespace simradio
