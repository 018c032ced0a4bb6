#pragma once
// A client's call under way in the interceptor (common/CallInterceptor.h): its call descriptor, the
// servant it came for and its operation's types, and what an answer change needs to carry it out
// otherwise: run it again or on another servant, with the arguments it came with, and read or
// replace the results it answers.
#include <string>
#include <utility>

#include <omniORB4/CORBA.h>
#include <omniORB4/callDescriptor.h>

#include "common/MarshalledValues.h"
#include "common/OperationTypes.h"

namespace simradio {

class ServedCall {
 public:
  // `object` names the called object among all the radio serves.
  ServedCall(omniCallDescriptor* call, omniServant* servant, const OperationType* type,
             std::string object)
      : call_(call), servant_(servant), type_(type), object_(std::move(object)) {}

  omniServant* servant() const { return servant_; }
  // The operation's types; nullptr for an operation outside the table.
  const OperationType* type() const { return type_; }
  const std::string& object() const { return object_; }
  const char* operation() const { return call_->op(); }

  // The operation, on the called servant or on another implementing its interface.
  void run() { runOn(servant_); }
  void runOn(omniServant* servant) { call_->interceptedCall(servant); }

  // Keeps the arguments as the call brought them; each later restore gives them back to it, an
  // inout argument that a run changed included, for another run.
  void keepArguments();
  void restoreArguments();

  // The results the call holds now (after a run), as its reply would carry them.
  MarshalledValues results();
  // Makes the call answer these results.
  void answer(const MarshalledValues& results);

  // Whether an answer change acted on the call: the call record says so (common/CallRecord.h).
  void markActed() { acted_ = true; }
  bool acted() const { return acted_; }

 private:
  omniCallDescriptor* call_;
  omniServant* servant_;
  const OperationType* type_;
  std::string object_;
  MarshalledValues arguments_;
  bool acted_ = false;
};

}  // namespace simradio
