#include "waveform/UsesPort_i.h"

namespace simradio::waveform {

UsesPort_i::UsesPort_i(PortConnections::Acceptor accepts, Hook onConnect, Hook onDisconnect)
    : connections_(std::move(accepts)),
      onConnect_(std::move(onConnect)),
      onDisconnect_(std::move(onDisconnect)) {}

void UsesPort_i::connectPort(CORBA::Object_ptr connection, const char* connectionId) {
  connections_.connect(connection, connectionId);
  if (onConnect_) onConnect_(connection, connectionId);
}

void UsesPort_i::disconnectPort(const char* connectionId) {
  connections_.disconnect(connectionId);
  if (onDisconnect_) onDisconnect_(CORBA::Object::_nil(), connectionId);
}

}  // namespace simradio::waveform
