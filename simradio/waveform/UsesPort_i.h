#pragma once
// A uses port of a component that is not the component itself. The component learns of each
// connection and disconnection through the hooks, called after the change and outside any lock.
#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "CF.hh"
#include "waveform/PortConnections.h"

namespace simradio::waveform {

class UsesPort_i : public POA_CF::Port {
 public:
  using Hook = std::function<void(CORBA::Object_ptr connection, const std::string& connectionId)>;

  // capacity: the most connections the port holds at once; 0 for no limit.
  UsesPort_i(PortConnections::Acceptor accepts, Hook onConnect, Hook onDisconnect,
             std::size_t capacity = 0);
  ~UsesPort_i() override;

  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override;
  void disconnectPort(const char* connectionId) override;

  std::size_t connectionCount() const { return connections_.size(); }
  std::vector<CORBA::Object_var> connected() const { return connections_.objects(); }

  // The ids of the connections clients made on every uses port alive and still hold, sorted: what
  // a client left connected, for the radio's holdings. An id the radio itself connected once (a
  // SAD's connection, taken down and made again by a client) stays the radio's own.
  static std::vector<std::string> clientConnections();
  // The ids of the radio's own connections on every uses port alive that a client took down and
  // did not make again, sorted: what a client left undone (the SAD's connections DisconnectPort
  // takes down for good), for the radio's holdings.
  static std::vector<std::string> ownConnectionsDown();

 private:
  PortConnections connections_;
  Hook onConnect_;
  Hook onDisconnect_;
  // The ids it has had a connection under and lost (wfPortReconnectRefused).
  std::mutex mutex_;
  std::set<std::string> disconnected_;
  std::set<std::string> ownIds_;
  std::set<std::string> clientIds_;
  std::set<std::string> ownTakenDown_;  // own ids a client disconnected
};

}  // namespace simradio::waveform
