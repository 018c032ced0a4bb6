#pragma once
#include <omniORB4/CORBA.h>

#include <functional>
#include <string>

#include "NamingTree.h"
#include "RemoteStep.h"

// The steps every Core Framework expansion takes: narrow the node's object (a failure shows
// under "CORBA::Exception" and lists nothing), then read each attribute on its own (a failure
// shows its own text and the line gets a placeholder).
namespace ExpansionSteps {

template <class Interface>
typename Interface::_var_type Narrow(Operator& op, CORBA::Object_ptr object,
                                     const char* caption = "CORBA::Exception") {
  typename Interface::_var_type narrowed;
  RemoteStep::Command(caption).Run(op, [&] { narrowed = Interface::_narrow(object); });
  return narrowed;
}

// A string attribute, "Unknown" when its read fails; `ok` tells which.
inline std::string ReadString(Operator& op, const std::string& failureText,
                              const std::function<char*()>& read, bool* ok = nullptr) {
  std::string value = "Unknown";
  const bool done = RemoteStep::Read(failureText).Run(op, [&] {
    CORBA::String_var text = read();
    value = text.in();
  });
  if (ok) *ok = done;
  return value;
}

}  // namespace ExpansionSteps
