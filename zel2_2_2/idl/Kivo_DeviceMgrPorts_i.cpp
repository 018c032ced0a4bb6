/*
 * Keeps a list of connected references, each under its id, and forwards an event to those that
 * prove to be push consumers. The mutex guards the list only; remote calls run on a copy of it.
 */
#include "Kivo_DeviceMgrPorts_i.h"

#include <COS/CosEventComm.hh>

#include "CResultsString.h"

void Kivo_DeviceMgrPorts_i::connectPort(CORBA::Object_ptr connection, const char* connectionId) {
  std::lock_guard<std::mutex> lock(mutex_);
  connections_.push_back({connectionId, CORBA::Object::_duplicate(connection)});
}

void Kivo_DeviceMgrPorts_i::disconnectPort(const char* connectionId) {
  {
    CResultsString results;
    results << CLogMsg::DBG << "KivoDeviceMgr:  disconnectPort called with connection Id "
            << connectionId << ".\n";
  }
  // Declared before the lock, so destroyed after it: the removed references are released once
  // mutex_ is free.
  std::vector<PortConnection> gone;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (it->connectionId == connectionId) {
      gone.push_back(std::move(*it));
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

void Kivo_DeviceMgrPorts_i::push(const CORBA::Any& event) {
  // The pushes are remote calls: made on a copy, never under the lock.
  std::vector<CORBA::Object_var> ports;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& connection : connections_)
      ports.push_back(CORBA::Object::_duplicate(connection.port.in()));
  }
  bool delivered = false;
  for (const auto& port : ports) {
    // Nil references and objects that are not push consumers are passed over and do not count as
    // delivered; with no others connected, the call ends in NotConnected.
    if (CORBA::is_nil(port)) continue;
    CosEventComm::PushConsumer_var consumer = CosEventComm::PushConsumer::_narrow(port.in());
    if (CORBA::is_nil(consumer)) continue;
    consumer->push(event);
    delivered = true;
  }
  if (!delivered) throw CF::DomainManager::NotConnected();
}
