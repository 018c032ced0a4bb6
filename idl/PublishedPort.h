#pragma once
// The TCP port an ORB published in its references. An ORB given an endpoint without a port binds
// one the kernel chooses, at once and for good: no other program can take it between the choice
// and the bind, as it can when a port found free is handed to the ORB to bind later.
#include <omniORB4/CORBA.h>
#include <omniORB4/IIOP.h>
#include <omniORB4/omniIOR.h>
#include <omniORB4/omniObjRef.h>

namespace sca {

// The port of the first IIOP profile of the reference; 0 when it has none.
inline int publishedPort(CORBA::Object_ptr reference) {
  if (CORBA::is_nil(reference)) return 0;
  omniIOR_var ior = reference->_PR_getobj()->_getIOR();
  const IOP::TaggedProfileList& profiles = ior->iopProfiles();
  for (CORBA::ULong i = 0; i < profiles.length(); ++i) {
    if (profiles[i].tag != IOP::TAG_INTERNET_IOP) continue;
    IIOP::ProfileBody body;
    IIOP::unmarshalProfile(profiles[i], body);
    return body.address.port;
  }
  return 0;
}

// The port the POA's objects are reached on: that of a reference made for no servant. The POA must
// make its own object ids (the root POA does).
inline int publishedPort(PortableServer::POA_ptr poa) {
  CORBA::Object_var probe = poa->create_reference("IDL:omg.org/CORBA/Object:1.0");
  return publishedPort(probe.in());
}

}  // namespace sca
