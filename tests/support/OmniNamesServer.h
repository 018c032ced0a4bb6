#pragma once
// A real naming service on a free loopback port, with a data directory of its own; stopped and
// removed when the object goes.
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "TempDirectory.h"

class OmniNamesServer {
 public:
  // Waits (about five seconds at most) until the service accepts connections.
  OmniNamesServer();
  // Tried on firstPort first; when another program holds it, on a free one.
  explicit OmniNamesServer(int firstPort);

  bool running() const;
  int port() const { return m_port; }
  // "iiop://127.0.0.1:<port>", as the operator types it.
  std::string iiopAddress() const;
  std::string corbaloc() const;

 private:
  int m_port;
  bool m_listening = false;
  TempDirectory m_data;
  std::unique_ptr<ChildProcess> m_process;
};
