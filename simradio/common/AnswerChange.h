#pragma once
// How an answer line (common/CallRule.h) changes the answer of a client's call it selects:
//   another-object   the call is carried out by another object of the called object's most
//                    derived interface (common/ServedObjects.h), whose answer the client gets;
//                    the called object does nothing
//   old-answer       the answer the object gave the same operation before (common/OldAnswers.h)
//   not-carried-out  an operation without a result (void, no out or inout parameter) returns
//                    normally without running
//   twice            the operation runs twice; the client gets the first answer
//                    (common/CarriedOutTwice.h)
//   value CHANGE     a value of the answer changed by its type (common/ChangedValue.h)
// A change that cannot act on a call (no other object, no old answer or the same one, no value of
// its kind in the answer) lets the call run unchanged; the call record says whether it acted
// (common/CallRecord.h).
#include <optional>
#include <string>
#include <vector>

#include "common/ChangedValue.h"
#include "common/OperationTypes.h"

namespace simradio {

class ServedCall;

struct AnswerChange {
  enum class Kind { AnotherObject, OldAnswer, NotCarriedOut, Twice, Value };

  Kind kind = Kind::AnotherObject;
  ChangedValue::Change value = ChangedValue::Change::DropEntry;  // for Value

  // The change the words give for the operation, or nothing with why in `why`: a change the
  // operation's types leave it nothing to act on is refused.
  static std::optional<AnswerChange> parse(const std::vector<std::string>& words,
                                           const OperationType& type, std::string& why);
  // The words that give it, blank-separated.
  std::string text() const;
  // Carries the call out, changed as the change says where it can act (ServedCall::acted).
  void carryOut(ServedCall& call) const;
};

}  // namespace simradio
