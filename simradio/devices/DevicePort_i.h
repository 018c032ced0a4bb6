#pragma once
// A component's port as a CF::Port: connections by id, each id once, a nil
// object refused. When the port names the interface it uses, an object that
// is not of it is refused too. The component reads the connections to send on
// them.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"

namespace simradio {

class DevicePort_i : public virtual POA_CF::Port {
 public:
  // usesRepositoryId: empty accepts any object.
  DevicePort_i(PortableServer::POA_ptr poa, std::string name,
               std::string usesRepositoryId = std::string());

  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override;
  void disconnectPort(const char* connectionId) override;
  PortableServer::POA_ptr _default_POA() override;

  const std::string& name() const { return name_; }
  std::vector<CORBA::Object_var> connections() const;
  // Called after each connection the port accepts, outside its lock.
  void onConnect(std::function<void()> connected);

 private:
  PortableServer::POA_var poa_;
  const std::string name_;
  const std::string usesRepositoryId_;
  mutable std::mutex mutex_;
  std::map<std::string, CORBA::Object_var> connections_;
  std::function<void()> connected_;
};

}  // namespace simradio
