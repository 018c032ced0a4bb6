#pragma once
// What a component is started with: its execute parameters, read once. COMPONENT_IDENTIFIER names
// the component; NAME_BINDING and NAMING_CONTEXT_IOR tell it where to bind itself.
#include <string>

#include "CF.hh"

namespace simradio::waveform {

struct ComponentLaunch {
  CORBA::ORB_var orb;
  PortableServer::POA_var poa;
  CORBA::ULong processId = 0;
  std::string identifier;
  std::string nameBinding;
  std::string namingContextIor;

  static ComponentLaunch fromExecParams(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa,
                                        CORBA::ULong processId, const CF::Properties& execParams);
};

}  // namespace simradio::waveform
