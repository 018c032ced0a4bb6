/*
 * Its run returns 0, and the exception comes only when the object is deleted.
 */
#include <stdexcept>

#include "TestRegistrar.h"

class ThrowingDestructorTest : public CBaseTest {
 public:
  // Destructors are noexcept by default, and a throw would then end the process.
  ~ThrowingDestructorTest() noexcept(false) override { throw std::runtime_error("delete blew up"); }
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
};

static const TestRegistrar<ThrowingDestructorTest> reg("Throwing Destructor", {});
