#include "events/EventChannel_i.h"

#include <atomic>

#include "ServantLifetime.h"
#include "common/BestEffort.h"
#include "common/ServedObjects.h"
#include "events/ConsumerAdmin_i.h"
#include "events/SupplierAdmin_i.h"

namespace simradio {

namespace {

// POA names must be unique under one parent; one channel name may be fronted more than once.
std::string poaName(const std::string& channel) {
  static std::atomic<unsigned long> made{0};
  return "EventChannel " + channel + " " + std::to_string(++made);
}

// An admin of the channel: active in the channel's POA for as long as the POA is.
template <class Interface, class Servant>
typename Interface::_ptr_type activateAdmin(PortableServer::POA_ptr poa, Servant* created) {
  sca::ActiveServant<Servant> admin = serve(poa, created);
  typename Interface::_var_type reference = admin.template reference<Interface>();
  admin.release();
  return reference._retn();
}

}  // namespace

EventChannel_i::EventChannel_i(PortableServer::POA_ptr parent, const std::string& name,
                               CosEventChannelAdmin::EventChannel_ptr inner)
    : inner_(CosEventChannelAdmin::EventChannel::_duplicate(inner)) {
  PortableServer::POAManager_var manager = parent->the_POAManager();
  CORBA::PolicyList none;
  poa_ = parent->create_POA(poaName(name).c_str(), manager, none);
  try {
    CosEventChannelAdmin::ConsumerAdmin_var consumers = inner_->for_consumers();
    CosEventChannelAdmin::SupplierAdmin_var suppliers = inner_->for_suppliers();
    consumerAdmin_ = activateAdmin<CosEventChannelAdmin::ConsumerAdmin>(
        poa_, new ConsumerAdmin_i(poa_, consumers));
    supplierAdmin_ = activateAdmin<CosEventChannelAdmin::SupplierAdmin>(
        poa_, new SupplierAdmin_i(poa_, suppliers));
  } catch (...) {
    takeDown();
    throw;
  }
}

void EventChannel_i::takeDown() {
  PortableServer::POA_var poa;
  {
    std::lock_guard<std::mutex> guard(lock_);
    poa = poa_._retn();
  }
  if (CORBA::is_nil(poa)) return;
  try {
    // Waiting makes the proxies gone by the time this returns.
    poa->destroy(false, true);
  } catch (const CORBA::BAD_INV_ORDER&) {
    // Called inside a request (a client's destroy()), which the POA cannot
    // wait for: it is taken down in the background, moments later.
    bestEffort("taking an event channel down", [&] { poa->destroy(false, false); });
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    // The ORB is shutting down and takes the POA with it.
  } catch (const CORBA::Exception& e) {
    reportTolerated("taking an event channel down", describe(e));
  }
}

CosEventChannelAdmin::ConsumerAdmin_ptr EventChannel_i::for_consumers() {
  std::lock_guard<std::mutex> guard(lock_);
  return CosEventChannelAdmin::ConsumerAdmin::_duplicate(consumerAdmin_);
}

CosEventChannelAdmin::SupplierAdmin_ptr EventChannel_i::for_suppliers() {
  std::lock_guard<std::mutex> guard(lock_);
  return CosEventChannelAdmin::SupplierAdmin::_duplicate(supplierAdmin_);
}

void EventChannel_i::destroy() {
  takeDown();
  inner_->destroy();
}

PortableServer::POA_ptr EventChannel_i::poa() const {
  std::lock_guard<std::mutex> guard(lock_);
  return PortableServer::POA::_duplicate(poa_);
}

PortableServer::POA_ptr EventChannel_i::_default_POA() {
  PortableServer::POA_var poa = this->poa();
  if (CORBA::is_nil(poa)) throw CORBA::OBJECT_NOT_EXIST();
  return poa._retn();
}

}  // namespace simradio
