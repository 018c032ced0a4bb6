/*
 * A servant that holds the rest of one listing and its read position, and turns to the naming
 * service to be retired on destroy.
 */
#pragma once
// The bindings that a list call did not return at once.
#include <mutex>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

namespace simradio {

class NamingService;

class BindingIterator_i : public POA_CosNaming::BindingIterator {
 public:
  BindingIterator_i(NamingService& service, PortableServer::POA_ptr poa,
                    CosNaming::BindingList rest);

  PortableServer::POA_ptr _default_POA() override;

  CORBA::Boolean next_one(CosNaming::Binding_out b) override;
  CORBA::Boolean next_n(CORBA::ULong how_many, CosNaming::BindingList_out bl) override;
  void destroy() override;

 private:
  // A plain reference: the service must outlive this servant.
  NamingService& service_;
  PortableServer::POA_var poa_;
  std::mutex mutex_;
  CosNaming::BindingList rest_;
  // Never above rest_.length(), or the subtraction in next_n would wrap.
  CORBA::ULong next_ = 0;
};

}  // namespace simradio
