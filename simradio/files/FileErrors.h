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
};

}  // namespace simradio
