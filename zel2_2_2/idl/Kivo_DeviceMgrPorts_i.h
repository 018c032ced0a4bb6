#pragma once
// The object behind the pseudo device manager's supplier port: the radio connects event channels
// (or any push consumer) to it, and the manager pushes its test event through it.
#include <mutex>
#include <string>
#include <vector>

#include "Kivo.hh"
#include "LiveServants.h"

class Kivo_DeviceMgrPorts_i : public POA_Kivo::DeviceMgrPorts {
 public:
  Kivo_DeviceMgrPorts_i() = default;

  // Takes nil references and repeated ids alike.
  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override;
  // Removes every connection under the id; an unknown id changes nothing.
  void disconnectPort(const char* connectionId) override;

  // Hands the event to every connected push consumer, in connection order. Raises
  // CF::DomainManager::NotConnected when none took it, and passes a consumer's exception on.
  void push(const CORBA::Any& event);

 private:
  struct PortConnection {
    std::string connectionId;
    CORBA::Object_var port;
  };
  std::mutex mutex_;
  std::vector<PortConnection> connections_;
  LiveServants::Mark mark_;
};
