#pragma once
// A real naming service on a free loopback port, with a data directory of its own; stopped and
// removed when the object goes.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "FreePort.h"
#include "TempDirectory.h"

class OmniNamesServer {
 public:
  OmniNamesServer() : m_port(freeLoopbackPort()) {
    const std::string port = std::to_string(m_port);
    m_process.reset(new ChildProcess(
        {OMNINAMES_PROGRAM, "-start", port, "-always", "-datadir", m_data.path(), "-errlog",
         m_data.path() + "/omniNames.log", "-ORBendPoint", "giop:tcp:127.0.0.1:" + port},
        false));
    // Bounded: about five seconds at most.
    for (int i = 0; i < 200 && !loopbackPortAccepts(m_port); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }

  bool running() const { return m_process->started() && loopbackPortAccepts(m_port); }
  int port() const { return m_port; }
  std::string iiopAddress() const { return "iiop://127.0.0.1:" + std::to_string(m_port); }
  std::string corbaloc() const {
    return "corbaloc:iiop:127.0.0.1:" + std::to_string(m_port) + "/NameService";
  }

 private:
  int m_port;
  TempDirectory m_data;
  std::unique_ptr<ChildProcess> m_process;
};
