#pragma once
// An answer as values of their IDL types, each in a CORBA::Any: the results of a call (its return
// value, then its out and inout parameters) or the user exception its operation raised (its members
// as one value). Read and written by the operation's types (common/OperationTypes.h), so that a
// value can be changed whatever the operation (common/ChangedValue.h).
#include <vector>

#include <omniORB4/CORBA.h>

#include "common/MarshalledValues.h"
#include "common/OperationTypes.h"

namespace simradio {

class AnswerValues {
 public:
  static AnswerValues ofResults(const MarshalledValues& results, const OperationType& type);
  static AnswerValues ofValues(std::vector<CORBA::Any> values);
  static AnswerValues ofException(const CORBA::UserException& raised, const ExceptionType& type);

  // The user exception the answer is, or nullptr for results.
  const ExceptionType* exception() const { return exception_; }
  std::vector<CORBA::Any>& values() { return values_; }
  const std::vector<CORBA::Any>& values() const { return values_; }

  // The values as a reply carries them.
  MarshalledValues marshalled() const;
  // Throws the typed user exception the answer is.
  [[noreturn]] void raise() const;

 private:
  const ExceptionType* exception_ = nullptr;
  std::vector<CORBA::Any> values_;
};

}  // namespace simradio
