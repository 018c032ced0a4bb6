#pragma once
// How a component runs the tests its PRF defines: a test takes each of its inputs exactly once, of
// the input's type and within its range, and answers its result values; anything else is refused.
// The caller raises what the answer says, so that it can count and shape its exceptions.
#include <omniORB4/CORBA.h>

#include "CF.hh"
#include "common/PropertyFile.h"

namespace simradio::waveform {

struct TestAnswer {
  enum Kind { Results, UnknownTest, UnknownProperties };
  Kind kind = Results;
  // The results, or the properties refused.
  CF::Properties properties;
};

TestAnswer answerTest(const PropertyFile& definitions, CORBA::ULong testid,
                      const CF::Properties& testValues);

// The answer as the component gives it: the results in testValues, or the exception raised.
void runPrfTest(const PropertyFile& definitions, CORBA::ULong testid, CF::Properties& testValues);

}  // namespace simradio::waveform
