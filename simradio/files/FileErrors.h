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

  // A servant's dispatch of a client's call. Under fileErrorNumberOutOfRange, the FileException,
  // IOException and InvalidFileName it raises or hands on from a mounted file system leave with
  // an errorNumber beyond ErrorNumberType: this ORB writes an enum as the number it holds, and the
  // client's ORB is the one that refuses it. A call from this process skips the dispatch: the
  // exceptions built here carry the number from the start.
  template <class Dispatch>
  static CORBA::Boolean dispatch(const Dispatch& run) {
    answering();
    try {
      return run();
    } catch (const CF::FileException& e) {
      if (!errorNumberOutOfRange()) throw;
      throw CF::FileException(kOutOfRange, e.msg);
    } catch (const CF::InvalidFileName& e) {
      if (!errorNumberOutOfRange()) throw;
      throw CF::InvalidFileName(kOutOfRange, e.msg);
    } catch (const CF::File::IOException& e) {
      if (!errorNumberOutOfRange()) throw;
      throw CF::File::IOException(kOutOfRange, e.msg);
    }
  }

 private:
  static constexpr CF::ErrorNumberType kOutOfRange = static_cast<CF::ErrorNumberType>(44);
  static bool errorNumberOutOfRange();
};

}  // namespace simradio
