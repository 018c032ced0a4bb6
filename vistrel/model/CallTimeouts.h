#pragma once
#include <omniORB4/CORBA.h>

// How long the browser waits for a peer. Every call is synchronous on the user-interface
// thread, so these bound how long a radio that does not answer can hold the window.
struct CallTimeouts {
  CORBA::ULong callMs = 5000;     // a whole call, connection included
  CORBA::ULong connectMs = 2000;  // the connection of a call to a new address
  CORBA::ULong namingMs = 500;    // the calls on the ORB's own naming service

  // Sets the ORB's process-wide call and connect time-outs.
  void Apply() const;
};
