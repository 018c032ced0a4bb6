#pragma once
// The connections a registered device manager's DCD describes. The domain reads them when the
// manager registers, creates the event channels they name, and makes each connection once every
// component it names is registered: the manager itself (a componentinstantiationref whose refid
// is the DCD's own id, or the manager's identifier) or one of the domain's devices (refid equal to
// the device's identifier). A connection whose device is not registered yet stays pending; when a
// device or its manager unregisters, the connections through it are broken again with
// CF::Port::disconnectPort under the connection's id, and the channel proxies the domain obtained
// for them are disconnected.
//
// Bookkeeping sits behind one mutex; every remote call (getPort, connectPort, the channel
// admins) is made outside it, with the connection marked busy meanwhile.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>
#include <omniORB4/Naming.hh>

#include "CF.hh"
#include "log/LogWriter.h"

namespace simradio {

class DomainEventChannels;

class DcdConnections {
 public:
  // A registered device by identifier; nil when the domain has none.
  using DeviceLookup = std::function<CF::Device_ptr(const std::string& identifier)>;

  DcdConnections(LogWriter& log, DeviceLookup lookup);
  ~DcdConnections();
  DcdConnections(const DcdConnections&) = delete;
  DcdConnections& operator=(const DcdConnections&) = delete;

  // Where channels named in DCDs are made, and where they are bound ("<domain>/<channel>").
  // Without channels, connections to a channel stay pending.
  void attachChannels(DomainEventChannels* channels, CosNaming::NamingContext_ptr root,
                      const std::string& domain);

  void managerRegistered(const std::string& managerId, CF::DeviceManager_ptr manager);
  void managerUnregistered(const std::string& managerId);
  void deviceRegistered(const std::string& deviceId);
  void deviceUnregistered(const std::string& deviceId);
  // Forgets every connection without calling anyone: the domain's reset, whose components are gone.
  void clear();
  // "<manager id>/<connection id>" of every connection made.
  std::vector<std::string> made();

  struct Connection;
  struct Manager;

 private:
  void connectReady();
  void ensureChannel(const std::string& name);
  CosEventChannelAdmin::EventChannel_ptr channel(const std::string& name);

  LogWriter& log_;
  DeviceLookup lookup_;
  std::mutex lock_;
  DomainEventChannels* channels_ = nullptr;
  CosNaming::NamingContext_var root_;
  std::string domain_;
  std::vector<std::shared_ptr<Manager>> managers_;
};

}  // namespace simradio
