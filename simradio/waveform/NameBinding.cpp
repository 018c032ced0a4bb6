/*
 * Publishes one object under one name in a CORBA naming context, and withdraws it again. Only the
 * context's stringified reference is kept, so bind and unbind each resolve it anew and hold no
 * naming service connection state between them. Both do nothing without a context or a name, and
 * both make their remote calls through bestEffort.
 */
#include "waveform/NameBinding.h"

#include <omniORB4/Naming.hh>

#include "common/BestEffort.h"
#include "common/Faults.h"

namespace simradio::waveform {

namespace {

// The caller owns the returned reference. It is nil when the object is not a naming context, which
// both callers check before using it.
CosNaming::NamingContext_ptr resolveContext(CORBA::ORB_ptr orb, const std::string& ior) {
  CORBA::Object_var object = orb->string_to_object(ior.c_str());
  return CosNaming::NamingContext::_narrow(object);
}

// The name becomes the id of a single component and is not parsed: \"a/b\" is one id containing a
// slash, not a path. Binding and unbinding both build their name here, since the naming service
// matches the whole component.
CosNaming::Name oneName(const std::string& name) {
  CosNaming::Name n;
  n.length(1);
  n[0].id = name.c_str();
  n[0].kind = "";
  return n;
}

}  // namespace

NameBinding::NameBinding(CORBA::ORB_ptr orb, std::string namingContextIor, std::string name)
    : orb_(CORBA::ORB::_duplicate(orb)),
      contextIor_(std::move(namingContextIor)),
      name_(std::move(name)) {}

bool NameBinding::bind(CORBA::Object_ptr object) {
  if (contextIor_.empty() || name_.empty()) return false;
  return bestEffort("binding " + name_,
                    [&] {
                      CosNaming::NamingContext_var context = resolveContext(orb_, contextIor_);
                      if (CORBA::is_nil(context)) return false;
                      // With rebind, a binding left under the same name is replaced, where bind
                      // would raise AlreadyBound.
                      context->rebind(oneName(name_), object);
                      return true;
                    })
      .value_or(false);
}

void NameBinding::unbind() {
  // Under the fault the name deliberately stays bound after the component's release.
  if (contextIor_.empty() || name_.empty() || Faults::on(fault::kAppReleaseKeepsNames)) return;
  bestEffort("unbinding " + name_, [&] {
    CosNaming::NamingContext_var context = resolveContext(orb_, contextIor_);
    if (!CORBA::is_nil(context)) context->unbind(oneName(name_));
  });
}

}  // namespace simradio::waveform
