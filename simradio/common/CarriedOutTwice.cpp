#include "common/CarriedOutTwice.h"

#include "common/OperationTypes.h"
#include "common/ServedCall.h"

namespace simradio {

namespace {

// A File's read that found nothing (its pointer at the end) moved no pointer and changed nothing:
// run twice after a read to the end, the second run is no change at all.
bool readNothing(ServedCall& call) {
  if (call.type() != OperationTypes::find("CF::File", "read")) return false;
  const MarshalledValues results = call.results();
  cdrMemoryStream data = results.reader();
  CORBA::ULong length = 0;
  length <<= data;
  return length == 0;
}

}  // namespace

void CarriedOutTwice::carryOut(ServedCall& call) {
  call.keepArguments();
  // A run that raised changed nothing: run again it changes nothing either, so the change has
  // nothing to act on and the client gets the exception as the radio raised it.
  call.run();
  const MarshalledValues first = call.results();
  call.restoreArguments();
  // A second run the radio refused changed nothing either: a mkdir of a directory now there, a
  // remove of a file now gone, a registration already made.
  bool changed = false;
  try {
    call.run();
    changed = !readNothing(call);
  } catch (...) {
  }
  if (changed) call.markActed();
  call.answer(first);
}

}  // namespace simradio
