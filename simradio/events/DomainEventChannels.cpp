/*
 * Keeps the domain's event channels by name, each an omniEvents channel behind a front servant of
 * our own. create makes the pair or returns the front that already exists, find and bindAll hand
 * out the front's reference, and destroyCreatedOnDemand removes all but the outgoing and incoming
 * channels. lock_ guards the map only: calls to omniEvents, the naming service and a front's
 * destroy are made without it, so a slow remote call does not block other users of the map.
 */
#include "events/DomainEventChannels.h"

#include <COS/CosLifeCycle.hh>

#include "common/BestEffort.h"
#include "common/ServedObjects.h"

namespace simradio {

DomainEventChannels::DomainEventChannels(CORBA::ORB_ptr orb, const std::string& factoryAddress)
    : orb_(CORBA::ORB::_duplicate(orb)), factoryAddress_(factoryAddress) {
  CORBA::Object_var object = orb_->resolve_initial_references("RootPOA");
  poa_ = PortableServer::POA::_narrow(object);
}

DomainEventChannels::~DomainEventChannels() {
  for (auto& entry : channels_) entry.second.servant->takeDown();
}

// Returns the omniEvents channel of that name, new or already there. The factory is looked up
// afresh on each call, so an omniEvents that cannot be reached shows up here, not in the
// constructor.
CORBA::Object_ptr DomainEventChannels::createInOmniEvents(const std::string& name) {
  CORBA::Object_var object = orb_->string_to_object(factoryAddress_.c_str());
  CosLifeCycle::GenericFactory_var factory = CosLifeCycle::GenericFactory::_narrow(object);
  if (CORBA::is_nil(factory)) throw CORBA::OBJECT_NOT_EXIST();

  // omniEvents accepts exactly this key; InsName makes the channel reachable by corbaloc.
  CosLifeCycle::Key key;
  key.length(1);
  key[0].id = CORBA::string_dup("EventChannel");
  key[0].kind = CORBA::string_dup("object interface");
  // Deliver quickly: the default cycle of 0.1 s only slows every event test down.
  CosLifeCycle::Criteria criteria;
  criteria.length(2);
  criteria[0].name = CORBA::string_dup("InsName");
  criteria[0].value <<= name.c_str();
  criteria[1].name = CORBA::string_dup("CyclePeriod_ns");
  // 10,000,000 ns is 10 ms, a tenth of the default.
  criteria[1].value <<= static_cast<CORBA::ULong>(10000000);
  try {
    return factory->create_object(key, criteria);
  } catch (const CosLifeCycle::InvalidCriteria&) {
    // omniEvents' answer when the InsName is taken: the channel survives from
    // an earlier radio process (or another holder made it). Use that one.
    std::string address = factoryAddress_;
    // Swaps what follows the last slash of the factory's address for the channel's name: an
    // address ending in "/factory" becomes one ending in "/A" for channel A. This works because
    // the InsName serves as the object key.
    address.replace(address.rfind('/') + 1, std::string::npos, name);
    return orb_->string_to_object(address.c_str());
  }
}

// Safe to call again with the same name, which gives the same front. The caller owns the returned
// reference.
CosEventChannelAdmin::EventChannel_ptr DomainEventChannels::create(const std::string& name) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found = channels_.find(name);
    if (found != channels_.end())
      return CosEventChannelAdmin::EventChannel::_duplicate(found->second.reference);
  }
  CORBA::Object_var object = createInOmniEvents(name);
  CosEventChannelAdmin::EventChannel_var inner =
      CosEventChannelAdmin::EventChannel::_narrow(object);
  if (CORBA::is_nil(inner)) throw CORBA::OBJECT_NOT_EXIST();
  auto* front = new EventChannel_i(poa_, name, inner);
  PortableServer::POA_var own = front->poa();
  Channel made;
  made.servant = serve(own.in(), front);
  // Kept: a client's destroy takes the front's POA, and the front with it.
  made.servant.keep();
  made.reference = made.servant.reference<CosEventChannelAdmin::EventChannel>();
  CosEventChannelAdmin::EventChannel_var kept;
  bool madeHere;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Two callers may both have passed the first lookup, so the insertion decides which front
    // stays; emplace leaves an existing entry alone. Afterwards made may have been moved from even
    // if nothing was inserted, which is why the losing front is taken down through the raw
    // pointer.
    auto inserted = channels_.emplace(name, std::move(made));
    madeHere = inserted.second;
    // Copied under the lock, since another thread could erase the entry as soon as it is released.
    kept = inserted.first->second.reference;
  }
  // Another caller made the same channel meanwhile: one front is enough.
  if (!madeHere) front->takeDown();
  return kept._retn();
}

CosEventChannelAdmin::EventChannel_ptr DomainEventChannels::find(const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  auto found = channels_.find(name);
  // An unknown name gives a nil reference, not an exception, so callers have to test for it.
  if (found == channels_.end()) return CosEventChannelAdmin::EventChannel::_nil();
  return CosEventChannelAdmin::EventChannel::_duplicate(found->second.reference);
}

bool DomainEventChannels::has(const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  return channels_.count(name) != 0;
}

std::vector<std::string> DomainEventChannels::names() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> out;
  for (const auto& entry : channels_) out.push_back(entry.first);
  return out;
}

void DomainEventChannels::destroyCreatedOnDemand() {
  std::map<std::string, Channel> onDemand;
  {
    std::lock_guard<std::mutex> guard(lock_);
    for (auto it = channels_.begin(); it != channels_.end();) {
      if (it->first == kOutgoing || it->first == kIncoming) {
        ++it;
      } else {
        // Moving the entry out hides the channel from find and create before it is destroyed.
        // erase returns the next position, so this branch does not advance the iterator itself.
        onDemand.insert(std::move(*it));
        it = channels_.erase(it);
      }
    }
  }
  for (auto& entry : onDemand)
    bestEffort("destroying the event channel " + entry.first, [&] {
      try {
        entry.second.servant->destroy();
      } catch (const CORBA::OBJECT_NOT_EXIST&) {
        // Gone already.
      }
    });
}

void DomainEventChannels::bindAll(CosNaming::NamingContext_ptr root,
                                  const std::string& domain) const {
  std::map<std::string, CosEventChannelAdmin::EventChannel_var> channels;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Copying into a _var duplicates the reference, so it stays valid if the channel is removed
    // while the names are being bound.
    for (const auto& entry : channels_) channels.emplace(entry.first, entry.second.reference);
  }
  CosNaming::Name context;
  context.length(1);
  context[0].id = CORBA::string_dup(domain.c_str());
  try {
    // The context has to exist first, because rebind raises NotFound when a leading part of the
    // name is missing.
    CosNaming::NamingContext_var created = root->bind_new_context(context);
  } catch (const CosNaming::NamingContext::AlreadyBound&) {
    // The domain made its context already.
  }
  for (const auto& entry : channels) {
    CosNaming::Name name;
    name.length(2);
    name[0].id = CORBA::string_dup(domain.c_str());
    name[1].id = CORBA::string_dup(entry.first.c_str());
    // Channel A of domain D is bound as D/A. rebind replaces an earlier binding of that name, so
    // bindAll can be repeated.
    root->rebind(name, entry.second);
  }
}

}  // namespace simradio
