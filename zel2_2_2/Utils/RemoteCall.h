#pragma once
// One remote call of a wrapper operation, in the shape every operation shares: the not-initialised
// answer, the trace line, the reset of the worker form's out-parameters where the family resets
// them, the call, and the exception ladder with the operation's own rows. A wrapper operation
// names only its texts, its call and its rows:
//
//   return fileSystem_.call(results)
//       .trace("copy: " + source + " to " + destination + "\n")
//       .run([&] { fileSystem_->copy(source.c_str(), destination.c_str()); },
//            {invalidFileName(outs), fileExceptionShort(outs)});
//
// The call may return nothing (success is 0) or a status code of its own checks. Lines it writes
// after the call go out at the family's trace level unless it sets another.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "CResultsString.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ExceptionRow.h"
#include "Utils/WrapperFamily.h"

class RemoteCall {
 public:
  RemoteCall(const WrapperFamily& family, bool initialized, CResultsString& results)
      : family_(family),
        initialized_(initialized),
        results_(results),
        notInitialized_(family.notInitialized),
        notInitializedCode_(family.notInitializedCode) {}

  // For the few operations whose not-initialised line differs from their family's.
  RemoteCall& notInitialized(LevelledLine line) {
    notInitialized_ = line;
    return *this;
  }
  // For a wrapper whose operations each answer with a code of their own (FileManager).
  RemoteCall& notInitialized(LevelledLine line, uint32_t code) {
    notInitializedCode_ = code;
    return notInitialized(line);
  }
  RemoteCall& trace(std::string text) {
    traceText_ = std::move(text);
    return *this;
  }
  // A trace that needs printers, some of which call remote objects: written only when the
  // wrapper is initialised.
  RemoteCall& trace(std::function<void(CResultsString&)> writer) {
    traceWriter_ = std::move(writer);
    return *this;
  }
  // The worker form's out-parameters, for a family that resets them before every call.
  RemoteCall& outs(const ExceptionOuts& outs) {
    outs_ = &outs;
    return *this;
  }

  template <class Call>
  uint32_t run(Call&& call, std::initializer_list<ExceptionRow> rows = {}) {
    if (!initialized_) {
      if (notInitialized_.text) results_ << notInitialized_.level << notInitialized_.text;
      return notInitializedCode_;
    }
    results_ << family_.traceLevel;
    if (!traceText_.empty()) results_ << traceText_;
    if (traceWriter_) traceWriter_(results_);
    if (outs_ && family_.outParameters == OutParameters::reset) outs_->clear();
    try {
      if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return 0;
      } else {
        return call();
      }
    } catch (...) {
      return ExceptionLadder::handleCurrentException(family_, results_, rows);
    }
  }

 private:
  const WrapperFamily& family_;
  bool initialized_;
  CResultsString& results_;
  LevelledLine notInitialized_;
  uint32_t notInitializedCode_;
  std::string traceText_;
  std::function<void(CResultsString&)> traceWriter_;
  const ExceptionOuts* outs_ = nullptr;
};
