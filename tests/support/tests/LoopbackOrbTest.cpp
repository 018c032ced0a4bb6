// The loopback ORB listens on the port it reports: its own, bound by the ORB itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include "FreePort.h"
#include "LoopbackOrb.h"

namespace {

TEST(LoopbackOrb, ListensItselfOnThePortItReports) {
  const LoopbackOrb& orb = LoopbackOrb::instance();
  ASSERT_GT(orb.port(), 0);
  EXPECT_TRUE(processListensOn(::getpid(), orb.port()));
}

}  // namespace
