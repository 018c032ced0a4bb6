#include "common/AnswerValues.h"

#include <utility>

namespace simradio {

namespace {

CORBA::Any read(CORBA::TypeCode_ptr type, cdrStream& stream) {
  CORBA::Any value(type, nullptr);
  value.NP_unmarshalDataOnly(stream);
  return value;
}

}  // namespace

AnswerValues AnswerValues::ofResults(const MarshalledValues& results, const OperationType& type) {
  AnswerValues answer;
  cdrMemoryStream reader = results.reader();
  for (CORBA::TypeCode_ptr result : type.results) answer.values_.push_back(read(result, reader));
  return answer;
}

AnswerValues AnswerValues::ofValues(std::vector<CORBA::Any> values) {
  AnswerValues answer;
  answer.values_ = std::move(values);
  return answer;
}

AnswerValues AnswerValues::ofException(const CORBA::UserException& raised,
                                       const ExceptionType& type) {
  MarshalledValues members;
  // The members alone, as a reply carries them after the repository id: as an any holds them.
  static_cast<const CORBA::Exception&>(raised)._NP_marshal(members.writer());
  AnswerValues answer;
  answer.exception_ = &type;
  cdrMemoryStream reader = members.reader();
  answer.values_.push_back(read(type.type, reader));
  return answer;
}

MarshalledValues AnswerValues::marshalled() const {
  MarshalledValues out;
  for (const CORBA::Any& value : values_) value.NP_marshalDataOnly(out.writer());
  return out;
}

void AnswerValues::raise() const {
  MarshalledValues members = marshalled();
  cdrMemoryStream reader = members.reader();
  exception_->raise(reader);
  throw CORBA::INTERNAL();  // raise() always throws: this only tells the compiler so
}

}  // namespace simradio
