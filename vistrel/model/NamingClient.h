#pragma once
#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

// The naming service that the ORB itself knows (its NameService initial reference), with its
// own short call time-out.
class NamingClient {
 public:
  // The root context; nil when the ORB has none or it does not answer as a naming context.
  static CosNaming::NamingContext_ptr DefaultRoot(CORBA::ORB_ptr orb, CORBA::ULong timeoutMs);
};
