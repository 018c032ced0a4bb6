/*
 * Copies a call's arguments and results through memory in marshalled form. keepArguments has to
 * come before a run that may change them, and before restoreArguments.
 */
#include "common/ServedCall.h"

namespace simradio {

void ServedCall::keepArguments() {
  // Starting empty keeps a second call from adding to the first one's arguments.
  arguments_ = MarshalledValues();
  call_->marshalArguments(arguments_.writer());
}

void ServedCall::restoreArguments() {
  cdrMemoryStream arguments = arguments_.reader();
  call_->unmarshalArguments(arguments);
}

MarshalledValues ServedCall::results() {
  MarshalledValues results;
  call_->marshalReturnedValues(results.writer());
  return results;
}

void ServedCall::answer(const MarshalledValues& results) {
  cdrMemoryStream reader = results.reader();
  call_->unmarshalReturnedValues(reader);
}

}  // namespace simradio
