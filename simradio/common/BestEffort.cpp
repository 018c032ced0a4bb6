/*
 * Words a tolerated failure as one line on standard error and describes a CORBA exception for it.
 */
#include "common/BestEffort.h"

#include <errno.h>

#include <iostream>
#include <mutex>
#include <sstream>

namespace simradio {

void reportTolerated(const std::string& what, const std::string& why) {
  static std::mutex lock;
  const std::string line = std::string(program_invocation_short_name) + ": " + what + " failed (" +
                           why + "); going on without it\n";
  // The mutex is shared by the whole process, so lines from different threads come out one after
  // another.
  std::lock_guard<std::mutex> guard(lock);
  std::cerr << line << std::flush;
}

std::string describe(const CORBA::Exception& e) {
  std::ostringstream out;
  out << e._rep_id();
  if (const auto* system = CORBA::SystemException::_downcast(&e))
    out << ", minor 0x" << std::hex << system->minor();
  return out.str();
}

}  // namespace simradio
