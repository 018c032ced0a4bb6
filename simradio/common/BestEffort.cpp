#include "common/BestEffort.h"

#include <iostream>
#include <mutex>
#include <sstream>

namespace simradio {

void reportTolerated(const std::string& what, const std::string& why) {
  static std::mutex lock;
  const std::string line = "simradio: " + what + " failed (" + why + "); going on without it\n";
  std::lock_guard<std::mutex> guard(lock);
  std::cerr << line << std::flush;
}

std::string describe(const CORBA::Exception& e) {
  std::ostringstream out;
  out << e._name();
  if (const auto* system = CORBA::SystemException::_downcast(&e))
    out << ", minor 0x" << std::hex << system->minor();
  return out.str();
}

}  // namespace simradio
