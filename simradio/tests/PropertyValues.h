#pragma once
// The property values the tests hand to the radio's components: one way to
// build them, so that every test sends the same CORBA shapes.
#include <initializer_list>
#include <utility>

// any() finds a value's inserter where it is defined: every IDL type the tests hand over must
// be declared above it, or an enum would go in as a plain integer and a reference as a bare
// Object.
#include "CF.hh"
#include "Kivo.hh"
#include "PsuedoOperationMode.hh"

namespace simradio::test {

inline CF::Properties props(std::initializer_list<std::pair<const char*, CORBA::Any>> list) {
  CF::Properties p;
  p.length(static_cast<CORBA::ULong>(list.size()));
  CORBA::ULong i = 0;
  for (const auto& [id, value] : list) {
    p[i].id = id;
    p[i].value = value;
    ++i;
  }
  return p;
}

template <class T>
CORBA::Any any(T value) {
  CORBA::Any a;
  a <<= value;
  return a;
}

inline CORBA::Any anyString(const char* value) { return any(value); }

inline CORBA::Any ulong(CORBA::ULong value) { return any(value); }

}  // namespace simradio::test
