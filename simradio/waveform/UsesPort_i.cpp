/*
 * Keeps one uses port's connections and notes which ids the radio made itself and which came from
 * clients. Connecting and disconnecting change the connections first, then the id sets under the
 * port's mutex, and call the hook last. Each port is registered from constructor to destructor,
 * and the two static reports walk that registry, comparing the id sets with the connections held
 * at that moment.
 */
#include "waveform/UsesPort_i.h"

#include <algorithm>

#include "common/CallInterceptor.h"
#include "common/Faults.h"
#include "waveform/LiveRegistry.h"

namespace simradio::waveform {

namespace {

LiveRegistry<UsesPort_i> livePorts;

}  // namespace

UsesPort_i::UsesPort_i(PortConnections::Acceptor accepts, Hook onConnect, Hook onDisconnect,
                       std::size_t capacity)
    : connections_(std::move(accepts), capacity),
      onConnect_(std::move(onConnect)),
      onDisconnect_(std::move(onDisconnect)) {
  livePorts.add(this);
}

UsesPort_i::~UsesPort_i() { livePorts.remove(this); }

std::vector<std::string> UsesPort_i::clientConnections() {
  std::vector<std::string> ids;
  livePorts.forEach([&](UsesPort_i& port) {
    std::lock_guard<std::mutex> portGuard(port.mutex_);
    // An id stays in clientIds_ after its disconnection, so holds decides whether it still counts.
    for (const std::string& id : port.clientIds_)
      if (port.connections_.holds(id)) ids.push_back(id);
  });
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<std::string> UsesPort_i::ownConnectionsDown() {
  std::vector<std::string> ids;
  livePorts.forEach([&](UsesPort_i& port) {
    std::lock_guard<std::mutex> portGuard(port.mutex_);
    for (const std::string& id : port.ownTakenDown_)
      if (!port.connections_.holds(id)) ids.push_back(id);
  });
  std::sort(ids.begin(), ids.end());
  return ids;
}

void UsesPort_i::connectPort(CORBA::Object_ptr connection, const char* connectionId) {
  if (Faults::on(fault::kWfPortConnectRefused)) throw CF::Port::InvalidPort(2, "refused");
  if (Faults::on(fault::kWfPortConnectInvObjRef)) throw CORBA::INV_OBJREF(0, CORBA::COMPLETED_NO);
  if (CORBA::is_nil(connection) && Faults::on(fault::kWfPortNilAccepted)) return;
  if (CORBA::is_nil(connection) && Faults::on(fault::kWfPortNilNameNotFound))
    throw CF::Port::InvalidPort(2, "nil connection");
  if (Faults::on(fault::kWfPortReconnectRefused)) {
    std::lock_guard<std::mutex> guard(mutex_);
    if (disconnected_.count(connectionId)) throw CF::Port::OccupiedPort();
  }
  // When this throws, the id sets stay as they were and no hook is called.
  connections_.connect(connection, connectionId);
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // If the radio connects "c1" and a client later connects "c1" again, the id is found in
    // ownIds_ and stays out of clientIds_.
    if (!CallInterceptor::servingClient())
      ownIds_.insert(connectionId);
    else if (!ownIds_.count(connectionId))
      clientIds_.insert(connectionId);
  }
  if (onConnect_) onConnect_(connection, connectionId);
}

void UsesPort_i::disconnectPort(const char* connectionId) {
  // These two faults strike only an id that is held; an unknown id goes on to disconnect.
  if (connections_.holds(connectionId)) {
    if (Faults::on(fault::kWfPortDisconnectBadInvOrder))
      throw CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO);
    if (Faults::on(fault::kWfPortDisconnectInvalidPort))
      throw CF::Port::InvalidPort(3, "no connection with that id");
  }
  try {
    connections_.disconnect(connectionId);
  } catch (const CF::Port::InvalidPort&) {
    if (!Faults::on(fault::kWfPortSecondDisconnectAccepted)) throw;
    return;
  }
  {
    std::lock_guard<std::mutex> guard(mutex_);
    disconnected_.insert(connectionId);
    // The entry is not erased on reconnection; ownConnectionsDown leaves it out while the id is
    // held again.
    if (CallInterceptor::servingClient() && ownIds_.count(connectionId))
      ownTakenDown_.insert(connectionId);
  }
  if (onDisconnect_) onDisconnect_(CORBA::Object::_nil(), connectionId);
}

}  // namespace simradio::waveform
