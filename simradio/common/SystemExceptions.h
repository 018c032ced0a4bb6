#pragma once
// CORBA's standard system exceptions by name, as a control line names them.
#include <string>

#include <omniORB4/CORBA.h>

namespace simradio {

class SystemExceptions {
 public:
  static bool isKnown(const std::string& name);
  // Throws the named exception with the completion status; an unknown name throws
  // std::invalid_argument.
  [[noreturn]] static void raise(const std::string& name, CORBA::CompletionStatus completion);
};

}  // namespace simradio
