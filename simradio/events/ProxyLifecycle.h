#pragma once
// The connection state one of our event-channel proxies keeps for itself:
// omniEvents' own proxies go on taking calls after a disconnect, which
// CosEventComm forbids. A disconnected proxy takes itself out of its POA, so a
// client's later call meets OBJECT_NOT_EXIST instead of a proxy that pretends
// to be connected.
#include <mutex>

#include <omniORB4/CORBA.h>

#include "ServantLifetime.h"

namespace simradio {

class ProxyLifecycle {
 public:
  enum class State { Fresh, Connected, Disconnected };

  // Where the proxy is active; its disconnect ends that object.
  void activated(const sca::Activation& self);

  State state() const;
  // Throws CosEventChannelAdmin::AlreadyConnected unless the proxy is fresh.
  void checkConnectable() const;
  void connected();
  // True for the call that ends the connection: the caller then disconnects
  // the omniEvents proxy. A later call (one that raced the deactivation)
  // raises OBJECT_NOT_EXIST, as a deactivated proxy would; false only when the
  // proxy was kept alive on purpose.
  bool disconnect();
  // True when the proxy was left active after its disconnect.
  bool keptAlive() const;

 private:
  mutable std::mutex lock_;
  sca::Activation self_;
  State state_ = State::Fresh;
  bool keptAlive_ = false;
};

}  // namespace simradio
