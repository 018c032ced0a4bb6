#pragma once
// Whether a failed call tells anything of the radio. A call that failed because the radio no
// longer answers (COMM_FAILURE, TRANSIENT, TIMEOUT on a server that is gone or hung) never reached
// the behaviour a requirement is about: it gives no verdict, only its code.
#include <cstdint>

#include <omniORB4/CORBA.h>

namespace RadioContact {

// Whether the server of the object still answers, whether or not the object itself still exists
// there (a closed File on a live radio answers).
bool answers(CORBA::Object_ptr object);

// A failed call (code not 0) whose server no longer answers.
bool lost(uint32_t code, CORBA::Object_ptr server);

}  // namespace RadioContact
