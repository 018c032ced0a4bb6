#include "OmniNamesServer.h"

#include <chrono>
#include <thread>

#include "FreePort.h"

OmniNamesServer::OmniNamesServer() : OmniNamesServer(0) {}

OmniNamesServer::OmniNamesServer(int firstPort) : m_port(0), m_data("kivo-names") {
  // omniNames listens on the port it is given: another test program can take a free port before
  // omniNames binds it; omniNames then ends, and it is started again on another port.
  for (int attempt = 0; attempt < 5 && !m_listening; ++attempt) {
    m_port = attempt == 0 && firstPort != 0 ? firstPort : freeLoopbackPort();
    const std::string port = std::to_string(m_port);
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{OMNINAMES_PROGRAM, "-start", port, "-always", "-datadir",
                                 m_data.path(), "-errlog", m_data.file("omniNames.log"),
                                 "-ORBendPoint", "giop:tcp:127.0.0.1:" + port},
        false);
    for (int i = 0; i < 200 && !m_process->exited(); ++i) {
      if (processListensOn(m_process->pid(), m_port)) {
        m_listening = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }
}

bool OmniNamesServer::running() const {
  return m_listening && m_process->started() && loopbackPortAccepts(m_port);
}

std::string OmniNamesServer::iiopAddress() const {
  return "iiop://127.0.0.1:" + std::to_string(m_port);
}

std::string OmniNamesServer::corbaloc() const {
  return "corbaloc:iiop:127.0.0.1:" + std::to_string(m_port) + "/NameService";
}
