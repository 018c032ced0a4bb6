#pragma once
// A step the radio can do without. When it fails the radio goes on, and says on its standard error
// what it tried and what stopped it: a failure tolerated on purpose is never dropped unseen.
#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include <omniORB4/CORBA.h>

namespace simradio {

// One line on standard error: "<program>: <what> failed (<why>); going on without it".
void reportTolerated(const std::string& what, const std::string& why);
// The exception's repository id, with the minor code of a system exception.
std::string describe(const CORBA::Exception& e);

// Runs `call`; a CORBA or standard exception it raises is reported with `what` and goes no
// further. Answers whether the call went through, or, for a call that returns something, what it
// returned. An outcome the caller expects (a name already unbound) is caught inside `call`: it is
// no failure and says nothing.
template <class Call>
auto bestEffort(const std::string& what, Call&& call) {
  using Result = std::invoke_result_t<Call>;
  using Answer = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;
  try {
    if constexpr (std::is_void_v<Result>) {
      call();
      return Answer(true);
    } else {
      return Answer(call());
    }
  } catch (const CORBA::Exception& e) {
    reportTolerated(what, describe(e));
  } catch (const std::exception& e) {
    reportTolerated(what, e.what());
  }
  return Answer();
}

}  // namespace simradio
