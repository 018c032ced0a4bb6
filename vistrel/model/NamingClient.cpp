/*
 * Resolves the ORB's initial naming reference and narrows it to a context the caller must release,
 * answering nil when a step yields nothing or throws a CORBA exception.
 */
#include "NamingClient.h"

#include <omniORB4/omniORB.h>

#include "Tolerated.h"

CosNaming::NamingContext_ptr NamingClient::DefaultRoot(CORBA::ORB_ptr orb, CORBA::ULong timeoutMs) {
  try {
    CORBA::Object_var object = orb->resolve_initial_references("NameService");
    if (CORBA::is_nil(object.in())) return CosNaming::NamingContext::_nil();
    // Set before _narrow, which may itself call the remote object. The narrowed reference can be a
    // separate one, so it gets the time-out as well.
    omniORB::setClientCallTimeout(object.in(), timeoutMs);
    CosNaming::NamingContext_var root = CosNaming::NamingContext::_narrow(object.in());
    if (CORBA::is_nil(root.in())) return CosNaming::NamingContext::_nil();
    omniORB::setClientCallTimeout(root.in(), timeoutMs);
    return root._retn();
  } catch (const CORBA::Exception& e) {
    // No default naming service is no fault: the operator picks one from the list.
    LogTolerated("finding the ORB's naming service", e);
    return CosNaming::NamingContext::_nil();
  }
}
