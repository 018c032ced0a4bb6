#include "TestRegistrar.h"

// Shows the writable text it was given, then passes.
class PassingTest : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    results << CLogMsg::INF << "params [" << (params ? params : "(null)") << "]\n";
    return 0;
  }
};

class ImpostorTest : public CBaseTest {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0x1; }
};

static const TestRegistrar<PassingTest> reg("Passing Test", {});
// The same name again: the first creator must stay.
static const TestRegistrar<ImpostorTest> duplicate("Passing Test", {});
