#include <gtest/gtest.h>

#include "Core.h"

namespace {
class Nothing : public CBaseTest {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
};
CBaseTest* makeNothing() { return new Nothing(); }

TEST(Registry, KeysJoinTheLibraryNameAndTheTestName) {
  // Before any library name the key starts with the separator.
  ASSERT_TRUE(RegisterTest("Early", makeNothing));
  EXPECT_TRUE(factoryTestNameCheck(" - Early"));

  setLibraryName("LibA");
  EXPECT_TRUE(RegisterTest("T", makeNothing));
  setLibraryName("LibB");
  EXPECT_TRUE(RegisterTest("T", makeNothing));
  EXPECT_FALSE(RegisterTest("T", makeNothing));
  EXPECT_TRUE(factoryTestNameCheck("LibA - T"));
  EXPECT_TRUE(factoryTestNameCheck("LibB - T"));
  EXPECT_FALSE(factoryTestNameCheck("LibC - T"));
  EXPECT_THROW(CTestFactory::instance()->createTest("LibC - T"), std::runtime_error);

  clearAllTests();
  EXPECT_FALSE(factoryTestNameCheck("LibA - T"));
  EXPECT_EQ(CTestFactory::instance()->libraryName(), "LibB");
}

TEST(Registry, Versions) {
  EXPECT_STREQ(CoreVersion(), "Core Version 2.3.1");
  // The ORB that Core is linked with, not the version an older ORB had.
  EXPECT_STRNE(TaoVersion(), "1.4");
  EXPECT_EQ(std::string(TaoVersion()).rfind("4.", 0), 0u) << TaoVersion();
}
}  // namespace
