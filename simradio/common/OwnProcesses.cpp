/*
 * Decides whether a connection's far end belongs to this process, one of its descendants or the
 * event service. connects() turns both addresses into ports, finds the peer's row among the TCP
 * sockets, then asks whether one of those processes holds that socket's inode. Answers go into a
 * map that threads share under one mutex. The mutex is let go during the slow /proc scan, so two
 * threads may work out the same answer at once.
 */
#include "common/OwnProcesses.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "common/TcpSockets.h"

namespace simradio {

namespace {

// A peer's port is taken by another process only once its connection closed; the answer is asked
// again after a while, long before the kernel hands the port out again.
constexpr std::chrono::seconds kKept(10);

struct Known {
  bool own = false;
  std::chrono::steady_clock::time_point at;
};

std::mutex lock;
// Stays -1 until setEventService names a process; ownSocket skips that process meanwhile.
long eventService = -1;
std::map<std::string, Known> known;  // by the peer's address

int portOf(const std::string& address) {
  if (address.compare(0, 9, "giop:tcp:") != 0) return -1;
  const auto colon = address.rfind(':');
  try {
    return std::stoi(address.substr(colon + 1));
  } catch (const std::exception&) {
    return -1;
  }
}

// The process's descendants, from each process's parent in /proc.
std::vector<long> descendantsOf(long root) {
  std::multimap<long, long> children;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    std::getline(in, stat);
    // "pid (command) state ppid ...": the command may hold blanks and parentheses.
    const auto end = stat.rfind(')');
    // The parent's pid starts four characters after the last ')': "7 (a b) S 3" yields 3, filed as
    // parent 3 with child 7.
    if (end == std::string::npos || end + 4 >= stat.size()) continue;
    try {
      children.insert({std::stol(stat.substr(end + 4)), std::stol(name)});
    } catch (const std::exception&) {
    }
  }
  std::vector<long> found;
  std::vector<long> parents = {root};
  while (!parents.empty()) {
    const long parent = parents.back();
    parents.pop_back();
    const auto [from, to] = children.equal_range(parent);
    for (auto it = from; it != to; ++it) {
      found.push_back(it->second);
      parents.push_back(it->second);
    }
  }
  return found;
}

bool ownSocket(const std::string& inode, long events) {
  const std::set<std::string> sockets = {inode};
  // Cheapest checks first: the walk through all of /proc is left for a socket neither of these two
  // holds.
  if (holdsAnySocket(::getpid(), sockets)) return true;
  if (events > 0 && holdsAnySocket(events, sockets)) return true;
  for (const long pid : descendantsOf(::getpid()))
    if (holdsAnySocket(pid, sockets)) return true;
  return false;
}

}  // namespace

void OwnProcesses::setEventService(long pid) {
  std::lock_guard<std::mutex> guard(lock);
  eventService = pid;
  // Answers worked out with the earlier pid may no longer hold.
  known.clear();
}

bool OwnProcesses::connects(const std::string& peer, const std::string& mine) {
  const auto now = std::chrono::steady_clock::now();
  long events = -1;
  {
    std::lock_guard<std::mutex> guard(lock);
    const auto found = known.find(peer);
    if (found != known.end() && now - found->second.at < kKept) return found->second.own;
    events = eventService;
  }
  const int peerPort = portOf(peer);
  const int myPort = portOf(mine);
  if (peerPort <= 0 || myPort <= 0) return false;
  std::string inode;
  // The radio's own end of the connection has the two ports swapped, so this match picks the
  // peer's end.
  for (const TcpSocket& socket : tcpSockets())
    if (socket.localPort == peerPort && socket.remotePort == myPort) inode = socket.inode;
  if (inode.empty()) return false;
  const bool own = ownSocket(inode, events);
  std::lock_guard<std::mutex> guard(lock);
  known[peer] = {own, now};
  return own;
}

}  // namespace simradio
