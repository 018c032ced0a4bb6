#pragma once
// The calls of this thread the radio answered with a system exception (or with a value our ORB
// refused on receipt), as the exception ladder notes them: each is the call the thread sent last
// when its exception came. An exception the interface declares is an answer, not a refusal. A
// check that stopped at a refusal learns which of its calls it was.
//
//   const std::size_t mark = RefusedCalls::mark();
//   ... the check's calls ...
//   const VerdictBasis refused = RefusedCalls::since(mark);
#include <cstddef>

#include "VerdictBasis.h"

namespace RefusedCalls {

std::size_t mark();
VerdictBasis since(std::size_t mark);
// The ladder's: the call this thread sent last was refused.
void noteLastSent();

}  // namespace RefusedCalls
