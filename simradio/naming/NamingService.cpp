#include "naming/NamingService.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "naming/BindingIterator_i.h"
#include "naming/NamingContext_i.h"

namespace simradio {

NamingService::NamingService(CORBA::ORB_ptr orb) {
  CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
  rootPoa_ = PortableServer::POA::_narrow(obj);
  obj = orb->resolve_initial_references("omniINSPOA");
  insPoa_ = PortableServer::POA::_narrow(obj);
  PortableServer::POAManager_var manager = insPoa_->the_POAManager();
  manager->activate();
  rootId_ = PortableServer::string_to_ObjectId("NameService");
  activateRoot();
}

NamingService::~NamingService() {
  std::vector<PortableServer::Servant_var<NamingContext_i>> contexts;
  std::vector<PortableServer::Servant_var<BindingIterator_i>> iterators;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    contexts.swap(contexts_);
    iterators.swap(iterators_);
  }
  for (auto& c : contexts) deactivate(rootPoa_, c.in());
  for (auto& i : iterators) deactivate(rootPoa_, i.in());
  deactivate(insPoa_, root_.in());
}

void NamingService::deactivate(PortableServer::POA_ptr poa, PortableServer::Servant servant) {
  try {
    PortableServer::ObjectId_var oid = poa->servant_to_id(servant);
    poa->deactivate_object(oid);
  } catch (const CORBA::Exception&) {
    // Not active any more: destroyed earlier, or the ORB is going down.
  }
}

void NamingService::activateRoot() {
  PortableServer::Servant_var<NamingContext_i> root = new NamingContext_i(*this, insPoa_, true);
  {
    std::lock_guard<std::mutex> guard(mutex_);
    root_ = root;
  }
  // The destroy call that freed the key completes only after it returned.
  for (int attempt = 0;; ++attempt) {
    try {
      insPoa_->activate_object_with_id(rootId_, root.in());
      return;
    } catch (const PortableServer::POA::ObjectAlreadyActive&) {
      if (attempt == 200) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
}

CosNaming::NamingContextExt_ptr NamingService::root() const {
  CORBA::Object_var obj =
      insPoa_->create_reference_with_id(rootId_, CosNaming::_tc_NamingContextExt->id());
  return CosNaming::NamingContextExt::_unchecked_narrow(obj);
}

void NamingService::reset() {
  std::vector<PortableServer::Servant_var<NamingContext_i>> contexts;
  std::vector<PortableServer::Servant_var<BindingIterator_i>> iterators;
  bool rootActive = true;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    contexts.swap(contexts_);
    iterators.swap(iterators_);
    root_->clearLocked();
  }
  for (auto& c : contexts) deactivate(rootPoa_, c.in());
  for (auto& i : iterators) deactivate(rootPoa_, i.in());
  try {
    PortableServer::Servant s = insPoa_->id_to_servant(rootId_);
    s->_remove_ref();
  } catch (const PortableServer::POA::ObjectNotActive&) {
    rootActive = false;
  }
  if (!rootActive) activateRoot();
}

CosNaming::NamingContext_ptr NamingService::createContext() {
  PortableServer::Servant_var<NamingContext_i> context =
      new NamingContext_i(*this, rootPoa_, false);
  PortableServer::ObjectId_var oid = rootPoa_->activate_object(context.in());
  {
    std::lock_guard<std::mutex> guard(mutex_);
    contexts_.push_back(context);
  }
  CORBA::Object_var obj = rootPoa_->id_to_reference(oid);
  return CosNaming::NamingContext::_narrow(obj);
}

CosNaming::BindingIterator_ptr NamingService::createIterator(CosNaming::BindingList rest) {
  PortableServer::Servant_var<BindingIterator_i> iterator =
      new BindingIterator_i(*this, rootPoa_, std::move(rest));
  PortableServer::ObjectId_var oid = rootPoa_->activate_object(iterator.in());
  {
    std::lock_guard<std::mutex> guard(mutex_);
    iterators_.push_back(iterator);
  }
  CORBA::Object_var obj = rootPoa_->id_to_reference(oid);
  return CosNaming::BindingIterator::_narrow(obj);
}

void NamingService::retire(NamingContext_i* context) {
  PortableServer::Servant_var<NamingContext_i> keep;
  bool isRoot = false;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    isRoot = context == root_.in();
    if (isRoot) {
      keep = root_;
    } else {
      auto it = std::find_if(contexts_.begin(), contexts_.end(),
                             [context](const auto& c) { return c.in() == context; });
      if (it == contexts_.end()) return;
      keep = *it;
      contexts_.erase(it);
    }
  }
  deactivate(isRoot ? insPoa_.in() : rootPoa_.in(), context);
}

void NamingService::retire(BindingIterator_i* iterator) {
  PortableServer::Servant_var<BindingIterator_i> keep;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = std::find_if(iterators_.begin(), iterators_.end(),
                           [iterator](const auto& i) { return i.in() == iterator; });
    if (it == iterators_.end()) return;
    keep = *it;
    iterators_.erase(it);
  }
  deactivate(rootPoa_, iterator);
}

}  // namespace simradio
