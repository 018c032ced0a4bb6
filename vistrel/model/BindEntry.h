#pragma once
#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include <string>

#include "Operator.h"

// What the Bind Context and Bind Object dialogs hold, and their OK: the name of one component
// (id and kind as typed) and the reference string converted by the ORB.
class BindEntry {
 public:
  std::string reference;
  std::string id;
  std::string kind;

  // The dialog's caption in each mode.
  static const char* Caption(bool contextMode) {
    return contextMode ? "Bind Context" : "Bind Object";
  }

  CosNaming::Name Name() const;
  // Converts the reference string; a failure shows its repository id under `failureCaption`
  // ("Invalid IOR" for OK, "CORBA::Exception" for View IOR) and answers false.
  bool Convert(CORBA::ORB_ptr orb, Operator& op, const char* failureCaption,
               CORBA::Object_var& object) const;
};
