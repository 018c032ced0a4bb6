#include "common/CarriedOutTwice.h"

#include <exception>

#include "common/ServedCall.h"

namespace simradio {

void CarriedOutTwice::carryOut(ServedCall& call) {
  call.markActed();
  call.keepArguments();
  std::exception_ptr raised;
  MarshalledValues first;
  try {
    call.run();
    first = call.results();
  } catch (...) {
    raised = std::current_exception();
  }
  call.restoreArguments();
  try {
    call.run();
  } catch (...) {
  }
  if (raised) std::rethrow_exception(raised);
  call.answer(first);
}

}  // namespace simradio
