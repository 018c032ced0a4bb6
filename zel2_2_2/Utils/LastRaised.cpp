/*
 * Keeps one flag per thread, false until something is noted; each note overwrites it, so older
 * exceptions are forgotten.
 */
#include "Utils/LastRaised.h"

namespace LastRaised {
namespace {

bool& lastWasObjectNotExist() {
  thread_local bool gone = false;
  return gone;
}

}  // namespace

void note(const CORBA::Exception& raised) {
  lastWasObjectNotExist() = CORBA::OBJECT_NOT_EXIST::_downcast(&raised) != nullptr;
}

bool objectNotExist() { return lastWasObjectNotExist(); }

}  // namespace LastRaised
