/*
 * Hands the status of reading one string parameter straight back as the run's result.
 */
#include "TestRegistrar.h"

class MissingParameterTest : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString&) override {
    std::string value;
    return getStringParameter(value, params);
  }
};

static const TestRegistrar<MissingParameterTest> reg("Missing Parameter", {});
