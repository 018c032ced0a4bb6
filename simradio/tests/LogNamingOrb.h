#pragma once
// One ORB per test program, listening on a free loopback port, for the log
// and naming tests. Clients in the same program reach the servants through
// real object references (and corbaloc URLs on that port).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include <omniORB4/CORBA.h>

namespace simradio::test {

struct LoopbackOrb {
  CORBA::ORB_var orb;
  PortableServer::POA_var poa;
  int port = 0;
};

inline int freeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("no free loopback port");
  ::close(fd);
  return ntohs(addr.sin_port);
}

inline LoopbackOrb& loopbackOrb() {
  static LoopbackOrb instance = [] {
    LoopbackOrb o;
    o.port = freeLoopbackPort();
    const std::string endpoint = "giop:tcp:127.0.0.1:" + std::to_string(o.port);
    const char* argv[] = {"simradio-test", "-ORBendPoint", endpoint.c_str()};
    int argc = 3;
    o.orb = CORBA::ORB_init(argc, const_cast<char**>(argv));
    CORBA::Object_var obj = o.orb->resolve_initial_references("RootPOA");
    o.poa = PortableServer::POA::_narrow(obj);
    PortableServer::POAManager_var manager = o.poa->the_POAManager();
    manager->activate();
    return o;
  }();
  return instance;
}

}  // namespace simradio::test
