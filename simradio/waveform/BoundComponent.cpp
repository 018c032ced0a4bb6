/*
 * Ties a component's name binding, its uses port and its own activation to one lifetime. The
 * constructor starts serving the port before the component itself is active; activated then stores
 * the activation and binds the name to its reference. Both releaseObject and terminate end in one
 * teardown, which the released_ flag lets run a single time.
 */
#include "waveform/BoundComponent.h"

#include "common/ServedObjects.h"

namespace simradio::waveform {

BoundComponent::BoundComponent(const ComponentLaunch& launch, const std::string& portName,
                               PortConnections::Acceptor accepts)
    : ResourceOperations(launch.identifier),
      binding_(launch.orb, launch.namingContextIor, launch.nameBinding),
      port_(serve(launch.poa.in(), new UsesPort_i(std::move(accepts), nullptr, nullptr))) {
  port_.keep();
  CORBA::Object_var port = port_.reference();
  offerPort(portName, port);
}

void BoundComponent::activated(const sca::Activation& self) {
  self_ = self;
  CORBA::Object_var reference = self.reference();
  binding_.bind(reference);
}

void BoundComponent::terminate() {
  {
    // Only the flag is guarded: the lock is dropped before the calls below, so a second caller
    // returns at once, perhaps while the first is still tearing down.
    std::lock_guard<std::mutex> guard(mutex_);
    if (released_) return;
    released_ = true;
  }
  // The name goes first, so that it is not left leading to an object that has already been
  // deactivated.
  binding_.unbind();
  port_.deactivate();
  self_.deactivate();
}

void BoundComponent::releaseObject() { terminate(); }

}  // namespace simradio::waveform
