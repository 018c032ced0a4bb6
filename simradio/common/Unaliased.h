#pragma once
// The type behind any typedefs of it: what a value of that type is marshalled as.
#include <omniORB4/CORBA.h>

namespace simradio {

// A new reference the caller releases.
inline CORBA::TypeCode_ptr unaliased(CORBA::TypeCode_ptr type) {
  CORBA::TypeCode_ptr t = CORBA::TypeCode::_duplicate(type);
  while (t->kind() == CORBA::tk_alias) {
    CORBA::TypeCode_ptr content = t->content_type();
    CORBA::release(t);
    t = content;
  }
  return t;
}

}  // namespace simradio
