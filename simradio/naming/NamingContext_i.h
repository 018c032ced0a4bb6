#pragma once
// One naming context of the radio's naming service. Compound names are
// resolved one component here and the rest on the next context through its
// reference, so contexts of other servers can be bound in as well.
#include <map>
#include <string>
#include <utility>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

namespace simradio {

class NamingService;

class NamingContext_i : public POA_CosNaming::NamingContextExt {
 public:
  NamingContext_i(NamingService& service, PortableServer::POA_ptr poa, bool isRoot);

  PortableServer::POA_ptr _default_POA() override;

  void bind(const CosNaming::Name& n, CORBA::Object_ptr obj) override;
  void rebind(const CosNaming::Name& n, CORBA::Object_ptr obj) override;
  void bind_context(const CosNaming::Name& n, CosNaming::NamingContext_ptr nc) override;
  void rebind_context(const CosNaming::Name& n, CosNaming::NamingContext_ptr nc) override;
  CORBA::Object_ptr resolve(const CosNaming::Name& n) override;
  void unbind(const CosNaming::Name& n) override;
  CosNaming::NamingContext_ptr new_context() override;
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name& n) override;
  void destroy() override;
  void list(CORBA::ULong how_many, CosNaming::BindingList_out bl,
            CosNaming::BindingIterator_out bi) override;

  char* to_string(const CosNaming::Name& n) override;
  CosNaming::Name* to_name(const char* sn) override;
  char* to_url(const char* addr, const char* sn) override;
  CORBA::Object_ptr resolve_str(const char* sn) override;

  // Empties the context, for a reset; the caller holds the service mutex.
  void clearLocked();

 private:
  using Key = std::pair<std::string, std::string>;
  struct Entry {
    CosNaming::BindingType type;
    CORBA::Object_var object;
  };

  static Key keyOf(const CosNaming::NameComponent& c) { return {c.id.in(), c.kind.in()}; }
  static CosNaming::Name rest(const CosNaming::Name& n);
  // Under the mutex: the context bound as n[0], for a compound name.
  CosNaming::NamingContext_ptr nextContext(const CosNaming::Name& n);
  void checkAlive() const;
  void bindOne(const CosNaming::Name& n, CORBA::Object_ptr obj, CosNaming::BindingType type,
               bool replace);

  NamingService& service_;
  PortableServer::POA_var poa_;
  const bool isRoot_;
  bool destroyed_ = false;
  // The root that took a destroy and stayed (namingDestroyedRootTransient).
  bool destroyFeigned_ = false;
  std::map<Key, Entry> bindings_;
};

}  // namespace simradio
