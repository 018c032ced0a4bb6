/*
 * Keeps the connections of a port in a map by connection id, guarded by one mutex. A connect
 * passes through a fixed series of checks (nil, type, id in use, capacity) and enters the map only
 * after the last; the number in each InvalidPort tells which check refused. Readers get counts or
 * copies, never access to the map itself. Injected faults can loosen or alter the id and capacity
 * checks.
 */
#include "waveform/PortConnections.h"

#include "common/Faults.h"

namespace simradio::waveform {

namespace {

// The connections a port of this capacity takes before it is full.
std::size_t effectiveCapacity(std::size_t capacity) {
  // Zero means no limit to connect, so the fault that keeps a port from filling up needs no check
  // of its own there.
  if (capacity == 0 || Faults::on(fault::kWfPortNeverOccupied)) return 0;
  // A capacity of 3, for example, is then full at 2 connections.
  if (Faults::on(fault::kWfPortOccupiedEarly)) return capacity - 1;
  return capacity;
}

}  // namespace

PortConnections::PortConnections(Acceptor accepts, std::size_t capacity)
    : accepts_(std::move(accepts)), capacity_(capacity) {}

void PortConnections::connect(CORBA::Object_ptr connection, const char* connectionId) {
  if (CORBA::is_nil(connection)) throw CF::Port::InvalidPort(1, "nil connection");
  bool accepted = false;
  try {
    accepted = accepts_(connection);
  } catch (const CORBA::SystemException&) {
    // A type check that fails on the way, as when the object cannot be reached, counts as a
    // refusal: the caller sees InvalidPort, not the system exception.
    accepted = false;
  }
  if (!accepted) throw CF::Port::InvalidPort(2, "connection of the wrong type");
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = connections_.find(connectionId);
  // The id is checked before the capacity, so an id in use is reported as occupied even on a full
  // port.
  if (it != connections_.end() && !Faults::on(fault::kPwOccupiedPortReplaced))
    throw CF::Port::OccupiedPort();
  const std::size_t full = effectiveCapacity(capacity_);
  // Only a new id can overfill the port; replacing an entry under the fault leaves the size
  // unchanged. With a capacity of 2, the third distinct id is refused.
  if (it == connections_.end() && full != 0 && connections_.size() >= full) {
    if (Faults::on(fault::kWfPortFullInvalidPort))
      throw CF::Port::InvalidPort(4, "the port is full");
    throw CF::Port::OccupiedPort();
  }
  // The argument stays the caller's, so the map takes its own reference. Assigning to the _var
  // releases a reference it held before.
  connections_[connectionId] = CORBA::Object::_duplicate(connection);
}

void PortConnections::disconnect(const char* connectionId) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (connections_.erase(connectionId) == 0)
    throw CF::Port::InvalidPort(3, "no connection with that id");
}

bool PortConnections::holds(const std::string& connectionId) const {
  std::lock_guard<std::mutex> guard(mutex_);
  return connections_.count(connectionId) != 0;
}

std::size_t PortConnections::size() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return connections_.size();
}

std::vector<CORBA::Object_var> PortConnections::objects() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<CORBA::Object_var> all;
  // Each reference is duplicated under the lock, so the caller can use the list without it, and
  // the references stay valid if a connection is removed meanwhile.
  for (const auto& entry : connections_) all.push_back(CORBA::Object::_duplicate(entry.second));
  return all;
}

PortConnections::Acceptor acceptInterface(const char* repositoryId) {
  // The closure holds a copy of the id, so the caller's character array need not outlive it.
  const std::string id = repositoryId;
  return [id](CORBA::Object_ptr object) { return object->_is_a(id.c_str()) != 0; };
}

}  // namespace simradio::waveform
