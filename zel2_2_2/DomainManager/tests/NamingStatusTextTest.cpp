// The DomainManager's naming test may charge the naming service with that family's codes as the
// first test of a run: their texts must be known though no naming-service test was built.
#include <gtest/gtest.h>

#include "Core.h"
#include "DomainManager/TestDomainManager.h"
#include "wrappers/NamingServiceStatusTable.h"

namespace {

class AnyDomainManagerTest : public TestDomainManager {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
};

TEST(NamingStatusTextTest, NamingServiceTextsKnownOnceADomainManagerTestIsBuilt) {
  const AnyDomainManagerTest test;
  EXPECT_EQ(getStatusString(NamingServiceStatusTable::kResolvedOtherObject),
            "A resolve of the NamingService answered another object than the one bound under the "
            "name.");
}

}  // namespace
