#pragma once
// The ORB of a test program that activates servants: listening on a free loopback port only, its
// root POA active, made on first use and kept for the life of the program (omniORB allows one ORB
// per process at a time). Clients in the same program, or in a child process, reach the servants
// through real references and through corbaloc addresses on that port.
#include <string>

#include <omniORB4/CORBA.h>

class LoopbackOrb {
 public:
  static LoopbackOrb& instance();

  // Not duplicated: valid for the life of the program.
  CORBA::ORB_ptr orb() const { return m_orb.in(); }
  PortableServer::POA_ptr rootPoa() const { return m_rootPoa.in(); }
  int port() const { return m_port; }
  // "corbaloc:iiop:127.0.0.1:<port>/<key>".
  std::string corbaloc(const std::string& key) const;

 private:
  LoopbackOrb();

  CORBA::ORB_var m_orb;
  PortableServer::POA_var m_rootPoa;
  int m_port = 0;
};
