#pragma once
// Growing a CORBA sequence by one element, and CF::Properties built and read, written
// once for the radio.
#include <string>

#include "CF.hh"

namespace simradio {

// Appends a default element and returns it, to be filled in place.
template <class Sequence>
auto& appendNew(Sequence& sequence) {
  const CORBA::ULong n = sequence.length();
  sequence.length(n + 1);
  return sequence[n];
}

// Appends a copy of `element`.
template <class Sequence, class Element>
void append(Sequence& sequence, const Element& element) {
  appendNew(sequence) = element;
}

// Grows a sequence of object references by one nil reference (its elements are handles, not
// structs, so appendNew does not serve).
template <class Sequence>
void appendNil(Sequence& sequence) {
  sequence.length(sequence.length() + 1);
}

inline void appendProperty(CF::Properties& list, const char* id,
                           const CORBA::Any& value = CORBA::Any()) {
  CF::DataType& property = appendNew(list);
  property.id = id;
  property.value = value;
}

// The value `list` holds under `id`, null when it holds none.
inline const CORBA::Any* findProperty(const CF::Properties& list, const std::string& id) {
  for (CORBA::ULong i = 0; i < list.length(); ++i)
    if (id == list[i].id.in()) return &list[i].value;
  return nullptr;
}

}  // namespace simradio
