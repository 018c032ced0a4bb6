#pragma once
// Every object the radio serves, by the most derived interface of its servant: where an answer
// change (common/AnswerChange.h) finds another object of a called object's interface. The radio's
// servants are activated through serve(), which is sca::activate (idl/ServantLifetime.h) with the
// object noted here; an object that has ended is forgotten when next met.
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <omniORB4/CORBA.h>

#include "ServantLifetime.h"

namespace simradio {

class ServedObjects {
 public:
  // A servant held whole by a reference of the holder's own, or none.
  class Held {
   public:
    Held() = default;
    explicit Held(PortableServer::Servant servant) : servant_(servant) {}
    ~Held() {
      if (servant_ != nullptr) servant_->_remove_ref();
    }
    Held(Held&& other) noexcept : servant_(std::exchange(other.servant_, nullptr)) {}
    Held& operator=(Held&&) = delete;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    explicit operator bool() const { return servant_ != nullptr; }
    omniServant* get() const { return servant_; }

   private:
    PortableServer::Servant servant_ = nullptr;
  };

  static void add(PortableServer::POA_ptr poa, const PortableServer::ObjectId& id,
                  const std::string& repositoryId);
  // The servant of another active object whose servant has the same most derived interface as
  // `servant`: the one served longest. None when there is no other.
  static Held another(omniServant* servant);

  // Another active object, whatever its interface: its servant, held, and a reference to it that
  // a call can be made on.
  struct Reachable {
    Held servant;
    CORBA::Object_var reference;
  };
  // The other active objects whose servants `takes` holds true of, nearest `servant` in the order
  // the radio served them (a device next to its fellows of one device manager), the one served
  // before it first at the same distance; at most `most`. None when `servant` is none of those
  // served.
  static std::vector<Reachable> nearest(omniServant* servant,
                                        const std::function<bool(omniServant*)>& takes,
                                        std::size_t most);

 private:
  struct Served {
    PortableServer::POA_var poa;
    PortableServer::ObjectId id;
    std::string repositoryId;
  };
  // The object's servant, held; none once the object has ended (the entry is then to be dropped).
  static Held servantOf(const Served& served);
  static std::mutex& lock();
  static std::vector<Served>& served();
};

// sca::activate, with the object noted among those the radio serves.
template <class Servant>
sca::ActiveServant<Servant> serve(PortableServer::POA_ptr poa, Servant* servant) {
  const std::string repositoryId = static_cast<omniServant*>(servant)->_mostDerivedRepoId();
  sca::ActiveServant<Servant> active = sca::activate(poa, servant);
  ServedObjects::add(poa, active.id(), repositoryId);
  return active;
}

template <class Servant>
sca::ActiveServant<Servant> serve(PortableServer::POA_ptr poa, const PortableServer::ObjectId& id,
                                  Servant* servant) {
  const std::string repositoryId = static_cast<omniServant*>(servant)->_mostDerivedRepoId();
  sca::ActiveServant<Servant> active = sca::activate(poa, id, servant);
  ServedObjects::add(poa, id, repositoryId);
  return active;
}

}  // namespace simradio
