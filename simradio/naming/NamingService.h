#pragma once
// The radio's own naming service, hosted in-process so that a test may
// destroy its root context and the radio can still be reset afterwards. The
// root context is active in omniINSPOA under the key "NameService", so
// corbaloc:iiop:127.0.0.1:<port>/NameService reaches it.
#include <mutex>
#include <vector>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include "ServantLifetime.h"

namespace simradio {

class NamingContext_i;
class BindingIterator_i;

class NamingService {
 public:
  explicit NamingService(CORBA::ORB_ptr orb);
  ~NamingService();
  NamingService(const NamingService&) = delete;
  NamingService& operator=(const NamingService&) = delete;

  CosNaming::NamingContextExt_ptr root() const;
  // Back to the start state: an empty, live root context under the same
  // reference; every other context and iterator is gone.
  void reset();

  // For the servants. One mutex guards every context's bindings and the
  // lists below; no remote call is ever made while it is held.
  std::mutex& mutex() { return mutex_; }
  CosNaming::NamingContext_ptr createContext();
  CosNaming::BindingIterator_ptr createIterator(CosNaming::BindingList rest);
  // Deactivates a destroyed context or iterator and drops it from the lists.
  void retire(NamingContext_i* context);
  void retire(BindingIterator_i* iterator);

 private:
  void activateRoot();

  std::mutex mutex_;
  PortableServer::POA_var rootPoa_;
  PortableServer::POA_var insPoa_;
  PortableServer::ObjectId_var rootId_;
  sca::ActiveServant<NamingContext_i> root_;
  std::vector<sca::ActiveServant<NamingContext_i>> contexts_;
  std::vector<sca::ActiveServant<BindingIterator_i>> iterators_;
};

}  // namespace simradio
