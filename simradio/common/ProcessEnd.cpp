/*
 * Ends the process through std::_Exit, so no destructor or atexit handler runs.
 */
#include "common/ProcessEnd.h"

#include <cstdlib>
#include <iostream>

namespace simradio {

void endProcessAsAsked(const std::string& part) {
  std::cerr << "simradio: the " << part << " process ends, as asked" << std::endl;
  std::_Exit(4);
}

}  // namespace simradio
