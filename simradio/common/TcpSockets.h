#pragma once
// The machine's TCP sockets as /proc lists them, and whether a process holds one: how the radio and
// its launcher tell one process's loopback sockets from another's, all on 127.0.0.1.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace simradio {

struct TcpSocket {
  int localPort = 0;
  int remotePort = 0;
  std::string state;  // as /proc writes it: "0A" LISTEN, "01" ESTABLISHED
  std::string inode;  // as a process's fd names it: "socket:[12345]"
};

inline int tcpPortOf(const std::string& hexAddress) {
  const auto colon = hexAddress.rfind(':');
  if (colon == std::string::npos) return -1;
  try {
    return std::stoi(hexAddress.substr(colon + 1), nullptr, 16);
  } catch (const std::exception&) {
    return -1;
  }
}

inline std::vector<TcpSocket> tcpSockets() {
  std::vector<TcpSocket> sockets;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the column titles
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
          timeout >> inode;
      if (inode.empty()) continue;
      sockets.push_back({tcpPortOf(local), tcpPortOf(remote), state, "socket:[" + inode + "]"});
    }
  }
  return sockets;
}

// Whether `pid` holds any of the sockets; a process that ended or is not ours to read holds none.
inline bool holdsAnySocket(long pid, const std::set<std::string>& inodes) {
  if (inodes.empty()) return false;
  std::error_code error;
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& fd : std::filesystem::directory_iterator(fds, error)) {
    std::error_code unreadable;
    if (inodes.count(std::filesystem::read_symlink(fd.path(), unreadable).string())) return true;
  }
  return false;
}

}  // namespace simradio
