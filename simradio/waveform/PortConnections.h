#pragma once
// The connections of one uses port: connection id -> connected object. The check of the object's
// type may be a remote call, so it runs before the lock is taken.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"

namespace simradio::waveform {

class PortConnections {
 public:
  using Acceptor = std::function<bool(CORBA::Object_ptr)>;

  // capacity: the most connections the port holds at once; 0 for no limit.
  explicit PortConnections(Acceptor accepts, std::size_t capacity = 0);

  // Raises CF::Port::InvalidPort for a nil or refused object, OccupiedPort for an id in use or a
  // port at its capacity.
  void connect(CORBA::Object_ptr connection, const char* connectionId);
  // Raises CF::Port::InvalidPort for an id that names no connection.
  void disconnect(const char* connectionId);

  bool holds(const std::string& connectionId) const;
  std::size_t size() const;
  std::vector<CORBA::Object_var> objects() const;

 private:
  Acceptor accepts_;
  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::map<std::string, CORBA::Object_var> connections_;
};

// Accepts a non-nil object that implements the interface of the repository id.
PortConnections::Acceptor acceptInterface(const char* repositoryId);

}  // namespace simradio::waveform
