#include "LoopbackOrb.h"

#include <stdexcept>

#include "FreePort.h"

LoopbackOrb& LoopbackOrb::instance() {
  static LoopbackOrb* const orb = new LoopbackOrb();
  return *orb;
}

LoopbackOrb::LoopbackOrb() {
  // A port found free can be taken by another test program before the ORB listens on it: try a
  // few.
  for (int attempt = 0; attempt < 5; ++attempt) {
    m_port = freeLoopbackPort();
    const std::string endpoint = "giop:tcp:127.0.0.1:" + std::to_string(m_port);
    const char* argv[] = {"loopback-test", "-ORBendPoint", endpoint.c_str(), nullptr};
    int argc = 3;
    m_orb = CORBA::ORB_init(argc, const_cast<char**>(argv));
    try {
      CORBA::Object_var object = m_orb->resolve_initial_references("RootPOA");
      m_rootPoa = PortableServer::POA::_narrow(object);
      PortableServer::POAManager_var manager = m_rootPoa->the_POAManager();
      manager->activate();
      return;
    } catch (const CORBA::SystemException&) {
      m_rootPoa = PortableServer::POA::_nil();
      m_orb->destroy();
      m_orb = CORBA::ORB::_nil();
    }
  }
  throw std::runtime_error("no loopback ORB: every port tried was taken");
}

std::string LoopbackOrb::corbaloc(const std::string& key) const {
  return "corbaloc:iiop:127.0.0.1:" + std::to_string(m_port) + "/" + key;
}
