/*
 * Keeps a table from id and kind to object references and answers naming calls from it. A compound
 * name has its first component looked up here under the service mutex; the mutex is then released
 * and the same call, with the remaining components, goes to the context found, until a name of one
 * component is left and the work is done there. Code that takes the mutex checks destroyed_ before
 * it touches the table. Named faults, when on, replace chosen answers with other results or
 * exceptions.
 */
#include "naming/NamingContext_i.h"

#include "common/AnswerOrder.h"
#include "common/Faults.h"
#include "common/ProcessEnd.h"
#include "naming/NameText.h"
#include "naming/NamingService.h"

namespace simradio {

using Ctx = CosNaming::NamingContext;

namespace {

[[noreturn]] void notFound(Ctx::NotFoundReason why, const CosNaming::Name& restOfName) {
  throw Ctx::NotFound(why, restOfName);
}

}  // namespace

NamingContext_i::NamingContext_i(NamingService& service, PortableServer::POA_ptr poa, bool isRoot)
    : service_(service), poa_(PortableServer::POA::_duplicate(poa)), isRoot_(isRoot) {}

PortableServer::POA_ptr NamingContext_i::_default_POA() {
  // The caller releases what it gets, so it needs a reference of its own.
  return PortableServer::POA::_duplicate(poa_);
}

// Call with the service mutex held, since destroy sets the flag under it.
void NamingContext_i::checkAlive() const {
  // Calls already dispatched when the context was destroyed must not see it.
  if (destroyed_) throw CORBA::OBJECT_NOT_EXIST();
}

// Needs at least one component, or the unsigned length would wrap; callers have already refused
// the empty name.
CosNaming::Name NamingContext_i::rest(const CosNaming::Name& n) {
  CosNaming::Name r;
  r.length(n.length() - 1);
  for (CORBA::ULong i = 1; i < n.length(); ++i) r[i - 1] = n[i];
  return r;
}

// The mutex is released on return, before the caller invokes the next context. That context may
// belong to this same service and take the same mutex, which would deadlock if it were still held.
// The caller owns the reference returned.
CosNaming::NamingContext_ptr NamingContext_i::nextContext(const CosNaming::Name& n) {
  std::lock_guard<std::mutex> guard(service_.mutex());
  checkAlive();
  auto it = bindings_.find(keyOf(n[0]));
  // NotFound carries the name from the failing component on: for a/b/c with b missing, the context
  // bound as a reports b/c.
  if (it == bindings_.end()) notFound(Ctx::missing_node, n);
  if (it->second.type != CosNaming::ncontext) notFound(Ctx::not_context, n);
  // The table already says it is a context; a checked narrow could make a remote call while the
  // mutex is held.
  return CosNaming::NamingContext::_unchecked_narrow(it->second.object);
}

// The last step of the four bind calls and of bind_new_context; it looks at n[0] alone. Lookup and
// store share one lock, so of two clients binding a free name without replace, the second gets
// AlreadyBound.
void NamingContext_i::bindOne(const CosNaming::Name& n, CORBA::Object_ptr obj,
                              CosNaming::BindingType type, bool replace) {
  std::lock_guard<std::mutex> guard(service_.mutex());
  checkAlive();
  auto it = bindings_.find(keyOf(n[0]));
  if (it != bindings_.end()) {
    if (!replace) throw Ctx::AlreadyBound();
    // rebind keeps the kind of binding: an object never replaces a context.
    if (it->second.type != type)
      notFound(type == CosNaming::nobject ? Ctx::not_object : Ctx::not_context, n);
  }
  // The table needs its own reference, because obj still belongs to the caller.
  bindings_[keyOf(n[0])] = Entry{type, CORBA::Object::_duplicate(obj)};
}

void NamingContext_i::bind(const CosNaming::Name& n, CORBA::Object_ptr obj) {
  if (n.length() == 0) throw Ctx::InvalidName();
  if (n.length() > 1) {
    CosNaming::NamingContext_var next = nextContext(n);
    return next->bind(rest(n), obj);
  }
  bindOne(n, obj, CosNaming::nobject, false);
}

void NamingContext_i::rebind(const CosNaming::Name& n, CORBA::Object_ptr obj) {
  if (n.length() == 0) throw Ctx::InvalidName();
  if (n.length() > 1) {
    CosNaming::NamingContext_var next = nextContext(n);
    return next->rebind(rest(n), obj);
  }
  bindOne(n, obj, CosNaming::nobject, true);
}

void NamingContext_i::bind_context(const CosNaming::Name& n, CosNaming::NamingContext_ptr nc) {
  if (n.length() == 0) throw Ctx::InvalidName();
  // Checked before the name is followed, so a nil context is refused here even when a later
  // component is missing.
  if (CORBA::is_nil(nc)) throw CORBA::BAD_PARAM();
  if (n.length() > 1) {
    CosNaming::NamingContext_var next = nextContext(n);
    return next->bind_context(rest(n), nc);
  }
  bindOne(n, nc, CosNaming::ncontext, false);
}

void NamingContext_i::rebind_context(const CosNaming::Name& n, CosNaming::NamingContext_ptr nc) {
  if (n.length() == 0) throw Ctx::InvalidName();
  if (CORBA::is_nil(nc)) throw CORBA::BAD_PARAM();
  if (n.length() > 1) {
    CosNaming::NamingContext_var next = nextContext(n);
    return next->rebind_context(rest(n), nc);
  }
  bindOne(n, nc, CosNaming::ncontext, true);
}

CORBA::Object_ptr NamingContext_i::resolve(const CosNaming::Name& n) {
  if (n.length() == 0) throw Ctx::InvalidName();
  if (n.length() > 1) {
    CosNaming::NamingContext_var next = nextContext(n);
    if (isRoot_ && Faults::on(fault::kNamingCompoundResolveAnswersFirstContext))
      return CosNaming::NamingContext::_duplicate(next.in());
    return next->resolve(rest(n));
  }
  CORBA::Object_var object;
  bool domainContext = false;
  {
    // The lock covers only the lookup. The duplicate keeps the reference usable after another
    // client unbinds the name, and the _is_a call below runs without the mutex.
    std::lock_guard<std::mutex> guard(service_.mutex());
    checkAlive();
    auto it = bindings_.find(keyOf(n[0]));
    if (it == bindings_.end()) notFound(Ctx::missing_node, n);
    object = CORBA::Object::_duplicate(it->second.object);
    // True for a context bound directly in the root with an empty kind.
    domainContext = isRoot_ && it->second.type == CosNaming::ncontext && n[0].kind.in()[0] == '\0';
  }
  if (domainContext && Faults::on(fault::kNamingResolveDomainContextAnswersRoot))
    object = service_.root();
  if (Faults::on(fault::kNamingDomainManagerNotFound) ||
      Faults::on(fault::kNamingDomainManagerUnanswered)) {
    // Only the DomainManager's binding is lost; its servant answers _is_a in this process.
    if (!CORBA::is_nil(object) && object->_is_a("IDL:CF/DomainManager:1.0")) {
      if (Faults::on(fault::kNamingDomainManagerUnanswered)) throw CORBA::TRANSIENT();
      notFound(Ctx::missing_node, n);
    }
  }
  return object._retn();
}

void NamingContext_i::unbind(const CosNaming::Name& n) {
  // Comes before the name is examined, so even an empty name gets this exception.
  if (Faults::on(fault::kNamingUnbindSystemException)) throw CORBA::NO_IMPLEMENT();
  if (n.length() == 0) throw Ctx::InvalidName();
  if (n.length() > 1) {
    CosNaming::NamingContext_var next = nextContext(n);
    return next->unbind(rest(n));
  }
  std::lock_guard<std::mutex> guard(service_.mutex());
  checkAlive();
  // The binding stays although the call succeeds; a name that is not bound still raises NotFound.
  if (Faults::on(fault::kNamingUnbindIgnored)) {
    if (bindings_.count(keyOf(n[0])) == 0) notFound(Ctx::missing_node, n);
    return;
  }
  if (bindings_.erase(keyOf(n[0])) == 0) notFound(Ctx::missing_node, n);
}

CosNaming::NamingContext_ptr NamingContext_i::new_context() {
  {
    // Scoped, because createContext takes the mutex itself.
    std::lock_guard<std::mutex> guard(service_.mutex());
    checkAlive();
  }
  return service_.createContext();
}

CosNaming::NamingContext_ptr NamingContext_i::bind_new_context(const CosNaming::Name& n) {
  if (n.length() == 0) throw Ctx::InvalidName();
  if (n.length() > 1) {
    CosNaming::NamingContext_var next = nextContext(n);
    return next->bind_new_context(rest(n));
  }
  if (Faults::on(fault::kNamingEndsAtBindNewContext)) endProcessAsAsked("naming service's");
  if (Faults::on(fault::kNamingNewContextNil)) return CosNaming::NamingContext::_nil();
  const bool replace = Faults::on(fault::kNamingBindNewContextTwice);
  {
    std::lock_guard<std::mutex> guard(service_.mutex());
    checkAlive();
    // COMPLETED_NO tells the client that nothing was bound. The flag stays set until clearLocked.
    if (destroyFeigned_ && Faults::on(fault::kNamingDestroyedRootTransient))
      throw CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
    // An early check that avoids creating a context for a taken name. The mutex is released
    // afterwards, so bindOne has to check again.
    if (!replace && bindings_.count(keyOf(n[0]))) throw Ctx::AlreadyBound();
  }
  CosNaming::NamingContext_var context = service_.createContext();
  // The caller gets a working context, but the name stays free.
  if (Faults::on(fault::kNamingBindNewContextUnbound)) return context._retn();
  try {
    bindOne(n, context, CosNaming::ncontext, replace);
  } catch (...) {
    // Another client bound the name meanwhile: the new context is nobody's.
    context->destroy();
    throw;
  }
  // The name leads to the first context while the caller holds a second one, so what it binds
  // there is not found through the name.
  if (Faults::on(fault::kNamingBindNewContextReturnsOther)) return service_.createContext();
  return context._retn();
}

// The order of the checks matters: the root fault answers NotEmpty even for an empty root, and the
// faults that leave the context usable apply only once the emptiness check has passed. Their early
// returns leave the bindings and the servant as they were.
void NamingContext_i::destroy() {
  {
    std::lock_guard<std::mutex> guard(service_.mutex());
    checkAlive();
    if (isRoot_ && Faults::on(fault::kNamingRootDestroyNotEmpty)) throw Ctx::NotEmpty();
    if (!bindings_.empty() && !Faults::on(fault::kNamingDestroyNonEmpty)) throw Ctx::NotEmpty();
    if (isRoot_ && Faults::on(fault::kNamingDestroyedRootUsable)) return;
    if (isRoot_ && Faults::on(fault::kNamingDestroyedRootTransient)) {
      destroyFeigned_ = true;
      return;
    }
    if (!isRoot_ && Faults::on(fault::kNamingDestroyedContextUsable)) return;
    // A destroyed context stays bound wherever it was bound; only the object
    // behind the reference goes.
    destroyed_ = true;
    bindings_.clear();
  }
  // Outside the block above, because retire locks the same mutex.
  service_.retire(this);
}

void NamingContext_i::list(CORBA::ULong how_many, CosNaming::BindingList_out bl,
                           CosNaming::BindingIterator_out bi) {
  if (!isRoot_ && Faults::on(fault::kNamingSubcontextListRefused)) throw CORBA::NO_PERMISSION();
  CosNaming::BindingList all;
  {
    std::lock_guard<std::mutex> guard(service_.mutex());
    checkAlive();
    // The bindings are copied under the mutex, so the faults below change the answer and not the
    // table, and later binds do not disturb a listing in progress.
    all.length(static_cast<CORBA::ULong>(bindings_.size()));
    CORBA::ULong i = 0;
    for (const auto& [key, entry] : bindings_) {
      CosNaming::Binding& b = all[i++];
      b.binding_name.length(1);
      b.binding_name[0].id = key.first.c_str();
      b.binding_name[0].kind = key.second.c_str();
      b.binding_type = entry.type;
    }
    if (isRoot_ && all.length() > 0 && Faults::on(fault::kNamingListRepeatsFirst)) {
      all.length(all.length() + 1);
      // One entry more than is bound: bindings a and b are listed as a, b, a.
      all[all.length() - 1] = all[0];
    }
    if (Faults::on(isRoot_ ? fault::kNamingListsObjectAsContext
                           : fault::kNamingSubcontextListsObjectAsContext))
      for (CORBA::ULong i = 0; i < all.length(); ++i)
        if (all[i].binding_type == CosNaming::nobject) {
          all[i].binding_type = CosNaming::ncontext;
          break;
        }
    if (isRoot_ && Faults::on(fault::kNamingListsContextAsObject))
      for (CORBA::ULong i = 0; i < all.length(); ++i)
        if (all[i].binding_type == CosNaming::ncontext) {
          all[i].binding_type = CosNaming::nobject;
          break;
        }
  }
  inAnswerOrder(all);
  // With 5 bindings and how_many 2, the list gets 2 and the iterator 3. With how_many 0 the list
  // is empty and the iterator holds them all.
  const CORBA::ULong first = how_many < all.length() ? how_many : all.length();
  CosNaming::BindingList_var head = new CosNaming::BindingList;
  head->length(first);
  for (CORBA::ULong i = 0; i < first; ++i) head[i] = all[i];
  if (first < all.length()) {
    CosNaming::BindingList tail;
    tail.length(all.length() - first);
    for (CORBA::ULong i = first; i < all.length(); ++i) tail[i - first] = all[i];
    bi = service_.createIterator(tail);
  } else {
    // Nil tells the client that nothing is left to fetch.
    bi = CosNaming::BindingIterator::_nil();
  }
  bl = head._retn();
}

char* NamingContext_i::to_string(const CosNaming::Name& n) {
  return CORBA::string_dup(NameText::toString(n).c_str());
}

CosNaming::Name* NamingContext_i::to_name(const char* sn) {
  return new CosNaming::Name(NameText::toName(sn));
}

char* NamingContext_i::to_url(const char* addr, const char* sn) {
  return CORBA::string_dup(NameText::toUrl(addr, sn).c_str());
}

CORBA::Object_ptr NamingContext_i::resolve_str(const char* sn) {
  // Malformed text raises InvalidName from toName before any lookup.
  return resolve(NameText::toName(sn));
}

// Leaves destroyed_ alone: a root that was really destroyed is replaced by a new servant, not
// revived.
void NamingContext_i::clearLocked() {
  bindings_.clear();
  destroyFeigned_ = false;
}

}  // namespace simradio
