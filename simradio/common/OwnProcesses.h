#pragma once
// Whether a call came over a connection from one of the radio's own processes: the radio itself,
// the programs its devices started (and theirs), and the event service its launcher started with
// it. Their calls to the radio's servants are the radio's own doing, as a call within its process
// is: omniEvents pushing an event to a device's consumer, or asking a connected supplier `_is_a`;
// a started program binding itself in the naming service. A client's call rule and the call
// record are about what another process asks of the radio.
#include <string>

namespace simradio {

class OwnProcesses {
 public:
  // The event service's process, once its launcher names it.
  static void setEventService(long pid);
  // `peer` and `mine` are the ends of the connection in the ORB's words,
  // "giop:tcp:127.0.0.1:40112" and the radio's "giop:tcp:127.0.0.1:2809". A connection not over
  // TCP, or one /proc no longer lists, is taken as a client's.
  static bool connects(const std::string& peer, const std::string& mine);
};

}  // namespace simradio
