#include "Utils/RefusedCalls.h"

#include <optional>
#include <vector>

#include "RadioCalls.h"

namespace RefusedCalls {
namespace {

std::vector<RadioCall>& refused() {
  // Each test runs on one thread; a call the ORB thread makes meanwhile is no call of the test's.
  thread_local std::vector<RadioCall> calls;
  return calls;
}

}  // namespace

std::size_t mark() { return refused().size(); }

VerdictBasis since(std::size_t mark) {
  VerdictBasis basis;
  const std::vector<RadioCall>& calls = refused();
  if (mark < calls.size())
    basis.calls.assign(calls.begin() + static_cast<std::ptrdiff_t>(mark), calls.end());
  return basis;
}

void noteLastSent() {
  if (const std::optional<RadioCall> call = RadioCalls::lastSent()) refused().push_back(*call);
}

}  // namespace RefusedCalls
