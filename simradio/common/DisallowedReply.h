#pragma once
// The reply of a call rule "disallowed-value" (common/CallRule.h): the operation ran and returned
// normally, and the client gets in its place a reply whose first value, by its IDL type, is one
// the client's ORB refuses on receipt (it raises MARSHAL, completed YES):
//   an enumeration    the number one past its last member
//   a string, an object reference (its type id)
//                     a string whose last octet is not the terminating NUL
//   a sequence        a length the reply cannot hold
//   a struct, an exception, an array, an alias
//                     its first member's, entry's or content's
//   any other type (a number, a boolean, a character, an any, a union)
//                     nothing: the reply ends where the value should begin
// The servant's answer never reaches the wire: the reply is written by a call descriptor of its
// own, which the ORB's reply interceptor puts in place of the servant's on the thread that serves
// the call.
#include <omniORB4/CORBA.h>

namespace simradio {

class DisallowedReply {
 public:
  // Once, with the call interceptor, before the radio serves.
  static void install();
  // The reply the ORB sends next on this thread carries, first, a disallowed value of this type.
  static void arm(CORBA::TypeCode_ptr first);
  // Writes a disallowed value of the type; what follows it is never read.
  static void write(CORBA::TypeCode_ptr type, cdrStream& stream);
};

}  // namespace simradio
