// Second process: resolves a name in the naming service and calls echoString on it.
// Usage: core_echo_client <naming corbaloc> <name> <message>; prints the reply.
#include <iostream>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include "Echo.hh"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  int orbArgc = 1;
  char* orbArgv[] = {argv[0], nullptr};
  CORBA::ORB_var orb = CORBA::ORB_init(orbArgc, orbArgv);
  int result = 1;
  try {
    CORBA::Object_var object = orb->string_to_object(argv[1]);
    CosNaming::NamingContext_var naming = CosNaming::NamingContext::_narrow(object);
    CosNaming::Name name;
    name.length(1);
    name[0].id = CORBA::string_dup(argv[2]);
    Echo_var echo = Echo::_narrow(naming->resolve(name));
    CORBA::String_var reply = echo->echoString(argv[3]);
    std::cout << reply.in() << std::flush;
    result = 0;
  } catch (const CORBA::Exception& e) {
    std::cerr << "CORBA exception: " << e._name() << std::endl;
  }
  orb->destroy();
  return result;
}
