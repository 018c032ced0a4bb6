#pragma once
// The CF exceptions the radio's file services raise, built in one place so that
// every refusal carries an error number and a message a tester can read.
#include <string>

#include "CF.hh"

namespace simradio {

class FileErrors {
 public:
  static CF::ErrorNumberType fromErrno(int error);

  [[noreturn]] static void fileException(CF::ErrorNumberType number, const std::string& msg);
  // A host call failed with `error` while doing `what` on `name`.
  [[noreturn]] static void hostFailure(int error, const std::string& what, const std::string& name);
  [[noreturn]] static void invalidFileName(CF::ErrorNumberType number, const std::string& msg);

  // A radio whose file services die on their error path: under the fault, the first call that
  // would raise an exception of theirs raises TRANSIENT instead, and so does every call to them
  // after it, until the radio is reset. Each refusal passes through `failing` first, each call a
  // client makes to a FileManager, FileSystem or File through `answering`.
  static void failing();
  // The same radio dying at one operation: under the fault named, the call that passes here
  // raises TRANSIENT, and every later call as above.
  static void stopAt(const char* fault);
  static void answering();
  static void answerAgain();
};

}  // namespace simradio
