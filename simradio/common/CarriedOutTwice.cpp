#include "common/CarriedOutTwice.h"

#include "common/ServedCall.h"

namespace simradio {

void CarriedOutTwice::carryOut(ServedCall& call) {
  call.keepArguments();
  // A run that raised changed nothing: run again it changes nothing either, so the change has
  // nothing to act on and the client gets the exception as the radio raised it.
  call.run();
  const MarshalledValues first = call.results();
  call.markActed();
  call.restoreArguments();
  try {
    call.run();
  } catch (...) {
  }
  call.answer(first);
}

}  // namespace simradio
