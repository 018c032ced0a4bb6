#include "OmniNamesServer.h"

#include <chrono>
#include <thread>

#include "FreePort.h"

OmniNamesServer::OmniNamesServer() : m_port(freeLoopbackPort()), m_data("kivo-names") {
  const std::string port = std::to_string(m_port);
  m_process = std::make_unique<ChildProcess>(
      std::vector<std::string>{OMNINAMES_PROGRAM, "-start", port, "-always", "-datadir",
                               m_data.path(), "-errlog", m_data.file("omniNames.log"),
                               "-ORBendPoint", "giop:tcp:127.0.0.1:" + port},
      false);
  for (int i = 0; i < 200 && m_process->started() && !loopbackPortAccepts(m_port); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
}

bool OmniNamesServer::running() const {
  return m_process->started() && loopbackPortAccepts(m_port);
}

std::string OmniNamesServer::iiopAddress() const {
  return "iiop://127.0.0.1:" + std::to_string(m_port);
}

std::string OmniNamesServer::corbaloc() const {
  return "corbaloc:iiop:127.0.0.1:" + std::to_string(m_port) + "/NameService";
}
