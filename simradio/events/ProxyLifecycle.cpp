#include "events/ProxyLifecycle.h"

#include <COS/CosEventChannelAdmin.hh>

#include "common/Faults.h"

namespace simradio {

void ProxyLifecycle::activated(const sca::Activation& self) {
  std::lock_guard<std::mutex> guard(lock_);
  self_ = self;
}

ProxyLifecycle::State ProxyLifecycle::state() const {
  std::lock_guard<std::mutex> guard(lock_);
  return state_;
}

void ProxyLifecycle::checkConnectable() const {
  std::lock_guard<std::mutex> guard(lock_);
  if (state_ == State::Connected) throw CosEventChannelAdmin::AlreadyConnected();
  if (state_ == State::Disconnected && !keptAlive_) throw CORBA::OBJECT_NOT_EXIST();
}

void ProxyLifecycle::connected() {
  std::lock_guard<std::mutex> guard(lock_);
  if (state_ == State::Fresh) state_ = State::Connected;
}

bool ProxyLifecycle::disconnect() {
  sca::Activation self;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (state_ == State::Disconnected) {
      if (keptAlive_) return false;
      throw CORBA::OBJECT_NOT_EXIST();
    }
    state_ = State::Disconnected;
    keptAlive_ = Faults::on(fault::kProxyAliveAfterDisconnect);
    if (keptAlive_) return true;
    self = self_;
  }
  // Safe inside the proxy's own call: the POA lets the call finish first. A channel destroyed
  // meanwhile took the proxy with its POA: nothing is left to end.
  self.deactivate();
  return true;
}

bool ProxyLifecycle::keptAlive() const {
  std::lock_guard<std::mutex> guard(lock_);
  return keptAlive_;
}

}  // namespace simradio
