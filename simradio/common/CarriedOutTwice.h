#pragma once
// The answer change "twice" (common/AnswerChange.h): the operation runs twice on the arguments the
// call came with, and the client gets the first run's answer; the second run's is dropped. A write
// written twice, a registration made twice, that the client was told of once. A first run that
// raises is the whole answer: a refused operation changed nothing, so it acts on nothing; nor
// does a second run the radio refuses (a mkdir of the directory the first run made).
namespace simradio {

class ServedCall;

class CarriedOutTwice {
 public:
  static void carryOut(ServedCall& call);
};

}  // namespace simradio
