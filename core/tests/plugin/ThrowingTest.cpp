/*
 * Throws out of its run before any verdict is given for AP0090.
 */
#include <stdexcept>

#include "TestRegistrar.h"

class ThrowingTest : public CBaseTest {
 public:
  uint32_t RunTest(char*, CResultsString&) override { throw std::runtime_error("test blew up"); }
};

static const TestRegistrar<ThrowingTest> reg("Throwing Test", {"AP0090"});
