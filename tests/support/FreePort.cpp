/*
 * Finds a free loopback port and tells whether a port is in use, and by whom. A connection attempt
 * shows only that somebody listens; to tie the listener to a process, the socket inodes in the
 * kernel's TCP tables are matched against the links in that process's descriptor directory under
 * /proc. No socket opened here outlives its function.
 */
#include "FreePort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <stdexcept>

namespace {
sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  return address;
}
}  // namespace

int freeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Binding to port 0 lets the kernel pick an unused port, which getsockname then reads back into
  // the same address.
  sockaddr_in address = loopback(0);
  socklen_t length = sizeof address;
  int port = -1;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  // Closing the socket frees the port for the caller's server, but also for any other program
  // until that server binds it.
  if (fd >= 0) close(fd);
  if (port <= 0) throw std::runtime_error("no free loopback port");
  return port;
}

bool loopbackPortAccepts(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const sockaddr_in address = loopback(port);
  const bool accepted =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return accepted;
}

namespace {
// Inodes of the sockets listening on the port, from the kernel's table (IPv4 and IPv6).
std::set<std::string> listeningInodes(int port) {
  // A table that cannot be opened yields no lines and so adds nothing.
  std::set<std::string> inodes;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // heading
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
          timeout >> inode;
      const auto colon = local.rfind(':');
      if (state != "0A" || colon == std::string::npos) continue;  // 0A: LISTEN
      // The local address is hexadecimal, with the port after the last colon: "0100007F:1F90"
      // gives 0x1F90, port 8080.
      if (std::stoi(local.substr(colon + 1), nullptr, 16) == port) inodes.insert(inode);
    }
  }
  return inodes;
}
}  // namespace

bool processListensOn(pid_t pid, int port) {
  const std::set<std::string> inodes = listeningInodes(port);
  if (inodes.empty()) return false;
  const std::string fdDirectory = "/proc/" + std::to_string(pid) + "/fd";
  DIR* directory = opendir(fdDirectory.c_str());
  // The directory cannot be opened when the process has ended or belongs to another user; the
  // answer is then false.
  if (!directory) return false;
  bool found = false;
  while (dirent* entry = readdir(directory)) {
    char target[64];
    const std::string link = fdDirectory + "/" + entry->d_name;
    // readlink adds no terminator, so the text is built from the returned length. Entries that are
    // not links, such as "." and "..", fail here and are skipped.
    const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    // For "socket:[12345]", 14 characters long, the part from index 8 with length 14 - 9 = 5 is
    // "12345".
    const std::string text(target, static_cast<std::size_t>(n));
    // "socket:[12345]"
    if (text.rfind("socket:[", 0) == 0 && inodes.count(text.substr(8, text.size() - 9))) {
      found = true;
      break;
    }
  }
  closedir(directory);
  return found;
}
