#include "LoopbackOrb.h"

#include <stdexcept>

#include "PublishedPort.h"

LoopbackOrb& LoopbackOrb::instance() {
  static LoopbackOrb* const orb = new LoopbackOrb();
  return *orb;
}

LoopbackOrb::LoopbackOrb() {
  // No port in the endpoint: the ORB binds one the kernel chooses, which no other test program
  // can take first.
  const char* argv[] = {"loopback-test", "-ORBendPoint", "giop:tcp:127.0.0.1:", nullptr};
  int argc = 3;
  m_orb = CORBA::ORB_init(argc, const_cast<char**>(argv));
  CORBA::Object_var object = m_orb->resolve_initial_references("RootPOA");
  m_rootPoa = PortableServer::POA::_narrow(object);
  PortableServer::POAManager_var manager = m_rootPoa->the_POAManager();
  manager->activate();
  m_port = sca::publishedPort(m_rootPoa.in());
  if (m_port == 0) throw std::runtime_error("the loopback ORB publishes no port");
}

std::string LoopbackOrb::corbaloc(const std::string& key) const {
  return "corbaloc:iiop:127.0.0.1:" + std::to_string(m_port) + "/" + key;
}
