#pragma once
// One lifetime for every servant, omniORB's own: the servant is made with new, activated in a POA,
// and its reference count handed to the POA, so that the POA deletes it once it is deactivated and
// its last call has returned. Nothing else deletes a servant, and nobody else counts references.
//
//   sca::ActiveServant<File_i> file = sca::activate(poa, new File_i(...));
//   CF::File_var reference = file.reference<CF::File>();
//   ...
//   file.deactivate();  // or let the handle go out of scope
//
// The servant pointer a handle gives is good while the object is active. An owner that must still
// reach a servant whose object can end by itself (a destroy, a release finished on the servant's
// own thread) keeps it: the handle then holds a reference of its own until it goes.
#include <omniORB4/CORBA.h>

#include <algorithm>
#include <iostream>
#include <type_traits>
#include <utility>

namespace sca {

// Where an object is active: enough to reach it and to end it, and nothing that keeps its servant
// alive. A servant that ends itself keeps its own.
class Activation {
 public:
  Activation() = default;
  Activation(PortableServer::POA_ptr poa, const PortableServer::ObjectId& id)
      : poa_(PortableServer::POA::_duplicate(poa)), id_(id) {}

  explicit operator bool() const { return !CORBA::is_nil(poa_.in()); }
  PortableServer::POA_ptr poa() const { return poa_.in(); }
  const PortableServer::ObjectId& id() const { return id_; }
  bool sameObject(const Activation& other) const {
    return poa_.in() == other.poa_.in() && id_.length() == other.id_.length() &&
           std::equal(id_.get_buffer(), id_.get_buffer() + id_.length(), other.id_.get_buffer());
  }

  // Whether an object is active under the id: it may have ended itself meanwhile.
  bool active() const {
    if (!*this) return false;
    try {
      PortableServer::Servant servant = poa_->id_to_servant(id_);
      servant->_remove_ref();  // id_to_servant hands out a reference of its own
      return true;
    } catch (const PortableServer::POA::ObjectNotActive&) {
      return false;
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      return false;
    }
  }

  CORBA::Object_ptr reference() const { return poa_->id_to_reference(id_); }
  template <class Interface>
  typename Interface::_ptr_type reference() const {
    CORBA::Object_var object = reference();
    return Interface::_narrow(object.in());
  }

  // Ends the object. Safe inside one of its own calls: the POA lets the call finish before it lets
  // go of the servant. False when nothing was active under the id any more: deactivated already,
  // or its POA destroyed, which ends every object in it. Other failures pass on.
  bool deactivate() const {
    if (!*this) return false;
    try {
      poa_->deactivate_object(id_);
      return true;
    } catch (const PortableServer::POA::ObjectNotActive&) {
      return false;
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      return false;
    }
  }

 private:
  PortableServer::POA_var poa_;
  PortableServer::ObjectId id_;
};

// Owns an object's activation and, unless kept, not its servant: ends the object when the handle
// goes. Moves, never copies, like std::unique_ptr; it is not safe for two threads to use one handle
// at once.
template <class Servant>
class ActiveServant {
 public:
  ActiveServant() = default;
  ActiveServant(Activation activation, Servant* servant)
      : activation_(std::move(activation)), servant_(servant) {}
  ~ActiveServant() {
    endQuietly();
    letGo();
  }

  ActiveServant(ActiveServant&& other) noexcept
      : activation_(std::exchange(other.activation_, Activation())),
        servant_(std::exchange(other.servant_, nullptr)),
        kept_(std::exchange(other.kept_, false)) {}
  ActiveServant& operator=(ActiveServant&& other) noexcept {
    if (this == &other) return *this;
    // A user-assigned id may be active again under a new servant; that one is not ours to end.
    if (!activation_.sameObject(other.activation_)) endQuietly();
    letGo();
    activation_ = std::exchange(other.activation_, Activation());
    servant_ = std::exchange(other.servant_, nullptr);
    kept_ = std::exchange(other.kept_, false);
    return *this;
  }
  ActiveServant(const ActiveServant&) = delete;
  ActiveServant& operator=(const ActiveServant&) = delete;

  // Whether the handle still holds an object to end.
  explicit operator bool() const { return static_cast<bool>(activation_); }
  Servant* get() const { return servant_; }
  Servant* operator->() const { return servant_; }
  Servant& operator*() const { return *servant_; }
  const Activation& activation() const { return activation_; }
  const PortableServer::ObjectId& id() const { return activation_.id(); }
  CORBA::Object_ptr reference() const { return activation_.reference(); }
  template <class Interface>
  typename Interface::_ptr_type reference() const {
    return activation_.template reference<Interface>();
  }

