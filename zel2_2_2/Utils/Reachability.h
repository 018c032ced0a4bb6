#pragma once
// Whether an object of the radio can no longer be reached, or is gone (a nil reference included):
// a system exception from it is then no answer of the radio's to judge.
#include <omniORB4/CORBA.h>

bool unreachable(CORBA::Object_ptr object);
