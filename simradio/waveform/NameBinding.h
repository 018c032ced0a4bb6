#pragma once
// A component's own name in the naming context its launcher handed it. Bound when the component
// starts and unbound when it is released, so that a released application leaves no binding.
#include <string>

#include "CF.hh"

namespace simradio::waveform {

class NameBinding {
 public:
  NameBinding(CORBA::ORB_ptr orb, std::string namingContextIor, std::string name);

  // False when no context or name was given, or the naming service refused.
  bool bind(CORBA::Object_ptr object);
  void unbind();

 private:
  CORBA::ORB_var orb_;
  std::string contextIor_;
  std::string name_;
};

}  // namespace simradio::waveform
