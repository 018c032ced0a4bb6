/*
 * Hands out the bindings that a list call left over by moving next_ through rest_. The iterator's
 * own mutex covers each step, so two calls at once never get the same binding.
 */
#include "naming/BindingIterator_i.h"

#include "naming/NamingService.h"

namespace simradio {

BindingIterator_i::BindingIterator_i(NamingService& service, PortableServer::POA_ptr poa,
                                     CosNaming::BindingList rest)
    : service_(service), poa_(PortableServer::POA::_duplicate(poa)), rest_(std::move(rest)) {}

PortableServer::POA_ptr BindingIterator_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

CORBA::Boolean BindingIterator_i::next_one(CosNaming::Binding_out b) {
  std::lock_guard<std::mutex> guard(mutex_);
  // Allocated at the end too: a CORBA out structure of variable length may not come back null.
  b = new CosNaming::Binding;
  if (next_ == rest_.length()) {
    b->binding_type = CosNaming::nobject;
    return false;
  }
  *b.ptr() = rest_[next_++];
  return true;
}

CORBA::Boolean BindingIterator_i::next_n(CORBA::ULong how_many, CosNaming::BindingList_out bl) {
  if (how_many == 0) throw CORBA::BAD_PARAM();
  std::lock_guard<std::mutex> guard(mutex_);
  // With 5 bindings and next_ at 3, a request for 10 gives 2 and true; the call after that gives
  // an empty list and false.
  const CORBA::ULong left = rest_.length() - next_;
  const CORBA::ULong n = how_many < left ? how_many : left;
  bl = new CosNaming::BindingList;
  bl->length(n);
  for (CORBA::ULong i = 0; i < n; ++i) (*bl.ptr())[i] = rest_[next_++];
  return n != 0;
}

void BindingIterator_i::destroy() { service_.retire(this); }

}  // namespace simradio
