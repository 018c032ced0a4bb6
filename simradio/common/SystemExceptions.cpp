/*
 * Matches a name against omniORB's own list of system exceptions, which a macro expands into one
 * comparison per exception, so that the check and the throw cover the same names.
 */
#include "common/SystemExceptions.h"

#include <stdexcept>

namespace simradio {

bool SystemExceptions::isKnown(const std::string& name) {
#define SIMRADIO_KNOWN(exception) \
  if (name == #exception) return true;
  OMNIORB_FOR_EACH_SYS_EXCEPTION(SIMRADIO_KNOWN)
#undef SIMRADIO_KNOWN
  return false;
}

void SystemExceptions::raise(const std::string& name, CORBA::CompletionStatus completion) {
#define SIMRADIO_RAISE(exception) \
  if (name == #exception) throw CORBA::exception(0, completion);
  OMNIORB_FOR_EACH_SYS_EXCEPTION(SIMRADIO_RAISE)
#undef SIMRADIO_RAISE
  throw std::invalid_argument("unknown system exception " + name);
}

}  // namespace simradio
