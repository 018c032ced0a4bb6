/*
 * Owns the servants of the naming service: one root context under a fixed key, the other contexts,
 * and the iterators of unfinished listings. Creating a servant activates it and files its handle
 * under the mutex; retiring or resetting takes the handle out under the mutex and ends it after
 * release. That order matters, because calls running in these servants may need the same mutex to
 * finish.
 */
#include "naming/NamingService.h"

#include <algorithm>

#include "common/ServedObjects.h"
#include "naming/BindingIterator_i.h"
#include "naming/NamingContext_i.h"

namespace simradio {

namespace {

// Takes the handle of `servant` out of `handles`; an empty handle when it is not there.
template <class Servant>
sca::ActiveServant<Servant> takeOut(std::vector<sca::ActiveServant<Servant>>& handles,
                                    const Servant* servant) {
  auto it = std::find_if(handles.begin(), handles.end(),
                         [servant](const auto& h) { return h.get() == servant; });
  if (it == handles.end()) return {};
  sca::ActiveServant<Servant> taken = std::move(*it);
  handles.erase(it);
  return taken;
}

}  // namespace

NamingService::NamingService(CORBA::ORB_ptr orb) {
  CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
  rootPoa_ = PortableServer::POA::_narrow(obj);
  // omniORB's POA for plain object keys, which lets a corbaloc address name the root by its key.
  // It has a POA manager of its own, which has to be activated before calls are served.
  obj = orb->resolve_initial_references("omniINSPOA");
  insPoa_ = PortableServer::POA::_narrow(obj);
  PortableServer::POAManager_var manager = insPoa_->the_POAManager();
  manager->activate();
  rootId_ = PortableServer::string_to_ObjectId("NameService");
  activateRoot();
}

// The handles move into locals declared outside the locked block, so they are dropped after the
// mutex is released.
NamingService::~NamingService() {
  std::vector<sca::ActiveServant<NamingContext_i>> contexts;
  std::vector<sca::ActiveServant<BindingIterator_i>> iterators;
  sca::ActiveServant<NamingContext_i> root;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    contexts.swap(contexts_);
    iterators.swap(iterators_);
    root = std::move(root_);
  }
}

// Must be called without the mutex: it locks it at the end, and a root call that activation waits
// for may need it too.
void NamingService::activateRoot() {
  // The root's own destroy may have freed the key a moment ago; activation waits for that call.
  sca::ActiveServant<NamingContext_i> root =
      serve(insPoa_.in(), rootId_.in(), new NamingContext_i(*this, insPoa_, true));
  // Kept: a reset empties the root context even after a client destroyed it.
  root.keep();
  std::lock_guard<std::mutex> guard(mutex_);
  root_ = std::move(root);
}

CosNaming::NamingContextExt_ptr NamingService::root() const {
  // Built from the key and the type's repository id, so it needs neither the mutex nor an active
  // root.
  CORBA::Object_var obj =
      insPoa_->create_reference_with_id(rootId_, CosNaming::_tc_NamingContextExt->id());
  return CosNaming::NamingContextExt::_unchecked_narrow(obj);
}

void NamingService::reset() {
  std::vector<sca::ActiveServant<NamingContext_i>> contexts;
  std::vector<sca::ActiveServant<BindingIterator_i>> iterators;
  bool rootActive = true;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    contexts.swap(contexts_);
    iterators.swap(iterators_);
    // Works on a destroyed root too, because its servant was kept.
    root_->clearLocked();
    rootActive = root_.activation().active();
  }
  contexts.clear();
  iterators.clear();
  // A destroyed root gets a fresh servant under the same key, so references clients already hold
  // work again.
  if (!rootActive) activateRoot();
}

CosNaming::NamingContext_ptr NamingService::createContext() {
  sca::ActiveServant<NamingContext_i> context =
      serve(rootPoa_.in(), new NamingContext_i(*this, rootPoa_, false));
  // Taken before the handle is moved into the list.
  CosNaming::NamingContext_var reference = context.reference<CosNaming::NamingContext>();
  std::lock_guard<std::mutex> guard(mutex_);
  contexts_.push_back(std::move(context));
  return reference._retn();
}

CosNaming::BindingIterator_ptr NamingService::createIterator(CosNaming::BindingList rest) {
  sca::ActiveServant<BindingIterator_i> iterator =
      serve(rootPoa_.in(), new BindingIterator_i(*this, rootPoa_, std::move(rest)));
  CosNaming::BindingIterator_var reference = iterator.reference<CosNaming::BindingIterator>();
  std::lock_guard<std::mutex> guard(mutex_);
  iterators_.push_back(std::move(iterator));
  return reference._retn();
}

// Fills one of the two locals, depending on whether the context is the root. A context that a
// reset has already taken out is not found, and ended stays empty.
void NamingService::retire(NamingContext_i* context) {
  sca::Activation rootObject;
  sca::ActiveServant<NamingContext_i> ended;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (context == root_.get())
      rootObject = root_.activation();
    else
      ended = takeOut(contexts_, context);
  }
  // The root's servant stays (kept) for the reset that brings its object back.
  rootObject.deactivate();
  ended.deactivate();
}

void NamingService::retire(BindingIterator_i* iterator) {
  sca::ActiveServant<BindingIterator_i> ended;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Empty if a second destroy or a reset got here first.
    ended = takeOut(iterators_, iterator);
  }
  ended.deactivate();
}

}  // namespace simradio
