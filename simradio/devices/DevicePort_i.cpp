/*
 * Keeps a port's connections in a map under one mutex, which connectPort fills, disconnectPort
 * empties and connections copies out. Calls that leave the object, the type question to the peer
 * and the connect callback, run with that mutex free.
 */
#include "devices/DevicePort_i.h"

#include "common/BestEffort.h"

namespace simradio {

DevicePort_i::DevicePort_i(PortableServer::POA_ptr poa, std::string name,
                           std::string usesRepositoryId)
    : poa_(PortableServer::POA::_duplicate(poa)),
      name_(std::move(name)),
      usesRepositoryId_(std::move(usesRepositoryId)) {}

PortableServer::POA_ptr DevicePort_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

void DevicePort_i::connectPort(CORBA::Object_ptr connection, const char* connectionId) {
  if (CORBA::is_nil(connection)) throw CF::Port::InvalidPort(1, "a nil object cannot be connected");
  if (!usesRepositoryId_.empty()) {
    const bool fits =
        bestEffort("connectPort: asking whether the object is a " + usesRepositoryId_, [&] {
          // This may be a remote call, so it comes before the lock. A call that yields no answer
          // counts as a misfit.
          return connection->_is_a(usesRepositoryId_.c_str());
        }).value_or(false);
    if (!fits) throw CF::Port::InvalidPort(2, ("the object is not a " + usesRepositoryId_).c_str());
  }
  std::function<void()> connected;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // A null id is stored as the empty string, so null and "" name the same connection here and in
    // disconnectPort.
    const std::string id = connectionId ? connectionId : "";
    if (connections_.count(id)) throw CF::Port::OccupiedPort();
    connections_[id] = CORBA::Object::_duplicate(connection);
    connected = connected_;
  }
  // Run from a copy after the lock ends, so the callback may call connections() without
  // deadlocking.
  if (connected) connected();
}

void DevicePort_i::onConnect(std::function<void()> connected) {
  std::lock_guard<std::mutex> guard(mutex_);
  connected_ = std::move(connected);
}

void DevicePort_i::disconnectPort(const char* connectionId) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (connections_.erase(connectionId ? connectionId : "") == 0)
    throw CF::Port::InvalidPort(3, "no connection has that id");
}

std::vector<CORBA::Object_var> DevicePort_i::connections() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<CORBA::Object_var> out;
  for (const auto& [id, object] : connections_) out.push_back(CORBA::Object::_duplicate(object));
  return out;
}

}  // namespace simradio
