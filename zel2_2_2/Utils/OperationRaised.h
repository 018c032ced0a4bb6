#pragma once
// How the device-side wrappers write a declared exception: "<operation> operation raised <Name>
// exception.\n" (left out where operation is null), "<Name> exception ID: <repository id>.\n",
// then what data(raised, results) writes and copies out of it.
//
//   operationRaised<CF::Device::InvalidState>(kInvalidState, "allocateCapacity",
//       [outs](const CF::Device::InvalidState& e, CResultsString& r) { ... })
#include <cstdint>

#include "CResultsString.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ExceptionRow.h"
#include "Utils/ResultsPrintUtils.h"

template <class E, class Data>
ExceptionRow operationRaised(uint32_t code, const char* operation, Data data) {
  return on<E>(code, [operation, data](const E& raised, CResultsString& results) {
    if (operation)
      results << operation << " operation raised " << raised._name() << " exception.\n";
    results << raised._name() << " exception ID: " << raised._rep_id() << ".\n";
    data(raised, results);
  });
}

// An exception without data: its two lines only; the out-parameters keep their values.
template <class E>
ExceptionRow operationRaised(uint32_t code, const char* operation) {
  return operationRaised<E>(code, operation, [](const E&, CResultsString&) {});
}

// Then "msg: <msg>\n"; the message copied out.
template <class E>
ExceptionRow operationRaisedMessage(uint32_t code, const char* operation,
                                    const ExceptionOuts& outs) {
  return operationRaised<E>(code, operation, [outs](const E& raised, CResultsString& results) {
    *outs.message = raised.msg.in();
    results << "msg: " << raised.msg.in() << "\n";
  });
}

// Then "msg: <msg>", the separator, "errorNumber: <number>\n"; both copied out.
template <class E>
ExceptionRow operationRaisedMessageAndNumber(uint32_t code, const char* operation,
                                             const char* separator, const ExceptionOuts& outs) {
  return operationRaised<E>(code, operation,
                            [separator, outs](const E& raised, CResultsString& results) {
                              *outs.errorNumber = raised.errorNumber;
                              *outs.message = raised.msg.in();
                              results << "msg: " << raised.msg.in() << separator
                                      << "errorNumber: " << raised.errorNumber << "\n";
                            });
}
