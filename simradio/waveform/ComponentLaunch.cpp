/*
 * Turns the execute parameters a component is started with into a ComponentLaunch. The two
 * property files are left at their defaults here and have to be filled in separately.
 */
#include "waveform/ComponentLaunch.h"

#include "waveform/WaveformIds.h"

namespace simradio::waveform {

namespace {

std::string stringParam(const CF::Properties& params, const char* id) {
  // An entry with the right id but a value that is not a string is passed over and the search goes
  // on; the first match wins. The extracted pointer still belongs to the Any, and returning it as
  // std::string makes the copy.
  for (CORBA::ULong i = 0; i < params.length(); ++i) {
    const char* value = nullptr;
    if (std::string(params[i].id.in()) == id && (params[i].value >>= value)) return value;
  }
  return {};
}

}  // namespace

ComponentLaunch ComponentLaunch::fromExecParams(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa,
                                                CORBA::ULong processId,
                                                const CF::Properties& execParams) {
  ComponentLaunch launch;
  // The arguments are borrowed references while the _var members release theirs on destruction, so
  // each needs a count of its own.
  launch.orb = CORBA::ORB::_duplicate(orb);
  launch.poa = PortableServer::POA::_duplicate(poa);
  launch.processId = processId;
  launch.identifier = stringParam(execParams, kComponentIdentifierParam);
  launch.nameBinding = stringParam(execParams, kNameBindingParam);
  // A parameter that was not given arrives as an empty string; NameBinding then neither binds nor
  // unbinds.
  launch.namingContextIor = stringParam(execParams, kNamingContextParam);
  return launch;
}

}  // namespace simradio::waveform
