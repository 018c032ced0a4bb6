#pragma once
// A step the radio can do without. When it fails the radio goes on, and says on its standard error
// what it tried and what stopped it: a failure tolerated on purpose is never dropped unseen.
#include <optional>
#include <string>
#include <type_traits>

#include <omniORB4/CORBA.h>

namespace simradio {

// One line on standard error: "simradio: <what> failed (<why>); going on without it".
void reportTolerated(const std::string& what, const std::string& why);
std::string describe(const CORBA::Exception& e);

// Runs `call`; a CORBA exception it raises is reported with `what` and goes no further. Answers
// whether the call went through, or, for a call that returns something, what it returned.
template <class Call>
auto bestEffort(const std::string& what, Call&& call) {
  using Result = std::invoke_result_t<Call>;
  if constexpr (std::is_void_v<Result>) {
    try {
      call();
      return true;
    } catch (const CORBA::Exception& e) {
      reportTolerated(what, describe(e));
      return false;
    }
  } else {
    try {
      return std::optional<Result>(call());
    } catch (const CORBA::Exception& e) {
      reportTolerated(what, describe(e));
      return std::optional<Result>();
    }
  }
}

}  // namespace simradio
