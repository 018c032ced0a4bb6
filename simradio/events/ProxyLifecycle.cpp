#include "events/ProxyLifecycle.h"

#include <COS/CosEventChannelAdmin.hh>

#include "common/Faults.h"

namespace simradio {

ProxyLifecycle::ProxyLifecycle(PortableServer::POA_ptr poa)
    : poa_(PortableServer::POA::_duplicate(poa)) {}

void ProxyLifecycle::activated(const PortableServer::ObjectId& oid) {
  std::lock_guard<std::mutex> guard(lock_);
  oid_ = oid;
  activated_ = true;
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
  PortableServer::ObjectId oid;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (state_ == State::Disconnected) {
      if (keptAlive_) return false;
      throw CORBA::OBJECT_NOT_EXIST();
    }
    state_ = State::Disconnected;
    keptAlive_ = Faults::on("proxyAliveAfterDisconnect");
    if (keptAlive_ || !activated_) return true;
    oid = oid_;
  }
  try {
    // Safe inside the proxy's own call: the POA lets the call finish first.
    poa_->deactivate_object(oid);
  } catch (const CORBA::Exception&) {
    // The channel was destroyed meanwhile, and its POA with every proxy in it.
  }
  return true;
}

bool ProxyLifecycle::keptAlive() const {
  std::lock_guard<std::mutex> guard(lock_);
  return keptAlive_;
}

}  // namespace simradio
