#pragma once
// What a component is started with: its execute parameters, read once, and the PRF its SPD names.
// COMPONENT_IDENTIFIER names the component; NAME_BINDING and NAMING_CONTEXT_IOR tell it where to
// bind itself.
#include <string>

#include "CF.hh"
#include "common/PropertyFile.h"

namespace simradio::waveform {

struct ComponentLaunch {
  CORBA::ORB_var orb;
  PortableServer::POA_var poa;
  CORBA::ULong processId = 0;
  std::string identifier;
  std::string nameBinding;
  std::string namingContextIor;
  PropertyFile properties;
  // A resource factory's: the PRF of the resource it makes.
  PropertyFile madeProperties;

  static ComponentLaunch fromExecParams(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa,
                                        CORBA::ULong processId, const CF::Properties& execParams);
};

}  // namespace simradio::waveform