  // Holds a reference of the handle's own, so that the servant stays whole while the handle lives,
  // whoever ends its object. Returns the servant.
  Servant* keep() {
    if (servant_ && !kept_) {
      servant_->_add_ref();
      kept_ = true;
    }
    return servant_;
  }

  // Ends the object; unless kept, the servant is not to be touched afterwards. False when it had
  // ended already.
  bool deactivate() {
    if (!kept_) servant_ = nullptr;
    return std::exchange(activation_, Activation()).deactivate();
  }

  // Gives up ending the object: it stays active until the returned activation (or the servant,
  // or its POA's destruction) ends it.
  Activation release() {
    letGo();
    return std::exchange(activation_, Activation());
  }

 private:
  void endQuietly() noexcept {
    try {
      deactivate();
    } catch (const CORBA::Exception& e) {
      // A destructor cannot pass it on; the object may stay active, which is worth a line.
      std::cerr << "servant deactivation failed: " << e._name() << std::endl;
    }
  }

  void letGo() noexcept {
    if (kept_) servant_->_remove_ref();
    servant_ = nullptr;
    kept_ = false;
  }

  Activation activation_;
  Servant* servant_ = nullptr;
  bool kept_ = false;
};

// Runs `use` on the servant behind `reference` when the object is active in `poa` (this process
// serves it) and its servant is a `Servant`, holding the servant whole for the call. False when it
// is not, and `use` is not run.
template <class Servant, class Use>
bool useServant(PortableServer::POA_ptr poa, CORBA::Object_ptr reference, Use&& use) {
  PortableServer::Servant servant;
  try {
    servant = poa->reference_to_servant(reference);
  } catch (const PortableServer::POA::ObjectNotActive&) {
    return false;
  } catch (const PortableServer::POA::WrongAdapter&) {
    return false;
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    return false;
  }
  // reference_to_servant hands out a reference of its own; it goes with this scope.
  struct Held {
    PortableServer::Servant servant;
    ~Held() { servant->_remove_ref(); }
  } held{servant};
  auto* typed = dynamic_cast<Servant*>(servant);
  if (!typed) return false;
  use(*typed);
  return true;
}

// Whether `reference` names an object active in `poa`: one this process serves.
inline bool activeIn(PortableServer::POA_ptr poa, CORBA::Object_ptr reference) {
  return useServant<PortableServer::ServantBase>(poa, reference, [](auto&) {});
}

namespace detail {

template <class Servant, class = void>
struct WantsActivation : std::false_type {};
template <class Servant>
struct WantsActivation<Servant, std::void_t<decltype(std::declval<Servant&>().activated(
                                    std::declval<const Activation&>()))>> : std::true_type {};

template <class Servant, class Activate>
ActiveServant<Servant> adopt(PortableServer::POA_ptr poa, Servant* servant, Activate activate) {
  PortableServer::ObjectId_var id;
  try {
    id = activate();
  } catch (...) {
    servant->_remove_ref();  // never active: deleted here
    throw;
  }
  ActiveServant<Servant> handle(Activation(poa, id.in()), servant);
  servant->_remove_ref();  // the POA's reference is the only one now
  if constexpr (WantsActivation<Servant>::value) servant->activated(handle.activation());
  return handle;
}

}  // namespace detail

// A servant that ends its own object (a destroy, a releaseObject) declares
//   void activated(const sca::Activation& self);
// and activate() tells it where it is active before the handle is handed back.

// Activates `servant`, fresh from new, under an id the POA chooses, and hands its reference count
// to the POA. If the activation fails the servant is deleted and the exception passes on.
template <class Servant>
ActiveServant<Servant> activate(PortableServer::POA_ptr poa, Servant* servant) {
  return detail::adopt(poa, servant, [&] { return poa->activate_object(servant); });
}

// The same under an id of the caller's (a POA with USER_ID). An id whose object ended inside one
// of its own calls is free once that call has returned: the POA waits for it here, so never
// activate an id from inside a call of the object that held it.
template <class Servant>
ActiveServant<Servant> activate(PortableServer::POA_ptr poa, const PortableServer::ObjectId& id,
                                Servant* servant) {
  return detail::adopt(poa, servant, [&] {
    poa->activate_object_with_id(id, servant);
    return new PortableServer::ObjectId(id);
  });
}

}  // namespace sca
